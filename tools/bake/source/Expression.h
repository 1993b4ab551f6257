// The `{...}` expressions of the art sources. Every value is text, and is read as a number or a colour where an
// operator or a function needs one. A mistake throws.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace bake {

// Gives a parameter's value, or throws.
using Lookup = std::function<std::string(const std::string& name)>;

std::string evaluate(std::string_view expression, const Lookup& lookup);

// `text` with each `{expression}` replaced by its value.
std::string substitute(std::string_view text, const Lookup& lookup);

bool isTrue(std::string_view value);

// 0xrrggbb from "#rgb" or "#rrggbb".
std::uint32_t toColour(std::string_view text);

} // namespace bake
