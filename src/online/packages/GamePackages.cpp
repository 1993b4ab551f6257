/*
 * Builds the requests around a stage and tells each how to read its reply. A constructor fills in
 * the request straight away and, where the type has a decoder, stores it for decodeResult to run
 * when the reply arrives. The order of the arguments in request() and fields() is the order on the
 * wire, so it can differ from the parameters and must not be tidied to match them. The stage log
 * nests one list in another and therefore writes its fields by hand.
 */
#include "online/packages/GamePackages.h"

#include "player/StageStatistics.h"

namespace WebSocketNS {

namespace {

constexpr std::uint8_t kStatusOfEmptyReply = 255;

} // namespace

GameStartPackage::GameStartPackage(std::uint32_t uid, std::uint8_t stage, std::uint8_t lastBuffStatus,
                                   const std::vector<std::uint16_t>& itemsA, const std::vector<std::uint16_t>& itemsB)
    : Package(ProtocolId::GameStart) {
    // The second list goes out ahead of the first.
    request(uid, stage, lastBuffStatus, itemsB, itemsA);
    // decodeResult replaces this only when there is a status byte to read, so it has to be in
    // place before the reply comes.
    m_reply.status = kStatusOfEmptyReply;
    reply([](ResponseDataReader& in, Reply& out) { in.fields(out.economy, out.soap); });
}

OpenChestPackage::OpenChestPackage(std::uint32_t uid, std::uint8_t chest) : Package(ProtocolId::OpenChest) {
    request(uid, chest);
    // The decoder reads only gifts, so the chest is kept here and reaches the listener even after
    // a refusal.
    m_reply.chest = chest;
    reply([](ResponseDataReader& in, Reply& out) { in.fields(out.gifts); });
}

SurpassFriendsPackage::SurpassFriendsPackage(std::uint32_t uid) : Package(ProtocolId::SurpassFriends) {
    request(uid);
    reply([](ResponseDataReader& in, Reply& out) {
        for (auto& row : in.rows(out.friends))
            in.fields(row.uid, row.bestScore, row.extraNumber, row.name, row.avatarUrl);
    });
}

StageLogPackage::StageLogPackage(std::uint32_t uid, const std::vector<Utils::StageStatisticsData>& log)
    : PackageBase(ProtocolId::StageLog) {
    SendDataWriter out;
    out.fields(uid);
    for (const Utils::StageStatisticsData& row : out.rows(log)) {
        out.fields(low8(row.stage), low16(row.duration));
        for (const _item_id item : out.rows(row.items))
            out.fields(low16(item));
    }
    // The writer knows nothing of the package until now; without this step the request would go
    // out without these fields.
    out.flush(getData());
}

GameOverPackage::GameOverPackage(std::uint32_t uid, std::uint32_t score, std::uint8_t extendThird,
                                 std::uint8_t extendFirst, std::uint32_t resultValue, std::uint32_t playerValue)
    : Package(ProtocolId::GameOver) {
    request(uid, score, low8(resultValue), extendThird, extendFirst, low16(playerValue));
    reply([](ResponseDataReader& in, Reply& out) {
        // The second part has its coins before its score, the reverse of the first.
        in.fields(out.flag, out.scorePart1, out.coinPart1, out.extraValue, out.scoreAddition, out.coinAddition,
                  out.coinPart2, out.scorePart2, out.coinPart3, out.rank, out.tailA, out.tailB);
        for (auto& row : in.rows(out.overtakes))
            in.fields(row.uid, row.rank, row.score, row.name, row.avatar);
    });
}

StageInfoPackage::StageInfoPackage(std::uint32_t uid) : Package(ProtocolId::StageInfo) {
    request(uid);
    reply([](ResponseDataReader& in, Reply& out) { in.fields(out.valueA, out.listA, out.valueB, out.listB); });
}

StagePassData::StagePassData(std::uint32_t uid, int stage) : PackageBase(ProtocolId::StagePassData) {
    request(uid, low8(stage));
}

StagesStatisticalPackage::StagesStatisticalPackage(std::uint32_t uid) : ValuePackage(ProtocolId::StagesStatistical) {
    request(uid);
    // Payload bytes 1, 3 give true and 1, 0 give false.
    reply([](ResponseDataReader& in) { return in.byteAfterStatus(0) != 0; });
}

} // namespace WebSocketNS
