/*
 * Cuts the text into paragraphs at line feeds, then takes from each paragraph the longest piece
 * that fittingLength() allows until nothing is left.
 */
#include "engine/text/LineBreaker.h"

#include <algorithm>

namespace engine {

namespace {

constexpr std::u32string_view kNeverFirst = U" ，。、！？：；）》」』】”’…～,.!?:;)]%";
constexpr std::u32string_view kNeverLast = U"（《「『【“‘([";
constexpr char32_t kFirstIdeographic = 0x2E80;

// Sums of advances are not exact, and a text must fit the width that it was measured to have.
constexpr float kTolerance = 0.01f;

// The break falls after a blank, not before it: "a b" can part only between the blank and b.
bool canBreakBetween(char32_t before, char32_t after) {
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos)
        return false;
    return before == U' ' || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

// At least one character, however narrow the line. Blanks may hang over its end.
std::size_t fittingLength(std::u32string_view paragraph, float maxWidth,
                          const std::function<float(char32_t)>& advanceOf) {
    // 0 means that no break was found yet, and a word too long for the line is then cut at
    // `index`. With advances of 10 and a width of 35, "ab cde" passes the limit at c and goes back
    // to the break at 3.
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t index = 0; index < paragraph.size(); ++index) {
        if (index > 0 && canBreakBetween(paragraph[index - 1], paragraph[index]))
            lastBreak = index;
        width += advanceOf(paragraph[index]);
        // Accepting index 0 unconditionally lets the loop in breakLines() always move on.
        if (index > 0 && width > maxWidth + kTolerance && paragraph[index] != U' ')
            return lastBreak > 0 ? lastBreak : index;
    }
    return paragraph.size();
}

} // namespace

std::vector<TextLine> breakLines(std::u32string_view text, float maxWidth,
                                 const std::function<float(char32_t)>& advanceOf) {
    std::vector<TextLine> lines;
    // `start` may equal the size, so that a final line feed yields an empty last line: "a\n" gives
    // two lines.
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        std::u32string_view rest = text.substr(start, end - start);
        start = end + 1;
        // Runs once even for an empty paragraph, which keeps blank lines.
        do {
            TextLine line{rest.substr(0, maxWidth > 0 ? fittingLength(rest, maxWidth, advanceOf) : rest.size())};
            rest.remove_prefix(line.characters.size());
            // Removes blanks only where the paragraph was broken; those at its end stay and count
            // in the width.
            while (!rest.empty() && line.characters.ends_with(U' '))
                line.characters.remove_suffix(1);
            for (const char32_t character : line.characters)
                line.width += advanceOf(character);
            lines.push_back(line);
        } while (!rest.empty());
    }
    return lines;
}

} // namespace engine
