/*
 * Reads a version from dotted text, and writes one without its trailing zeros.
 */
#include "korvlib/text/Version.h"

#include <fmt/format.h>

#include <cstdio>
#include <span>

namespace Korvlib {

Version::Version(const char* text) {
    std::sscanf(text, "%d.%d.%d.%d", &m_parts[0], &m_parts[1], &m_parts[2], &m_parts[3]);
}

std::string Version::toString(std::string_view prefix) const {
    constexpr std::size_t kFewestParts = 2;
    std::size_t count = m_parts.size();
    while (count > kFewestParts && m_parts[count - 1] <= 0)
        --count;
    return fmt::format("{}{}", prefix, fmt::join(std::span(m_parts).first(count), "."));
}

} // namespace Korvlib
