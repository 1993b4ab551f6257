// What a market sells, in the order of its file.
#pragma once

#include "data/MarketItemData.h"

#include <vector>

namespace Data {

struct MarketData {
    enum class _type { Coin = 1, Diamond = 2, Soap = 3 };

    _type type = _type::Coin;
    std::vector<MarketItemData> items;
};

} // namespace Data
