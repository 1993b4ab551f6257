/*
 * Parses property lists from text and from files, and checks both how values are read and how bad
 * input is refused. The plain readers are lenient: a missing key gives an empty value or the
 * caller's default, and geometry of the wrong shape gives zero. The checked flag and the loading
 * of a file are strict, and throw an error that names the fault.
 */
#include "engine/io/Plist.h"

#include "support/Refusals.h"
#include "support/Sandbox.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(Plist, ReadsEveryKindOfValueAndToleratesWhatIsAbsent) {
    const Plist root = Plist::parse(R"(<?xml version="1.0"?><plist version="1.0"><dict>
        <key>text</key> <!-- a gloss --> <string>澡堂 &amp; co</string>
        <key>blank</key> <string> </string>
        <key>count</key> <integer>-3</integer>
        <key>rate</key> <string>0.25</string>
        <key>on</key> <true/> <key>off</key> <false/>
        <key>none</key> <array> </array>
        <key>list</key> <array><dict><key>at</key><string>{ 1.5, -2 }</string></dict><real>2.5</real></array>
    </dict></plist>)");
    EXPECT_EQ(root.members().front().first, "text");
    EXPECT_EQ(root["text"].asString(), "澡堂 & co");
    // A text of one blank is kept, though the blanks between elements are skipped.
    EXPECT_EQ(root["blank"].asString(), " ");
    EXPECT_EQ(root["count"].asInt(), -3);
    EXPECT_EQ(root["rate"].asFloat(), 0.25f);
    EXPECT_TRUE(root["on"].asBool());
    // The default passed is the opposite of what the file holds, so a reader that ignored the
    // value would be caught.
    EXPECT_FALSE(root["off"].asBool(true));
    EXPECT_TRUE(root["none"].elements().empty());
    ASSERT_EQ(root["list"].elements().size(), 2u);
    EXPECT_EQ(root["list"].elements()[0]["at"].asPoint(), (Point{1.5f, -2}));
    // Looking up an absent key gives an empty value that can itself be looked into, so a chain of
    // keys needs no check at each step.
    EXPECT_FALSE(root["absent"]["deeper"]);
    EXPECT_EQ(root["absent"].asInt(7), 7);
}

// The plain reading takes any word but "false" and "0" as true.
TEST(Plist, ACheckedFlagIsWrittenAsOne) {
    const Plist root = Plist::parse(R"(<plist><dict><key>on</key><true/><key>off</key><false/>
        <key>word</key><string>no</string><key>text</key><string>true</string><key>one</key><integer>1</integer>
        <key>list</key><array/></dict></plist>)");
    EXPECT_TRUE(root["on"].checkedBool("on"));
    EXPECT_FALSE(root["off"].checkedBool("off", true));
    EXPECT_TRUE(root["missing"].checkedBool("missing", true));
    EXPECT_TRUE(root["word"].asBool());
    // Even the text "true" and the number 1 are refused: a checked flag has to be a <true/> or
    // <false/> element.
    for (const char* key : {"word", "text", "one", "list"})
        EXPECT_THROW(root[key].checkedBool(key), BadEntry) << key;
}

TEST(Plist, AnAbsentMalformedOrCutFileIsRefusedByName) {
    const std::string sound = R"(<plist><dict><key>a</key><integer>1</integer></dict></plist>)";
    // An empty second text means that the refusal must name the file itself. The sound file is
    // there to show that the cut one fails for its missing half and not for its content.
    const std::pair<std::string, std::string> cases[] = {
        {"absent.plist", ""},
        {test::writeFile("bad.plist", "<plist><dict></plist>").string(), ""},
        {test::writeFile("cut.plist", sound.substr(0, sound.size() / 2)).string(), ""},
        {test::writeFile("sound.plist", sound).string(), "it loads"},
    };
    for (const auto& [file, refusal] : cases)
        EXPECT_EQ(test::refusedFile([&] { Plist::load(file); }), refusal.empty() ? file : refusal);

    test::expectError("absent.plist");
    // The same absent file that load refuses gives an empty value here.
    EXPECT_FALSE(Plist::loadIfPresent("absent.plist"));
}

TEST(Plist, AMalformedFileIsRefusedSayingWhere) {
    // Bytes are counted from 0: in the first text the closing tag starts at 13 and its name at 15.
    // The second text is 29 bytes long, so 28 is its last.
    const std::pair<const char*, const char*> faults[] = {
        {"<plist><dict></plist>", "not a property list: Start-end tags mismatch at byte 15"},
        {"<plist><dict><key>a</key><str", "not a property list: Error parsing start element tag at byte 28"},
        {"<list/>", "not a property list: no <plist>"},
    };
    int count = 0;
    for (const auto& [text, fault] : faults) {
        const std::string file = test::writeFile(fmt::format("bad{}.plist", ++count), text).string();
        try {
            Plist::load(file);
            ADD_FAILURE() << text << " loads";
        } catch (const engine::MissingAsset& missing) {
            EXPECT_NE(std::string_view(missing.what()).find(fault), std::string_view::npos) << missing.what();
        }
    }
}

TEST(Plist, GeometryOfAnotherShapeIsZero) {
    EXPECT_EQ(rectFromString("{{1,2}, {3,4}}"), (Rect{{1, 2}, {3, 4}}));
    // A text that does not fit as a whole gives zero for both numbers: "{1,2}x" is not read as 1
    // and 2, nor "{1,}" as 1 and 0.
    for (const char* text : {"", "1,2", "{1,2", "{1,}", "{1,2,3}", "{1,2}x", "{{1,2},{3,4}}"})
        EXPECT_EQ(pointFromString(text), Point()) << text;
}

} // namespace
