// The replies that carry the player's balance as the server holds it, after a purchase or a sync.
#pragma once

#include <cstdint>

namespace Data {

struct StructEconomy {
    std::uint8_t status = 0;
    std::uint32_t coin = 0;
    std::uint32_t diamond = 0;
};

struct StructSoap {
    std::uint8_t status = 0;
    std::uint16_t soap = 0;
    std::uint16_t soapCountDown = 0; // Seconds until the next soap.
};

struct StructEconomySoap {
    std::uint8_t status = 0;
    StructEconomy economy;
    StructSoap soap;
};

struct UnlockItemBoxResponse {
    std::uint8_t status = 0;
    std::uint8_t boxNumber = 0; // From the request, counted from 1.
    StructEconomy economy;
};

struct BuyLuckyBagResponse {
    std::uint8_t status = 0;
    std::uint8_t useFree = 0; // From the request.
    std::uint8_t itemId = 0;
    StructEconomy economy;
};

struct StructIncreaseFriendsLimit {
    std::uint8_t status = 0;
    StructEconomy economy;
    std::uint16_t friendsLimit = 0;
};

} // namespace Data
