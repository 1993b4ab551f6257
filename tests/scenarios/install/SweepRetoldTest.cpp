// The sweep's judge of a log that tells one damaged file more than once for each screen that the file refused.
#include "dev/game/Retold.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace {

// A case that expects nothing leaves `screens` and `line` at their defaults, which the test then
// never reads.
struct Case {
    std::string_view name;
    std::string_view log;
    // Counts the error lines told, not only those in excess: three refusals of two cells give 3
    // here and 2 in `screens`.
    std::optional<int> lines; // None where the log tells the file once for each screen.
    // Different screens refused, so one refused twice counts once. With 0 screens a single line is
    // still allowed, and a second is too many.
    int screens = 0;
    // Holds the whole line with its "error: " but without the line end. Where the lines differ, it
    // is the one that refuses no screen, whether it stands before or after the screen's.
    std::string_view line = {}; // The line too many.
};

constexpr std::string_view kCell1 = "error: the cell 1 of a table is not shown: a.xml is missing or damaged";

// A "the way back, try" line starts the count anew. In the case of a line too many within one try,
// the first error falls before that line, so the result is 2 lines and not 3.
const Case kCases[]{
    {"no error", "brenova-dev: the way back, try 1\n", std::nullopt},
    {"one screen", "error: PetFeedScene is not shown: a.xml is missing or damaged\n", std::nullopt},
    {"one line that refuses no screen", "error: a.plist is missing or damaged (it cannot be read)\n", std::nullopt},
    {"two screens, each once",
     "error: PetFeedScene is not shown: a.png is missing or damaged\nwarning: x\n"
     "error: ShopScene is not shown: a.png is missing or damaged\n",
     std::nullopt},
    {"a screen refused again", "error: S is not shown: a.xml is missing\nerror: S is not shown: a.xml is missing\n", 2,
     1, "error: S is not shown: a.xml is missing"},
    {"a table's cells, again after a reload",
     "error: the cell 1 of a table is not shown: a.xml is missing or damaged\n"
     "error: the cell 2 of a table is not shown: a.xml is missing or damaged\n"
     "error: the cell 1 of a table is not shown: a.xml is missing or damaged\n",
     3, 2, kCell1},
    {"a lower layer's line before the screen's",
     "error: img/s.plist is missing or damaged (its picture is no PNG)\nerror: S is not shown: img/s.plist is "
     "missing\n",
     2, 1, "error: img/s.plist is missing or damaged (its picture is no PNG)"},
    {"a line after the screen's, without the file's name",
     "error: S is not shown: strings.plist is missing\nerror: the string table has no \"menu_start\"\n", 2, 1,
     "error: the string table has no \"menu_start\""},
    {"each try of the way back plays again",
     "error: a.plist is missing\nbrenova-dev: the way back, try 1: back -> nowhere\nerror: a.plist is missing\n"
     "brenova-dev: the way back, try 2: m_btnExit -> main menu\n",
     std::nullopt},
    {"a line too many within one try",
     "error: a.plist is missing\nbrenova-dev: the way back, try 1: back -> nowhere\nerror: a.plist is missing\n"
     "error: a.plist is missing\n",
     2, 0, "error: a.plist is missing"},
    {"a last line without its end", "error: a.plist is missing\nerror: the string table has no \"x\"", 2, 0,
     "error: the string table has no \"x\""},
};

TEST(SweepRetoldTest, countsTheLinesBeyondOneForEachScreenRefused) {
    for (const Case& one : kCases) {
        SCOPED_TRACE(one.name);
        const std::optional<dev::Retelling> retold = dev::retoldIn(one.log);
        // Stops at the first mismatch, since the lines below read both optionals and may do so
        // only when both hold a value.
        ASSERT_EQ(retold.has_value(), one.lines.has_value());
        if (!retold)
            continue;
        EXPECT_EQ(retold->lines, *one.lines);
        EXPECT_EQ(retold->screens, one.screens);
        EXPECT_EQ(retold->line, one.line);
    }
}

} // namespace
