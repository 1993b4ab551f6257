// The requests that tell the server who the player is: ids, logins, names, and the world rank that lists them.
#pragma once

#include "data/replies/Account.h"
#include "online/packages/Package.h"

#include <cstdint>
#include <string_view>

namespace WebSocketNS {

struct NewPlayerPackage : Package<Data::StructNewUser> {
    NewPlayerPackage(std::uint8_t platform, std::string_view deviceId);
};

// Also sends the facts of the device.
struct PlayerInfoPackage : Package<Data::StructPlayerGameInfo> {
    explicit PlayerInfoPackage(std::uint32_t uid);
};

struct DailySignInGiftPackage : Package<Data::StructSignInGift> {
    explicit DailySignInGiftPackage(std::uint32_t uid);
};

struct PlayerDetailInfoPackage : Package<Data::StructPlayerDetailInfo> {
    PlayerDetailInfoPackage(std::uint32_t uid, std::uint32_t targetUid);
};

// The id is 0 before the first login.
struct LoginPackage : Package<Data::StructLoginResponse> {
    LoginPackage(std::uint32_t uid, std::uint8_t platform, std::string_view platformName, std::string_view deviceId,
                 std::string_view resolution, std::string_view connectType);
};

struct ChangeNamePackage : Package<Data::StructChangeNameResponse> {
    ChangeNamePackage(std::uint32_t uid, std::string_view name);
};

struct WorldRankPackage : Package<Data::StructWorldRankResponse> {
    WorldRankPackage(std::uint32_t userId, std::uint32_t totalScore);
};

} // namespace WebSocketNS
