#pragma once

#include "dev/scripted/ScriptedServer.h"
#include "support/Sandbox.h"
#include "support_online/Wire.h"

namespace test {

using WebSocketNS::ProtocolId;

// The scripted server of a test. Its players last for the whole test.
class GameServer : public dev::ScriptedServer {
public:
    GameServer() : ScriptedServer(scratchFolder() / "server") {}
};

} // namespace test
