// The requests that list, buy, upgrade and feed pets, and the three steps of the pet lottery.
#pragma once

#include "data/replies/Pets.h"
#include "data/replies/Status.h"
#include "online/packages/Package.h"

#include <cstdint>

namespace WebSocketNS {

struct PetListPackage : Package<Data::StructPetInfoList> {
    explicit PetListPackage(std::uint32_t uid);
};

struct BuyPetPackage : Package<Data::StructBuyPet> {
    BuyPetPackage(std::uint32_t uid, std::uint16_t petId);
};

struct UsePetPackage : Package<Data::StructPetOptionResult> {
    UsePetPackage(std::uint32_t uid, std::uint16_t petId);
};

// Mode 1 upgrades the pet; any other only asks what that would cost and bring.
struct UpgradePetPackage : Package<Data::StructPetUpgradeResult> {
    UpgradePetPackage(std::uint32_t uid, std::uint16_t petId, std::uint8_t mode);
};

// From-stock 1 takes the food from the stock; 0 buys it with the feeding.
struct FeedPetPackage : Package<Data::StructPetInfo> {
    FeedPetPackage(std::uint32_t uid, std::uint32_t ownerUid, std::uint16_t petId, std::uint16_t foodId,
                   std::uint8_t fromStock);
};

struct StartLotteryPackage : Package<Data::StructStartLotteryInfo> {
    StartLotteryPackage(std::uint32_t uid, std::uint16_t petId);
};

struct LotteryPackage : Package<Data::StructLotteryResult> {
    explicit LotteryPackage(std::uint32_t uid);
};

struct QuitLotteryPackage : Package<Data::StructBase> {
    explicit QuitLotteryPackage(std::uint32_t uid);
};

struct PetInfoPackage : Package<Data::StructPetInfo> {
    PetInfoPackage(std::uint32_t uid, std::uint32_t ownerUid, std::uint16_t petId);
};

} // namespace WebSocketNS
