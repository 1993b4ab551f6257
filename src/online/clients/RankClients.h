// The clients for the friends' ranks and for the weekly league.
#pragma once

#include "data/League.h"
#include "data/replies/Ranks.h"
#include "online/clients/ClientBase.h"

#include <cstdint>

namespace Model {

class RankClient : public ClientBase {
public:
    void postGetFriendsRank(int page);
    void postGetLastWeekRank(); // Raises its event whatever the status.

    Korvlib::Event<Data::StructRankList> friendsRankEvent;
    Korvlib::Event<Data::StructLastWeekRank> lastWeekRankEvent;
};

class LeagueClient : public ClientBase {
public:
    void postLastWeekInfo(std::uint32_t playerUid);
    void postList(std::uint32_t playerUid); // A refusal is silent.

    Korvlib::Event<Data::StructLeagueLastWeek> lastWeekEvent;
    Korvlib::Event<Data::LeagueListData> leagueListEvent;
};

} // namespace Model
