// The requests around playing a stage: its start and its result, the stage log, chests, and the friends to surpass.
#pragma once

#include "data/replies/Economy.h"
#include "data/replies/Friends.h"
#include "data/replies/Game.h"
#include "online/packages/Package.h"

#include <cstdint>
#include <vector>

namespace Utils {
// Declared only, as the header needs no more than a reference to a vector of it. Code that fills a
// log must include the full definition itself.
struct StageStatisticsData;
}

namespace WebSocketNS {

// An empty reply gives the status 255.
struct GameStartPackage : Package<Data::StructEconomySoap> {
    GameStartPackage(std::uint32_t uid, std::uint8_t stage, std::uint8_t lastBuffStatus,
                     const std::vector<std::uint16_t>& itemsA, const std::vector<std::uint16_t>& itemsB);
};

struct OpenChestPackage : Package<Data::StructOpenChest> {
    OpenChestPackage(std::uint32_t uid, std::uint8_t chest);
};

struct SurpassFriendsPackage : Package<Data::StructFriendInfos> {
    explicit SurpassFriendsPackage(std::uint32_t uid);
};

// Has no resultEvent; a listener learns only that the exchange ended, from the finishedEvent of
// the base.
struct StageLogPackage : PackageBase {
    StageLogPackage(std::uint32_t uid, const std::vector<Utils::StageStatisticsData>& log);
};

// The result value is sent in 8 bits and the player value in 16, so larger numbers do not arrive
// whole.
struct GameOverPackage : Package<Data::StructGameData> {
    GameOverPackage(std::uint32_t uid, std::uint32_t score, std::uint8_t extendThird, std::uint8_t extendFirst,
                    std::uint32_t resultValue, std::uint32_t playerValue);
};

struct StageInfoPackage : Package<Data::StageInfoResponse> {
    explicit StageInfoPackage(std::uint32_t uid);
};

// The stage travels as one byte, though it is taken as an int.
struct StagePassData : PackageBase {
    StagePassData(std::uint32_t uid, int stage);
};

// The listener gets a bare bool without the status, so a refusal cannot be told apart from an
// answer.
struct StagesStatisticalPackage : ValuePackage<bool> {
    explicit StagesStatisticalPackage(std::uint32_t uid);
};

} // namespace WebSocketNS
