/*
 * Checks UTF-8 conversion and line breaking as pure functions, without a screen or fixture.
 */
#include "engine/text/LineBreaker.h"
#include "engine/text/Utf8.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Utf8, CountsCutsAndRoundTripsByCharacter) {
    const std::string text = "aé澡😀";
    EXPECT_EQ(utf8::decode(text), U"aé澡😀");
    EXPECT_EQ(utf8::encode(U"aé澡😀"), text);
    // The characters take 1, 2, 3 and 4 bytes, so a count of bytes would give 10. A prefix longer
    // than the text returns all of it.
    EXPECT_EQ(utf8::length(text), 4u);
    EXPECT_EQ(utf8::prefix(text, 3), "aé澡");
    EXPECT_EQ(utf8::prefix(text, 9), text);
}

TEST(Utf8, MalformedBytesNeverSwallowWhatFollows) {
    for (const char* malformed : {"\x80", "\xE6\xBE", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        // Expects one replacement for each bad byte, not for each sequence: the cut-off "\xE6\xBE"
        // gives two, and the "o" after it must survive.
        const std::u32string replaced(std::string_view(malformed).size(), utf8::kReplacement);
        EXPECT_EQ(utf8::decode(malformed), replaced);
        EXPECT_EQ(utf8::decode(std::string(malformed) + "ok"), replaced + U"ok");
    }
}

TEST(LineBreaker, BreaksWhereAReaderExpects) {
    struct Case {
        std::u32string_view text;
        float width;
        std::vector<std::string> lines;
    };
    // Each character is 1 wide, so the width is a count, and 0 sets no limit. Closing marks may
    // not start a line, nor opening ones end it, and a number moves down whole. Spaces at a break
    // vanish. A line takes at least one character, even where none fits.
    const Case cases[] = {
        {U"", 0, {}},
        {U"a\n\nb\n", 0, {"a", "", "b", ""}},
        {U"欢迎来到澡堂", 4, {"欢迎来到", "澡堂"}},
        {U"欢迎来到，澡堂", 4, {"欢迎来", "到，澡堂"}},
        {U"欢迎来（澡堂）", 4, {"欢迎来", "（澡堂）"}},
        {U"获得1000金币", 5, {"获得", "1000金", "币"}},
        {U"warm  bath", 4, {"warm", "bath"}},
        {U"bathhouse", 4, {"bath", "hous", "e"}},
        {U"ab", 0.5f, {"a", "b"}},
    };
    for (const Case& test : cases) {
        std::vector<std::string> lines;
        for (const TextLine& line : breakLines(test.text, test.width, [](char32_t) { return 1.f; })) {
            lines.push_back(utf8::encode(line.characters));
            // The width must leave out the spaces dropped at the break.
            EXPECT_EQ(line.width, line.characters.size());
        }
        EXPECT_EQ(lines, test.lines);
    }
}

} // namespace
} // namespace engine
