// A price: nothing to be had, free, or an amount of coins or diamonds.
#pragma once

#include <cstdint>

namespace Data {

enum class _cost_type { None = 0, Free = 1, Coin = 2, Diamond = 3 };

struct Cost {
    _cost_type type = _cost_type::None;
    std::uint32_t amount = 0;

    // The amount counts only where something is paid.
    constexpr bool operator==(const Cost& other) const {
        const bool paid = type == _cost_type::Coin || type == _cost_type::Diamond;
        return type == other.type && (!paid || amount == other.amount);
    }
};

inline constexpr Cost kNoneCost{_cost_type::None, 0};
inline constexpr Cost kFreeCost{_cost_type::Free, 0};

} // namespace Data
