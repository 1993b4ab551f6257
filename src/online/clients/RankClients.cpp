/*
 * Posts the requests for ranks and league standings and passes their replies to the client's own
 * events, so a listener has to be connected before the reply arrives. The league list is the one
 * reply that is rebuilt on the way: its top-level fields become the player's own entry and its
 * ranks become the rows.
 */
#include "online/clients/RankClients.h"

#include "online/packages/RankPackages.h"

namespace Model {

using namespace WebSocketNS;

namespace {

constexpr std::uint8_t kRanksPerPage = 30;

// `ownUid` comes from the caller, while the rest of the player's own entry is copied from the top
// level of the reply. A reply without ranks still gives that entry, with no rows.
Data::LeagueListData standingsOf(const Data::StructLeagueList& reply, std::uint32_t ownUid) {
    using DisplayType = Data::LeagueListItemData::DisplayType;

    Data::LeagueListData standings{.countDown = reply.countDown,
                                   .own = {.uid = ownUid,
                                           .name = reply.name,
                                           .avatarUrl = reply.avatarUrl,
                                           .leagueId = static_cast<_league_id>(reply.leagueId),
                                           .displayType = static_cast<DisplayType>(reply.displayType),
                                           .position = reply.position,
                                           .score = reply.score,
                                           .petId = static_cast<_pet_id>(reply.petId),
                                           .petLevel = reply.petLevel}};
    for (const Data::StructLeagueRankItem& row : reply.ranks) {
        // A row takes its position from `rank` and is always shown as a place, whereas the own
        // entry keeps the display type that the reply names. The rows stay in the reply's order.
        standings.rows.push_back({.uid = row.uid,
                                  .name = row.name,
                                  .avatarUrl = row.avatarUrl,
                                  .displayType = DisplayType::Place,
                                  .position = row.rank,
                                  .score = row.score,
                                  .petId = static_cast<_pet_id>(row.petId),
                                  .petLevel = row.petLevel});
    }
    return standings;
}

} // namespace

void RankClient::postGetFriendsRank(int page) {
    ask<FriendsRankPackage>(uid(), low8(page), kRanksPerPage).connect(this, unlessRefused(friendsRankEvent));
}

void RankClient::postGetLastWeekRank() {
    ask<RankLastWeekPackage>(uid()).connect(this, lastWeekRankEvent);
}

void LeagueClient::postLastWeekInfo(std::uint32_t playerUid) {
    ask<LeagueLastWeekPackage>(playerUid).connect(this, unlessRefused(lastWeekEvent));
}

void LeagueClient::postList(std::uint32_t playerUid) {
    ask<LeagueListPackage>(playerUid).connect(this, [this](const Data::StructLeagueList& reply) {
        // The status is tested here because the event carries the rebuilt standings, which have no
        // status for a listener to look at.
        if (reply.status != Data::kStatusRefused)
            leagueListEvent.fire(standingsOf(reply, uid()));
    });
}

} // namespace Model
