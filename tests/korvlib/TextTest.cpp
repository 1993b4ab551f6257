/*
 * Exercises the text helpers with inputs and exact results: lookup and filling of translated
 * texts, cutting by columns, splitting, version numbers and file paths. The lookup case writes its
 * own table of strings first; the others need nothing set up.
 */
#include "engine/io/Files.h"
#include "korvlib/text/Path.h"
#include "korvlib/text/StringHelper.h"
#include "korvlib/text/Version.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

namespace {

using Korvlib::Version;
using Texts = std::vector<std::string>;

TEST(StringHelper, LooksUpAndFillsInTextsAndReportsMistakes) {
    test::useScratchAssets();
    engine::files::checkAgainstList(false);
    test::writeFile("strings_simplified_chinese.plist", R"(<plist><dict>
        <key>share</key><string>100%</string>
        <key>gift</key><string>%s送你%d个</string>
    </dict></plist>)");
    EXPECT_EQ(localized("share"), "100%");
    EXPECT_EQ(localized("gift", std::string("小明"), 3u), "小明送你3个");
    // A missing key is answered quietly with null here, while localized reports it and returns the
    // key itself.
    EXPECT_EQ(StringHelper::sharedStringHelper().findString("optional"), nullptr);

    test::expectError("no \"absent\"");
    EXPECT_EQ(localized("absent"), "absent");
    // One argument for two placeholders: the text comes back unfilled. The error has to be
    // announced before the call that raises it.
    test::expectError("does not suit");
    EXPECT_EQ(localized("gift", "小明"), "%s送你%d个");
}

TEST(StringHelper, CutsBetweenCharacters) {
    // The byte cuts count columns, and take a character while the count so far is below the limit.
    // For "澡堂" with 3, the first character brings the count to 2, so the second still goes in and
    // ends at 4; with 2 it stays out. The dots are not counted.
    const std::pair<std::string, const char*> cases[] = {
        {StringHelper::subUTF8Byte("abc", 0), ""},
        {StringHelper::subUTF8Byte("abc", 2), "ab"},
        {StringHelper::subUTF8Byte("澡堂", 2), "澡"},
        {StringHelper::subUTF8Byte("澡堂", 3), "澡堂"},
        {StringHelper::subUTF8Byte("🛁ab", 3), "🛁a"},
        {StringHelper::subUTF8Byte("\x80z", 2), "\x80"},
        {StringHelper::subUTF8ByteAndEllipsis("abcd", 4), "abcd"},
        {StringHelper::subUTF8ByteAndEllipsis("abcdef", 4), "abcd..."},
        {StringHelper::subUTF8ByteAndEllipsis("澡堂", 4), "澡堂"},
        {StringHelper::subUTF8ByteAndEllipsis("搓澡大师泡泡堂主", 14), "搓澡大师泡泡堂..."},
        {StringHelper::subUTF8ByteAndEllipsis("搓澡大师泡泡堂", 18), "搓澡大师泡泡堂"},
        {StringHelper::subUTF8ByteAndEllipsis("澡堂澡", 3), "澡堂..."},
        {StringHelper::subUTF8Character("abc", 2, 1), ""},
        {StringHelper::subUTF8Character("abc", 1, 5), "abc"},
        {StringHelper::subUTF8Character("a澡堂de", 1, 3), "澡堂"},
        {StringHelper::lineFeeds("澡堂cd", 1), "澡堂\ncd"},
        {StringHelper::lineFeeds("ab", 1), "ab\n"},
        {StringHelper::lineFeeds("ab", 2), "ab"},
        {StringHelper::lineFeeds("ab", 0), ""},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    // A byte that starts no valid character becomes a piece of its own instead of being lost.
    EXPECT_EQ(StringHelper::parseUTF8("\x80澡z"), (Texts{"\x80", "澡", "z"}));
    for (const auto& [character, columns] : {std::pair{"a", 1}, {"é", 2}, {"澡", 2}, {"🛁", 2}, {"\x80", 2}})
        EXPECT_EQ(StringHelper::columnsOf(character), columns) << character;
}

TEST(StringHelper, Splits) {
    EXPECT_EQ(StringHelper::split("::a::::b::", "::", false), (Texts{"a", "b"}));
    // The empty pieces kept include those before the first and after the last separator.
    EXPECT_EQ(StringHelper::split(",a,,b,", ",", true), (Texts{"", "a", "", "b", ""}));
    EXPECT_EQ(StringHelper::split("a,b", "", false), (Texts{"a,b"}));
}

TEST(Version, ReadsComparesAndPrints) {
    EXPECT_EQ(Version("2.5"), Version(2, 5, 0, 0));
    EXPECT_EQ(Version("v2"), Version(0));
    EXPECT_LT(Version(1, 2), Version(1, 2, 0, 1));
    EXPECT_GT(Version(2), Version(1, 9, 9, 9));
    EXPECT_EQ(Version(0).toString(), "0.0");
    // A zero in the middle is printed when a part above zero follows it.
    EXPECT_EQ(Version(1, 2, 0, 4).toString(), "1.2.0.4");
    EXPECT_EQ(Version(3, 1, 7, -1).toString("ver"), "ver3.1.7");
}

TEST(Path, Splits) {
    // The last dot after the last separator starts the extension. A slash at the very start stays
    // with the base, and in each row the three pieces joined give the path again.
    const std::pair<const char*, Texts> cases[] = {
        {"img/a.b/bg.x.png", {"img/a.b/", "bg.x", ".png"}},
        {"img\\bg.png", {"img\\", "bg", ".png"}},
        {"readme.txt", {"", "readme", ".txt"}},
        {"/bg.png", {"", "/bg", ".png"}},
        {"img/bare", {"img/", "bare", ""}},
        {"", {"", "", ""}},
    };
    for (const auto& [path, expected] : cases) {
        const Korvlib::Path::Pieces pieces = Korvlib::Path::splitFileName(path);
        EXPECT_EQ((Texts{pieces.folder, pieces.base, pieces.extension}), expected);
    }
}

} // namespace
