#include "server/service/GameService.h"

#include "data/replies/Status.h"
#include "engine/core/Log.h"
#include "online/protocol/ResponseDataReader.h"
#include "online/protocol/SendDataWriter.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace server {

using namespace WebSocketNS;

namespace {

constexpr std::uint32_t kWelcomeDiamonds = 50;
constexpr int kRankRows = 100;
constexpr std::size_t kMaxNameBytes = 64;
constexpr std::uint32_t kMaxScore = std::numeric_limits<std::int32_t>::max(); // The game reads scores as signed.

Bytes bytesOf(SendDataWriter& out) {
    SendData reply;
    out.flush(reply);
    return reply.data;
}

Bytes accept(const auto&... fields) {
    SendDataWriter out;
    out.fields(Data::kStatusSuccess, fields...);
    return bytesOf(out);
}

Bytes refuse() {
    return {Data::kStatusRefused};
}

} // namespace

GameService::GameService(const std::filesystem::path& dataFolder) : m_players(dataFolder / "players.db") {}

Bytes GameService::answer(const Frame& request) {
    ResponseDataReader in(request.payload);
    try {
        switch (request.protocolId) {
        case ProtocolId::Login: return login(in);
        case ProtocolId::ChangeName: return changeName(in);
        case ProtocolId::WorldRank: return worldRank(in);
        case ProtocolId::Mission: // There are no tasks to count it for, but a refused report is sent again for ever.
        case ProtocolId::HeartTick: return accept();
        default: return refuse();
        }
    } catch (const std::runtime_error& error) {
        engine::log::warning("{}", error.what());
        return refuse();
    }
}

// An id that is not ours, like the 0 of a first login, is replaced by a new one.
Bytes GameService::login(ResponseDataReader& in) {
    Players::Id id = 0;
    if (!in.fields(id))
        return refuse();
    return m_players.has(id) ? accept(id, std::uint32_t{0}) : accept(m_players.add(), kWelcomeDiamonds);
}

Bytes GameService::changeName(ResponseDataReader& in) {
    Players::Id id = 0;
    std::string name;
    if (!in.fields(id, name) || name.empty() || name.size() > kMaxNameBytes || !m_players.has(id))
        return refuse();
    m_players.setName(id, name);
    return accept(name);
}

// Asking for the list is also how a player reports their score.
Bytes GameService::worldRank(ResponseDataReader& in) {
    Players::Id id = 0;
    std::uint32_t score = 0;
    if (!in.fields(id, score))
        return refuse();
    m_players.setScore(id, std::min(score, kMaxScore));

    const std::vector<Players::Entry> best = m_players.best(kRankRows);
    const auto own = std::ranges::find(best, id, &Players::Entry::id);

    SendDataWriter out;
    out.fields(Data::kStatusSuccess);
    for (const Players::Entry& row : out.rows(best))
        out.fields(row.name, row.score);
    out.fields(low8(own == best.end() ? 0 : own - best.begin() + 1));
    return bytesOf(out);
}

} // namespace server
