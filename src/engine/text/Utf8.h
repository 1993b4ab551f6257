// UTF-8 by character. Malformed bytes never fail: each reads as one replacement character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = U'\uFFFD';

// Takes the first character off `text`, which must not be empty.
char32_t takeFirst(std::string_view& text);

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

std::size_t length(std::string_view text);

// The first `characters` characters, or all there are.
std::string_view prefix(std::string_view text, std::size_t characters);

} // namespace engine::utf8
