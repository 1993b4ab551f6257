// One offer of the coin, diamond or soap market.
#pragma once

#include <cstdint>

namespace Data {

struct MarketItemData {
    // The running recharge activity. The server may name others; they bring no bonus.
    enum class _activity_type : std::uint8_t { None = 0, RechargeReward = 1, FirstRecharge = 2 };

    int price = 0; // In diamonds, or in yuan for a diamond offer. The soap offer of price 0 asks friends.
    int count = 0;
    int extend = 0; // Bonus diamonds.
    _activity_type activity = _activity_type::None;
};

} // namespace Data
