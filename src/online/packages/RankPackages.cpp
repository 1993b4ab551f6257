/*
 * Builds the requests for ranks, signature and league, with the decoders that unpack their
 * replies. The rank lists share one row type, but each reply fills its own selection of the
 * numbered fields in its own order. A field that a decoder does not name keeps its initial value,
 * so a listener should read only those that its reply fills.
 */
#include "online/packages/RankPackages.h"

namespace WebSocketNS {

namespace {

constexpr std::uint8_t kOwnRowFollows = 0;

// Shared by the listed rows and the player's own, which have the same layout here.
void readLastWeekRow(ResponseDataReader& in, Data::StructRank& row) {
    in.fields(row.value5, row.value1, row.value7, row.value3, row.value4, row.text1, row.text2);
}

} // namespace

RankLastWeekPackage::RankLastWeekPackage(std::uint32_t uid) : Package(ProtocolId::RankLastWeek) {
    request(uid);
    reply([](ResponseDataReader& in, Reply& out) {
        for (auto& row : in.rows(out.ranks))
            readLastWeekRow(in, row);
        // One byte after the list tells whether an own row is there: 0 means that it follows, and
        // with another value out.own stays as it was.
        if (in.read8() == kOwnRowFollows)
            readLastWeekRow(in, out.own);
    });
}

UpdateCharacterSignaturePackage::UpdateCharacterSignaturePackage(std::uint32_t uid, std::string_view signature)
    : Package(ProtocolId::UpdateCharacterSignature) {
    request(uid, signature);
    // No decoder is set, so the listener gets back the signature that was asked for together with
    // the status.
    m_reply.signature = signature;
}

FriendsRankPackage::FriendsRankPackage(std::uint32_t uid, std::uint8_t page, std::uint8_t pageSize)
    : Package(ProtocolId::FriendsRank) {
    request(uid, page, pageSize);
    reply([page](ResponseDataReader& in, Reply& out) {
        // Set only when the decoder runs, so a refused reply does not tell its page.
        out.page = page;
        in.fields(out.extraValue);
        for (auto& row : in.rows(out.ranks))
            in.fields(row.value5, row.value1, row.value6, row.value2, row.value3, row.value4, row.text1, row.text2,
                      row.text3);
        Data::StructRank& own = out.own;
        // Shorter than a listed row: value1 and value2 are not sent for the player's own.
        in.fields(own.value5, own.value6, own.value3, own.value4, own.text1, own.text2, own.text3);
    });
}

LeagueLastWeekPackage::LeagueLastWeekPackage(std::uint32_t uid) : Package(ProtocolId::LeagueLastWeek) {
    request(uid);
    reply([](ResponseDataReader& in, Reply& out) {
        in.fields(out.changed, out.changeKind, out.newLeagueId, out.oldLeagueId, out.value);
    });
}

LeagueListPackage::LeagueListPackage(std::uint32_t uid) : Package(ProtocolId::LeagueList) {
    request(uid);
    reply([](ResponseDataReader& in, Reply& out) {
        // The player's own standing comes first and goes straight into the record; the list
        // follows.
        in.fields(out.countDown, out.leagueId, out.displayType, out.position, out.score, out.name, out.avatarUrl,
                  out.petId, out.petLevel);
        for (auto& row : in.rows(out.ranks))
            in.fields(row.uid, row.rank, row.score, row.name, row.avatarUrl, row.petId, row.petLevel);
    });
}

} // namespace WebSocketNS
