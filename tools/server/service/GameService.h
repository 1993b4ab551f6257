// Answers the requests that a player can reach: login, name, world rank, mission report and heartbeat. Any other, one
// that is cut short, and one that the database fails on are refused with status 0. One thread at a time may use it.
#pragma once

#include "online/protocol/Frame.h"
#include "server/service/Listener.h"
#include "server/service/Players.h"

#include <filesystem>

namespace WebSocketNS {
class ResponseDataReader;
}

namespace server {

class GameService {
public:
    // Throws std::runtime_error when the players cannot be kept in the folder.
    explicit GameService(const std::filesystem::path& dataFolder);

    // The payload of the reply.
    Bytes answer(const WebSocketNS::Frame& request);

private:
    Bytes login(WebSocketNS::ResponseDataReader& in);
    Bytes changeName(WebSocketNS::ResponseDataReader& in);
    Bytes worldRank(WebSocketNS::ResponseDataReader& in);

    Players m_players;
};

} // namespace server
