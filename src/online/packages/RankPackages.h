// The requests for the friends' ranks, the signature shown in them, and the league.
#pragma once

#include "data/replies/Ranks.h"
#include "online/packages/Package.h"

#include <cstdint>
#include <string_view>

namespace WebSocketNS {

// The own row is filled only if the server adds one.
struct RankLastWeekPackage : Package<Data::StructLastWeekRank> {
    explicit RankLastWeekPackage(std::uint32_t uid);
};

// The signature in the result is the one sent, even after a refusal, so check the status before
// using it.
struct UpdateCharacterSignaturePackage : Package<Data::StructUpdateSignature> {
    UpdateCharacterSignaturePackage(std::uint32_t uid, std::string_view signature);
};

// The page in the result can be relied on only if the request was not refused.
struct FriendsRankPackage : Package<Data::StructRankList> {
    FriendsRankPackage(std::uint32_t uid, std::uint8_t page, std::uint8_t pageSize);
};

struct LeagueLastWeekPackage : Package<Data::StructLeagueLastWeek> {
    explicit LeagueLastWeekPackage(std::uint32_t uid);
};

struct LeagueListPackage : Package<Data::StructLeagueList> {
    explicit LeagueListPackage(std::uint32_t uid);
};

} // namespace WebSocketNS
