// A version number of up to four parts. A part that is not given is 0.
#pragma once

#include <array>
#include <compare>
#include <string>
#include <string_view>

namespace Korvlib {

class Version {
public:
    explicit Version(int first, int second = 0, int third = 0, int fourth = 0)
        : m_parts{first, second, third, fourth} {}

    // Reads as many parts as the text begins with.
    explicit Version(const char* text);

    auto operator<=>(const Version&) const = default;

    // At least two parts, and no more than it takes to show the last one above 0.
    std::string toString(std::string_view prefix = {}) const;

private:
    std::array<int, 4> m_parts{};
};

} // namespace Korvlib
