// The small values that our text formats write inside an attribute or a string. Each reader wants the whole text, and
// gives nothing for one that is malformed.
#pragma once

#include "engine/core/Color.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

std::vector<std::string_view> splitWords(std::string_view text, char separator = ' ');

// An integer may be given its base.
template <class Number, class... Base>
std::optional<Number> numberFromString(std::string_view text, Base... base) {
    Number value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
std::optional<Color> colorFromString(std::string_view text);

} // namespace engine
