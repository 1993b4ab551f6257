/*
 * Appends fields to a byte buffer, numbers with their highest byte first.
 */
#include "dev/scripted/Wire.h"

namespace dev::detail {

void appendNumber(Bytes& bytes, std::uint64_t value, int width) {
    // For 258 in width 2 the shifts are 8 and 0, which gives 1, 2.
    while (width-- > 0)
        bytes.push_back(static_cast<std::uint8_t>(value >> 8 * width));
}

void append(Bytes& bytes, std::string_view text) {
    appendNumber(bytes, text.size(), 2);
    bytes.insert(bytes.end(), text.begin(), text.end());
}

void append(Bytes& bytes, const Bytes& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

} // namespace dev::detail
