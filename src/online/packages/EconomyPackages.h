// The requests that spend coins or diamonds, or only ask for the balance. Each reply carries the server's totals.
#pragma once

#include "data/replies/Economy.h"
#include "online/packages/Package.h"

#include <cstdint>
#include <vector>

namespace WebSocketNS {

struct BuyItemPackage : Package<Data::StructEconomy> {
    BuyItemPackage(std::uint32_t uid, const std::vector<std::uint16_t>& itemIds);
};

struct BuyCoinPackage : Package<Data::StructEconomy> {
    BuyCoinPackage(std::uint32_t uid, std::uint32_t price);
};

struct BuySoapPackage : Package<Data::StructEconomySoap> {
    BuySoapPackage(std::uint32_t uid, std::uint16_t count);
};

// `number` counts the resurgences of this game, from 1.
struct ResurgencePackage : Package<Data::StructEconomy> {
    ResurgencePackage(std::uint32_t uid, int number, int a, int b);
};

struct UnlockItemBoxPackage : Package<Data::UnlockItemBoxResponse> {
    UnlockItemBoxPackage(std::uint32_t uid, std::uint8_t boxNumber);
};

struct LuckyBagPackage : Package<Data::BuyLuckyBagResponse> {
    LuckyBagPackage(std::uint32_t uid, bool useFree, int lastBuffStatus);
};

struct IncreaseFriendsLimitPackage : Package<Data::StructIncreaseFriendsLimit> {
    explicit IncreaseFriendsLimitPackage(std::uint32_t uid);
};

struct SyncSoapPackage : Package<Data::StructSoap> {
    explicit SyncSoapPackage(std::uint32_t uid);
};

struct SyncEconomyPackage : Package<Data::StructEconomy> {
    explicit SyncEconomyPackage(std::uint32_t uid);
};

struct SyncEconomySoapPackage : Package<Data::StructEconomySoap> {
    explicit SyncEconomySoapPackage(std::uint32_t uid);
};

} // namespace WebSocketNS
