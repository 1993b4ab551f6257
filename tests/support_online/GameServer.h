// The local game server of a test: the real one, in process and scripted (see dev::ScriptedServer). Its players are
// kept in the test's scratch folder, so they last for the whole test, across restarts of the game.
#pragma once

#include "dev/scripted/ScriptedServer.h"
#include "support/Sandbox.h"
#include "support_online/Wire.h"

namespace test {

using WebSocketNS::ProtocolId;

class GameServer : public dev::ScriptedServer {
public:
    GameServer() : ScriptedServer(scratchFolder() / "server") {}
};

} // namespace test
