// One row of the item shop.
#pragma once

#include "data/ItemTypes.h"

#include <string>

namespace Data {

// A discount is the part of the price that is paid, in tenths.
inline constexpr int kNoDiscount = 10;

// Rounded up.
constexpr int discountedPrice(int price, int discount) {
    return (price * discount + kNoDiscount - 1) / kNoDiscount;
}

struct ItemShopItem {
    _item_id itemId = _item_id::None;
    std::string desc;
    std::string name;
    int coin = 0;
    int diamond = 0; // 0 when it is sold for coins.
    int freeCount = 0;
    int discount = kNoDiscount;
};

} // namespace Data
