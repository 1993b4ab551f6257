#include "engine/io/Plist.h"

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
    EXPECT_EQ(root["blank"].asString(), " ");
    EXPECT_EQ(root["count"].asInt(), -3);
    EXPECT_EQ(root["rate"].asFloat(), 0.25f);
    EXPECT_TRUE(root["on"].asBool());
    EXPECT_FALSE(root["off"].asBool(true));
    EXPECT_TRUE(root["none"].elements().empty());
    ASSERT_EQ(root["list"].elements().size(), 2u);
    EXPECT_EQ(root["list"].elements()[0]["at"].asPoint(), (Point{1.5f, -2}));
    EXPECT_FALSE(root["absent"]["deeper"]);
    EXPECT_EQ(root["absent"].asInt(7), 7);
}

TEST(Plist, AMalformedFileIsAnErrorThatSaysWhere) {
    const std::pair<const char*, const char*> faults[] = {
        {"<plist><dict></plist>", "bad1.plist: not a property list: Start-end tags mismatch at byte 15"},
        {"<plist><dict><key>a</key><str",
         "bad2.plist: not a property list: Error parsing start element tag at byte 28"},
        {"<list/>", "bad3.plist: not a property list: no <plist>"},
    };
    int count = 0;
    for (const auto& [text, fault] : faults) {
        test::expectError(fault);
        EXPECT_FALSE(Plist::load(test::writeFile(fmt::format("bad{}.plist", ++count), text).string())) << text;
    }
}

TEST(Plist, GeometryOfAnotherShapeIsZero) {
    EXPECT_EQ(rectFromString("{{1,2}, {3,4}}"), (Rect{{1, 2}, {3, 4}}));
    for (const char* text : {"", "1,2", "{1,2", "{1,}", "{1,2,3}", "{1,2}x", "{{1,2},{3,4}}"})
        EXPECT_EQ(pointFromString(text), Point()) << text;
}

} // namespace
