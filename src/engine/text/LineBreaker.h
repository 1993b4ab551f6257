// Splits a text into lines: at every line feed, and wherever the next character would pass the width. Chinese breaks
// between any two characters, but no line starts with closing punctuation; a Latin word or a number stays whole if it
// fits on a line of its own.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

struct TextLine {
    std::u32string_view characters;
    float width = 0;
};

// A `maxWidth` of 0 is no limit. The lines point into `text`; an empty text has none.
std::vector<TextLine> breakLines(std::u32string_view text, float maxWidth,
                                 const std::function<float(char32_t)>& advanceOf);

} // namespace engine
