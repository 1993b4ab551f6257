// The sweep's damages, on small texts of each format that the install holds and on a picture, and the status with which
// a sanitizer's report ends a run, apart from the 1 of "errors were logged".
#include "dev/game/Damage.h"
#include "engine/render/Image.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

extern char** environ;

namespace {

using dev::Damage;
using testing::ElementsAre;

struct Case {
    std::string_view name;
    Damage damage;
    std::string_view text;
    std::optional<std::string_view> expected; // None where the damage does not apply.
};

const Case kCases[]{
    {"cut keeps the first half", Damage::Cut, "0123456789", "01234"},
    {"cut of one byte empties the file", Damage::Cut, "x", ""},
    {"cut of an empty file", Damage::Cut, "", std::nullopt},
    {"cut of a picture", Damage::Cut, std::string_view("\x89PNG\0\0\0\rIHDR", 12), std::string_view("\x89PNG\0\0", 6)},
    {"class: the root and every node", Damage::Class,
     R"(<layer class="PauseLayer" sheets="a.plist"><node class="TabItem"/><sprite subclass="x"/></layer>)",
     R"(<layer class="NoSuchClass" sheets="a.plist"><node class="NoSuchClass"/><sprite subclass="x"/></layer>)"},
    {"class: a layout that names none", Damage::Class, R"(<layer><sprite image="a.png"/></layer>)", std::nullopt},
    {"class: a picture", Damage::Class, std::string_view("\x89PNG class=\"A\"\0", 15), std::nullopt},
    {"neg: a layout's numbers, but not names, colours or the declaration", Damage::Negative,
     R"(<?xml version="1.0"?><!-- 2 --><s image="img/a2.png" at="center-112 84" size="560 460" hue="#00ff00" tag="3"/>)",
     R"(<?xml version="1.0"?><!-- 2 --><s image="img/a2.png" at="center--1 -1" size="-1 -1" hue="#00ff00" tag="-1"/>)"},
    {"neg: a plist's integers, reals and rectangles", Damage::Negative,
     "<key>frame_2</key><dict><key>rect</key><string>{{2,2},{562,562}}</string><integer>7</integer><real>0.5</real>",
     "<key>frame_2</key><dict><key>rect</key><string>{{-1,-1},{-1,-1}}</string><integer>-1</integer><real>-1</real>"},
    {"neg: a plist's keys are names", Damage::Negative,
     "<key>1-2.png</key><dict><key>9</key><string>{{386,546},{188,241}}</string></dict>",
     "<key>1-2.png</key><dict><key>9</key><string>{{-1,-1},{-1,-1}}</string></dict>"},
    {"neg: a plist of messages only", Damage::Negative,
     "<plist version=\"1.0\"><dict><key>tip_2</key><string>最多 6 个汉字\n或 12 个字母</string></dict></plist>",
     std::nullopt},
    {"neg: a message's numbers are words", Damage::Negative,
     "<key>stage_3</key><string>第3关 3 stars</string><key>n</key><string>12</string><string> {1,2}</string>",
     "<key>stage_3</key><string>第3关 3 stars</string><key>n</key><string>-1</string><string> {-1,-1}</string>"},
    {"neg: json, signed numbers included", Damage::Negative, R"({"customer_ids": [17, 18], "time": -4500, "v": 1.25})",
     R"({"customer_ids": [-1, -1], "time": -1, "v": -1})"},
    {"neg: a font", Damage::Negative, "char id=32 x=295 y=259 xoffset=-40 page=0 file=\"boss_hit.png\"",
     "char id=-1 x=-1 y=-1 xoffset=-1 page=-1 file=\"boss_hit.png\""},
    {"neg: a rig whose numbers are -1 already", Damage::Negative, R"(<bone parent="-1" name="star0"/>)", std::nullopt},
    {"max: every number at the largest int", Damage::Largest, R"(<bone name="star0" parent="-1" x="-100" y="30.5"/>)",
     R"(<bone name="star0" parent="2147483647" x="2147483647" y="2147483647"/>)"},
    {"max: text in another script", Damage::Largest, "泡泡 3", "泡泡 2147483647"},
    {"max: a sound", Damage::Largest, std::string_view("ID3\x04\0\0 12 ", 10), std::nullopt},
    {"max: bytes that are not UTF-8", Damage::Largest, "\xE6\xB3 12", std::nullopt},
};

TEST(SweepDamage, DamagesEachFormat) {
    for (const Case& one : kCases) {
        const std::optional<std::string> damaged = dev::damaged(one.text, one.damage);
        if (one.expected)
            EXPECT_EQ(damaged, std::string(*one.expected)) << one.name;
        else
            EXPECT_EQ(damaged, std::nullopt) << one.name << ": " << damaged.value_or("");
    }
}

struct FieldCase {
    std::string_view name;
    Damage damage;
    std::size_t field;
    std::string_view text;
    std::optional<std::string_view> expected; // None where there is no such field, or it would not change.
};

constexpr std::string_view kOffers = R"([{"price": 10, "count": 1000}, {"price": 0, "name": "x 3"}])";

const FieldCase kFieldCases[]{
    {"zero: one number, the others as they were", Damage::Zero, 1, kOffers,
     R"([{"price": 10, "count": 0}, {"price": 0, "name": "x 3"}])"},
    {"zero: a number that is 0 already", Damage::Zero, 2, kOffers, std::nullopt},
    {"minus", Damage::MinusOne, 0, kOffers, R"([{"price": -1, "count": 1000}, {"price": 0, "name": "x 3"}])"},
    {"int", Damage::LargestInt, 2, kOffers, R"([{"price": 10, "count": 1000}, {"price": 2147483647, "name": "x 3"}])"},
    {"huge", Damage::Huge, 1, kOffers, R"([{"price": 10, "count": 1e30}, {"price": 0, "name": "x 3"}])"},
    {"fraction", Damage::Fraction, 0, kOffers, R"([{"price": 2.5, "count": 1000}, {"price": 0, "name": "x 3"}])"},
    {"string: a json number quoted", Damage::String, 1, kOffers,
     R"([{"price": 10, "count": "1000"}, {"price": 0, "name": "x 3"}])"},
    {"a json text's numbers are words", Damage::Zero, 3, kOffers, std::nullopt},
    {"string: in a json string of numbers a word", Damage::String, 1, R"({"position": "{196,82}"})",
     R"({"position": "{196,many}"})"},
    {"string: in a layout a word", Damage::String, 1, R"(<sprite at="4 5" tag="3"/>)",
     R"(<sprite at="4 many" tag="3"/>)"},
    {"fraction: a plist's real, not its key", Damage::Fraction, 1,
     "<key>frame_2</key><integer>7</integer><real>0.5</real>",
     "<key>frame_2</key><integer>7</integer><real>2.5</real>"},
    {"a field beyond the last", Damage::Zero, 4, kOffers, std::nullopt},
    {"ref: a layout's included layout", Damage::Reference, 1,
     R"(<layer><sprite image="img/a.png"/><include layout="ccb/Tab.xml" at="0 0"/></layer>)",
     R"(<layer><sprite image="img/a.png"/><include layout="ccb/missing_Tab.xml" at="0 0"/></layer>)"},
    {"ref: a sheet's texture, not its frames' keys", Damage::Reference, 0,
     "<key>1-2.png</key><dict/><key>textureFileName</key><string>img/Common.png</string>",
     "<key>1-2.png</key><dict/><key>textureFileName</key><string>img/missing_Common.png</string>"},
    {"ref: a font's page", Damage::Reference, 0, R"(page id=0 file="boss_hit.png")",
     R"(page id=0 file="missing_boss_hit.png")"},
    {"ref: none in a word", Damage::Reference, 0, "<string>open the xml, then png</string>", std::nullopt},
    {"tag: the second button's, not a sprite's", Damage::Tag, 1,
     R"(<button member="m_a" tag="1" on-up="go"/><sprite tag="5"/><button tag="2" on-up="go"/>)",
     R"(<button member="m_a" tag="1" on-up="go"/><sprite tag="5"/><button tag="99" on-up="go"/>)"},
    {"tag: a button without one", Damage::Tag, 0, R"(<button member="m_a" on-up="go"/><sprite tag="5"/>)",
     std::nullopt},
    // A layout's texts, keys and names are shown or looked up as they stand, never read as numbers nor files.
    {"huge: a label's text, key and names left", Damage::Huge, 0,
     R"(<label text="0" key="12" name="3" member="m_2" style="s 3" on-up="4" max-width="92"/>)",
     R"(<label text="0" key="12" name="3" member="m_2" style="s 3" on-up="4" max-width="1e30"/>)"},
    {"string: a price that an include gives a text, left", Damage::String, 0,
     R"(<include file="Slot" price="5" n="2" at="3 0"/>)", R"(<include file="Slot" price="5" n="2" at="many 0"/>)"},
    {"zero: a layout with numbers only in its texts", Damage::Zero, 0, R"(<label text="12" key="3"/>)", std::nullopt},
    {"ref: a text that names a file is no reference", Damage::Reference, 0,
     R"(<label text="see a.png" image="img/b.png"/>)", R"(<label text="see a.png" image="img/missing_b.png"/>)"},
};

TEST(SweepDamage, DamagesOneFieldAtATime) {
    for (const FieldCase& one : kFieldCases) {
        const std::optional<std::string> damaged = dev::damaged(one.text, one.damage, one.field);
        if (one.expected)
            EXPECT_EQ(damaged, std::string(*one.expected)) << one.name;
        else
            EXPECT_EQ(damaged, std::nullopt) << one.name << ": " << damaged.value_or("");
    }
    EXPECT_EQ(dev::fieldsOf(kOffers, Damage::Huge), 3U); // Not the 3 of the name "x 3".
    EXPECT_EQ(dev::fieldsOf(R"(<button tag="1"/><button/><button tag="2"/>)", Damage::Tag), 2U);
    EXPECT_EQ(dev::fieldsOf(kOffers, Damage::Cut), 1U);
    constexpr std::string_view kButtons =
        R"(<button member="m_a" tag="1"/><sprite member="m_s" tag="4"/><button tag="2"/>)";
    EXPECT_EQ(dev::buttonOf(kButtons, 0), "m_a");
    EXPECT_EQ(dev::buttonOf(kButtons, 1), "#2"); // No member: the sprite's is not the button's.
    EXPECT_EQ(dev::buttonOf(kButtons, 2), "");
}

// The damages of what a file holds around a field: its lists, its entries' ids and its customers' kinds.
constexpr std::string_view kShop =
    R"({"Config": [{"ItemId": 3, "Coin": 600, "Reward": [{"Id": 6}]}, {"ItemId": 5, "Coin": 0, "Reward": []},)"
    R"( {"ItemId": 9, "Reward": [1]}], "sence_id": [{"sence_id": -1}, {"sence_id": -1}]})";
constexpr std::string_view kWaves =
    R"({"waves": [{"wave": 1, "top_door": [17, 18], "bottom_door": []}, {"wave": 2, "top_door": [], "bottom_door": [33]}],)"
    R"( "customer_ids": [67], "possible_item_ids": [[1, 2]]})";
constexpr std::string_view kShapes =
    "<plist><dict><key>shapes</key><array><dict><key>points</key><array>"
    "<string>{1,2}</string></array></dict></array><key>none</key><array/></dict></plist>";

const FieldCase kStructureCases[]{
    {"twice: the first id set to the second's", Damage::Twice, 0, kShop,
     R"({"Config": [{"ItemId": 5, "Coin": 600, "Reward": [{"Id": 6}]}, {"ItemId": 5, "Coin": 0, "Reward": []},)"
     R"( {"ItemId": 9, "Reward": [1]}], "sence_id": [{"sence_id": -1}, {"sence_id": -1}]})"},
    {"twice: a later id set to the one before it", Damage::Twice, 2, kShop,
     R"({"Config": [{"ItemId": 3, "Coin": 600, "Reward": [{"Id": 6}]}, {"ItemId": 5, "Coin": 0, "Reward": []},)"
     R"( {"ItemId": 5, "Reward": [1]}], "sence_id": [{"sence_id": -1}, {"sence_id": -1}]})"},
    // A reward's "Id" has no sibling in its list, a price is no id, and ids that the file gives twice already are
    // no ids that it finds entries by.
    {"twice: only the items' ids", Damage::Twice, 3, kShop, std::nullopt},
    {"empty: a list of entries", Damage::Emptied, 1, kShop,
     R"({"Config": [{"ItemId": 3, "Coin": 600, "Reward": [{"Id": 6}]}, {"ItemId": 5, "Coin": 0, "Reward": []},)"
     R"( {"ItemId": 9, "Reward": [1]}], "sence_id": []})"},
    {"empty: the root's list", Damage::Emptied, 0, R"([{"price": 10}])", "[]"},
    // A door that the waves leave empty may be empty; the moods' list may not.
    {"empty: no door", Damage::Emptied, 0, kWaves,
     R"({"waves": [], "customer_ids": [67], "possible_item_ids": [[1, 2]]})"},
    {"empty: a list in a list", Damage::Emptied, 3, kWaves,
     R"({"waves": [{"wave": 1, "top_door": [17, 18], "bottom_door": []}, {"wave": 2, "top_door": [], "bottom_door": [33]}],)"
     R"( "customer_ids": [67], "possible_item_ids": [[]]})"},
    {"empty: a plist's array", Damage::Emptied, 0, kShapes,
     "<plist><dict><key>shapes</key><array/><key>none</key><array/></dict></plist>"},
    {"number: an empty door", Damage::Numbered, 2, kWaves,
     R"({"waves": [{"wave": 1, "top_door": [17, 18], "bottom_door": 1}, {"wave": 2, "top_door": [], "bottom_door": [33]}],)"
     R"( "customer_ids": [67], "possible_item_ids": [[1, 2]]})"},
    {"number: a plist's inner array", Damage::Numbered, 1, kShapes,
     "<plist><dict><key>shapes</key><array><dict><key>points</key><integer>1</integer></dict></array>"
     "<key>none</key><array/></dict></plist>"},
    {"number: a plist's empty array", Damage::Numbered, 2, kShapes,
     "<plist><dict><key>shapes</key><array><dict><key>points</key><array><string>{1,2}</string></array></dict>"
     "</array><key>none</key><integer>1</integer></dict></plist>"},
    {"kind: a customer at a door", Damage::Kind, 1, kWaves,
     R"({"waves": [{"wave": 1, "top_door": [17, 49], "bottom_door": []}, {"wave": 2, "top_door": [], "bottom_door": [33]}],)"
     R"( "customer_ids": [67], "possible_item_ids": [[1, 2]]})"},
    {"kind: a mood's customer", Damage::Kind, 3, kWaves,
     R"({"waves": [{"wave": 1, "top_door": [17, 18], "bottom_door": []}, {"wave": 2, "top_door": [], "bottom_door": [33]}],)"
     R"( "customer_ids": [49], "possible_item_ids": [[1, 2]]})"},
    {"kind: no item's door", Damage::Kind, 4, kWaves, std::nullopt},
    {"a json text cut short holds no list", Damage::Numbered, 0, R"({"a": [1, 2])", std::nullopt},
    {"a layout holds no list", Damage::Numbered, 0, R"(<layer><sprite at="1 2"/></layer>)", std::nullopt},
};

TEST(SweepDamage, DamagesListsIdsAndKinds) {
    for (const FieldCase& one : kStructureCases) {
        const std::optional<std::string> damaged = dev::damaged(one.text, one.damage, one.field);
        if (one.expected)
            EXPECT_EQ(damaged, std::string(*one.expected)) << one.name;
        else
            EXPECT_EQ(damaged, std::nullopt) << one.name << ": " << damaged.value_or("");
    }
    EXPECT_EQ(dev::fieldsOf(kShop, Damage::Twice), 3U);
    EXPECT_EQ(dev::fieldsOf(kShop, Damage::Emptied), 2U); // Not the rewards, of which one is empty.
    EXPECT_EQ(dev::fieldsOf(kShop, Damage::Numbered), 5U);
    EXPECT_EQ(dev::fieldsOf(kWaves, Damage::Kind), 4U);
    EXPECT_EQ(dev::fieldsOf(kShapes, Damage::Emptied), 2U);

    // A list that another installed file of its kind leaves empty may be empty in this one too; a file of another
    // kind, beside it or in another folder, says nothing of it.
    const std::vector<std::string> files{"conf/waves/a.conf", "conf/waves/b.conf", "conf/waves/c.json",
                                         "conf/waves/more/d.conf"};
    const auto contentOf = [](std::string_view file) -> std::optional<std::string> {
        return file == "conf/waves/b.conf" ? R"({"items": [], "waves": [1]})" : R"({"customer_ids": []})";
    };
    const dev::Installed a{.file = "conf/waves/a.conf", .files = files, .contentOf = contentOf};
    constexpr std::string_view kItems = R"({"items": [4], "waves": [2], "customer_ids": [67]})";
    EXPECT_EQ(dev::fieldsOf(kItems, Damage::Emptied, a), 2U);
    EXPECT_EQ(dev::damaged(kItems, Damage::Emptied, 0, a), R"({"items": [4], "waves": [], "customer_ids": [67]})");
    EXPECT_EQ(dev::damaged(kItems, Damage::Emptied, 1, a), R"({"items": [4], "waves": [2], "customer_ids": []})");
    EXPECT_EQ(dev::fieldsOf(kItems, Damage::Numbered, a), 3U);
}

// A reference made to name another installed file of its kind, or its own holder, written as the reference is.
TEST(SweepDamage, MakesAReferenceNameAnotherInstalledFile) {
    const std::vector<std::string> files{"ccb/Pause.xml",         "ccb/Tab.xml", "ccb/TableCell/Cell.xml",
                                         "ccb/TableCell/Row.xml", "fonts/a.fnt", "fonts/a.png",
                                         "fonts/b.png",           "img/one.png"};
    const dev::Installed pause{.file = "ccb/Pause.xml", .files = files};
    constexpr std::string_view kLayout =
        R"(<layer><include layout="ccb/Tab.xml"/><include layout="TableCell/Cell.xml"/><sprite image="img/one.png"/>)"
        R"(<sprite image="1-2.png"/></layer>)";
    EXPECT_EQ(dev::fieldsOf(kLayout, Damage::Loop, pause), 2U);
    EXPECT_EQ(
        dev::damaged(kLayout, Damage::Loop, 0, pause),
        R"(<layer><include layout="ccb/Pause.xml"/><include layout="TableCell/Cell.xml"/><sprite image="img/one.png"/>)"
        R"(<sprite image="1-2.png"/></layer>)");
    EXPECT_EQ(dev::damaged(kLayout, Damage::Loop, 1, pause),
              R"(<layer><include layout="ccb/Tab.xml"/><include layout="Pause.xml"/><sprite image="img/one.png"/>)"
              R"(<sprite image="1-2.png"/></layer>)");
    EXPECT_EQ(dev::referenceOf(kLayout, dev::Harm{Damage::Loop, 1}, pause), "TableCell/Cell.xml");
    // The include of the other layout in the folder; the only picture in its folder has no other; a sheet's frame is
    // no installed file; the holder itself is no other.
    EXPECT_EQ(dev::fieldsOf(kLayout, Damage::Other, pause), 1U);
    EXPECT_EQ(
        dev::damaged(kLayout, Damage::Other, 0, pause),
        R"(<layer><include layout="ccb/Tab.xml"/><include layout="TableCell/Row.xml"/><sprite image="img/one.png"/>)"
        R"(<sprite image="1-2.png"/></layer>)");
    // A font's page, named beside the font, is another picture and never the font.
    const dev::Installed font{.file = "fonts/a.fnt", .files = files};
    EXPECT_EQ(dev::damaged(R"(page id=0 file="a.png")", Damage::Other, 0, font), R"(page id=0 file="b.png")");
    EXPECT_EQ(dev::fieldsOf(R"(page id=0 file="a.png")", Damage::Loop, font), 0U);
    // A layout's include names another layout without its extension, and so does the loop.
    const std::vector<std::string> popUps{"PopUp/Button.xml", "PopUp/Farewell.xml", "PopUp/QuitGame.xml"};
    const dev::Installed quit{.file = "PopUp/QuitGame.xml", .files = popUps};
    constexpr std::string_view kQuit = R"(<layer><include file="PopUp/Farewell" at="0 0"/></layer>)";
    EXPECT_EQ(dev::damaged(kQuit, Damage::Loop, 0, quit),
              R"(<layer><include file="PopUp/QuitGame" at="0 0"/></layer>)");
    EXPECT_EQ(dev::damaged(kQuit, Damage::Other, 0, quit), R"(<layer><include file="PopUp/Button" at="0 0"/></layer>)");
    // A file swapped whole for the next of its kind in its folder that differs from it, the first after the last.
    const std::vector<std::string> confs{"conf/a.conf", "conf/b.conf", "conf/c.conf", "conf/d.json"};
    const auto contentOf = [](std::string_view file) -> std::optional<std::string> {
        return file == "conf/b.conf" ? std::string("A") : fmt::format("<{}>", file);
    };
    EXPECT_EQ(dev::damaged("A", Damage::Swapped, 0, {.file = "conf/a.conf", .files = confs, .contentOf = contentOf}),
              "<conf/c.conf>");
    EXPECT_EQ(dev::damaged("C", Damage::Swapped, 0, {.file = "conf/c.conf", .files = confs, .contentOf = contentOf}),
              "<conf/a.conf>");
    EXPECT_EQ(dev::damaged("D", Damage::Swapped, 0, {.file = "conf/d.json", .files = confs, .contentOf = contentOf}),
              std::nullopt);
    EXPECT_EQ(dev::harmNamed("swap"), dev::Harm{Damage::Swapped});
    // Without the install, no reference names an installed file.
    EXPECT_EQ(dev::fieldsOf(kLayout, Damage::Loop), 0U);
}

// A resource group names its elements within the folder of each kind's root_path, and is damaged there: a loop is
// written from that folder back to the group, and another file is the next of its kind beside the element, not a file
// of that name beside the group.
TEST(SweepDamage, MakesAGroupsElementNameAnotherFileFromItsRoot) {
    const std::vector<std::string> files{
        "conf/Stage/animation/alien.conf", "conf/Stage/animation/candy.conf", "conf/Stage/animation/light.conf",
        "conf/Stage/resource/alien.conf",  "conf/Stage/resource/candy.conf",  "conf/Stage/shapes/customers.plist",
        "conf/Stage/shapes/round.plist",   "img/alien/background.png",        "img/alien/pool.png",
        "img/candy/background.png"};
    const dev::Installed alien{.file = "conf/Stage/resource/alien.conf", .files = files};
    constexpr std::string_view kGroup =
        R"({"image": {"root_path": "img/alien/", "elements": ["background.png", "gone.png"]},)"
        R"( "armature_config": {"elements": ["light.conf", "alien.conf"], "root_path": "conf/Stage/animation/"},)"
        R"( "pes": {"root_path": "conf/Stage/shapes/", "elements": ["round.plist"]}})";
    const auto replaced = [&](std::string_view from, std::string_view to) {
        std::string text(kGroup);
        return text.replace(text.find(from), from.size(), to);
    };
    // Only the animations are of the group's kind; each leads back to it from its own folder.
    ASSERT_EQ(dev::fieldsOf(kGroup, Damage::Loop, alien), 2U);
    EXPECT_EQ(dev::damaged(kGroup, Damage::Loop, 0, alien), replaced("\"light.conf\"", "\"../resource/alien.conf\""));
    EXPECT_EQ(dev::damaged(kGroup, Damage::Loop, 1, alien), replaced("\"alien.conf\"]", "\"../resource/alien.conf\"]"));
    EXPECT_EQ(dev::referenceOf(kGroup, dev::Harm{Damage::Loop, 1}, alien), "conf/Stage/animation/alien.conf");
    // The picture that is not installed has no other; the animation of the group's own name is read at its root.
    ASSERT_EQ(dev::fieldsOf(kGroup, Damage::Other, alien), 4U);
    EXPECT_EQ(dev::damaged(kGroup, Damage::Other, 0, alien), replaced("background.png", "pool.png"));
    EXPECT_EQ(dev::damaged(kGroup, Damage::Other, 2, alien), replaced("\"alien.conf\"]", "\"candy.conf\"]"));
    EXPECT_EQ(dev::damaged(kGroup, Damage::Other, 3, alien), replaced("round.plist", "customers.plist"));
    EXPECT_EQ(dev::referenceOf(kGroup, dev::Harm{Damage::Other, 3}, alien), "conf/Stage/shapes/round.plist");
}

// Styles: which one holds a damaged field, and which styles each layout applies, as the layout reader looks them up.
TEST(SweepDamage, KnowsTheStyleThatHoldsAFieldAndTheLayoutsThatApplyIt) {
    constexpr std::string_view kShared = R"(<styles>
  <style name="body" font-size="20"/>
  <style name="panel" size="10 10"><sprite image="img/p.png" at="1 2"/></style>
  <style name="unused" size="30 30"/>
</styles>)";
    constexpr std::string_view kMail = R"(<styles><style name="row" style="panel" at="5 5"/>
  <style name="body" font-size="28"/></styles>)";
    constexpr std::string_view kBoard = R"(<layer styles="Mail/styles" size="100 100">
  <style name="own" size="7 7"/>
  <label style="row body" at="1 1"/></layer>)";
    constexpr std::string_view kPlain = R"(<layer><label style="body"/></layer>)";
    const auto contentOf = [&](std::string_view file) -> std::string_view {
        return file == "styles.xml"        ? kShared
               : file == "Mail/styles.xml" ? kMail
               : file == "Board.xml"       ? kBoard
               : file == "Plain.xml"       ? kPlain
                                           : "";
    };
    struct StyleCase {
        std::string_view text;
        Damage damage;
        std::size_t field;
        std::string_view style;
    };
    const StyleCase kStyleCases[]{
        {kShared, Damage::Zero, 0, "body"},
        {kShared, Damage::Huge, 3, "panel"}, // In a child of the style.
        {kShared, Damage::Reference, 0, "panel"},
        {kShared, Damage::String, 5, "unused"},
        {kBoard, Damage::Zero, 0, ""}, // The root's own size.
        {kBoard, Damage::Zero, 2, "own"},
        {kBoard, Damage::Zero, 4, ""},  // The label's place.
        {kShared, Damage::Zero, 9, ""}, // No such field.
    };
    for (const StyleCase& one : kStyleCases)
        EXPECT_EQ(dev::styleOf(one.text, {one.damage, one.field}), one.style)
            << dev::nameOf(dev::Harm{one.damage, one.field});

    using Style = dev::StyleOfFile;
    // Mail's body comes before the shared one; row is Mail's, and brings in the shared panel; "own" and "unused" are
    // applied by no one.
    EXPECT_THAT(
        dev::stylesApplied("Board.xml", contentOf),
        ElementsAre(Style{"Mail/styles.xml", "body"}, Style{"Mail/styles.xml", "row"}, Style{"styles.xml", "panel"}));
    EXPECT_THAT(dev::stylesApplied("Plain.xml", contentOf), ElementsAre(Style{"styles.xml", "body"}));
    EXPECT_THAT(dev::stylesApplied("Mail/styles.xml", contentOf), testing::IsEmpty()); // Only defines them.
}

TEST(SweepDamage, SamplesFieldsSpreadThroughTheFile) {
    EXPECT_THAT(dev::sampledFields(3, 4, 7), ElementsAre(0, 1, 2));
    for (const std::uint64_t seed : {0ULL, 511ULL, 1023ULL, 123456789ULL}) {
        const std::vector<std::size_t> fields = dev::sampledFields(100, 4, seed);
        ASSERT_EQ(fields.size(), 4U);
        for (std::size_t index = 0; index < fields.size(); ++index) {
            EXPECT_GE(fields[index], index * 25) << seed; // One in each quarter.
            EXPECT_LT(fields[index], (index + 1) * 25) << seed;
        }
    }
    EXPECT_EQ(dev::sampledFields(100, 4, dev::seedOf("conf/a.conf", 1)),
              dev::sampledFields(100, 4, dev::seedOf("conf/a.conf", 1)));
    EXPECT_NE(dev::seedOf("conf/a.conf", 1), dev::seedOf("conf/a.conf", 2));
}

// A real picture, as the engine writes it: 5 x 3, so that its data is more than a few bytes.
std::string pictureBytes() {
    engine::Image picture(5, 3, engine::Color::hex(0x3080C0));
    picture.at(2, 1) = engine::Color::hex(0xFF0000);
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "sweep-damage.png";
    EXPECT_TRUE(picture.save(file));
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::size_t> differencesOf(std::string_view one, std::string_view other) {
    std::vector<std::size_t> at;
    for (std::size_t index = 0; index < std::min(one.size(), other.size()); ++index) {
        if (one[index] != other[index])
            at.push_back(index);
    }
    return at;
}

TEST(SweepDamage, GivesAPictureAHeaderOfOneByOneWithItsChecksumRight) {
    const std::string whole = pictureBytes();
    const std::optional<std::string> damaged = dev::damaged(whole, Damage::Header);

    ASSERT_TRUE(damaged);
    ASSERT_EQ(damaged->size(), whole.size());
    EXPECT_EQ(engine::Image::measure(*damaged), (engine::PixelSize{1, 1}));
    // Its chunks' checksums are right: only what the data inflate to betrays it.
    EXPECT_THAT(engine::Image::inspect(*damaged, true).fault, testing::Not(testing::HasSubstr("checksum")));
    // Only the width, the height and the header's checksum: 8 bytes of signature, then length, type, data.
    for (const std::size_t at : differencesOf(whole, *damaged))
        EXPECT_TRUE((at >= 16 && at < 24) || (at >= 29 && at < 33)) << at;
    EXPECT_EQ(dev::damaged(*damaged, Damage::Header), std::nullopt); // 1 x 1 already.
    EXPECT_EQ(dev::damaged("<layer/>", Damage::Header), std::nullopt);
}

TEST(SweepDamage, FlipsABitOfAPicturesDataWithTheChunksChecksumRight) {
    const std::string whole = pictureBytes();
    ASSERT_EQ(dev::fieldsOf(whole, Damage::Flip), dev::kFlipSpots);
    std::set<std::size_t> spots;
    for (std::size_t spot = 0; spot < dev::kFlipSpots; ++spot) {
        const std::optional<std::string> damaged = dev::damaged(whole, Damage::Flip, spot);
        ASSERT_TRUE(damaged) << spot;
        // Right checksums, yet the bit matters: the data inflate to something else, or not at all.
        const std::string fault = engine::Image::inspect(*damaged, true).fault;
        EXPECT_THAT(fault, testing::Not(testing::HasSubstr("checksum"))) << spot;
        EXPECT_THAT(fault, testing::Not(testing::IsEmpty())) << spot;
        EXPECT_EQ(engine::Image::measure(*damaged), engine::Image::measure(whole)) << spot;
        // One byte of the data by one bit, and the checksum after it: at most 5 bytes, the first the flipped one.
        const std::vector<std::size_t> changed = differencesOf(whole, *damaged);
        ASSERT_FALSE(changed.empty()) << spot;
        ASSERT_LE(changed.size(), 5U) << spot;
        const auto flipped = static_cast<unsigned char>(whole[changed.front()] ^ (*damaged)[changed.front()]);
        EXPECT_EQ(std::popcount(flipped), 1) << spot;
        spots.insert(changed.front());
    }
    EXPECT_EQ(spots.size(), dev::kFlipSpots); // Each spot is another byte.
    EXPECT_EQ(dev::damaged(whole, Damage::Flip, dev::kFlipSpots), std::nullopt);
}

TEST(SweepDamage, SpellsEachDamage) {
    for (const Damage damage : dev::kDamages)
        EXPECT_EQ(dev::damageNamed(dev::nameOf(damage)), damage);
    EXPECT_THROW(dev::damageNamed("cutshort"), std::runtime_error);
    EXPECT_EQ(dev::harmNamed("huge:12"), (dev::Harm{Damage::Huge, 12}));
    EXPECT_EQ(dev::nameOf(dev::Harm{Damage::Huge, 12}), "huge:12");
    EXPECT_EQ(dev::nameOf(dev::Harm{Damage::Cut}), "cut");
    for (const std::string_view wrong : {"cut:1", "huge:x", "huge:1x", "huge:-1"})
        EXPECT_THROW(dev::harmNamed(wrong), std::runtime_error) << wrong;
}

TEST(SweepDamage, KeepsTheSanitizerOptionsOfTheEnvironment) {
    const std::vector<const char*> environment{"ASAN_OPTIONS=detect_leaks=0", "HOME=/nowhere"};
    EXPECT_THAT(dev::sanitizerOptions(environment),
                testing::ElementsAre("ASAN_OPTIONS=detect_leaks=0:exitcode=4",
                                     "UBSAN_OPTIONS=halt_on_error=1:exitcode=4", "LSAN_OPTIONS=exitcode=4"));
}

static_assert(dev::kSanitizerStatus != EXIT_FAILURE && dev::kSanitizerStatus != dev::kEscapedStatus);

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// The death test runs the program again, with the environment that the sweep gives its runs.
class SanitizerStatus : public testing::Test {
protected:
    void SetUp() override {
        if (!kSanitized)
            GTEST_SKIP() << "not a sanitizer build";
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        std::vector<const char*> current;
        for (char** variable = environ; *variable; ++variable)
            current.push_back(*variable);
        for (const std::string& option : dev::sanitizerOptions(current)) {
            const std::size_t equals = option.find('=');
            setenv(option.substr(0, equals).c_str(), option.substr(equals + 1).c_str(), 1);
        }
    }
};

TEST_F(SanitizerStatus, EndsAnAddressFaultWithItsOwnStatus) {
    EXPECT_EXIT(
        {
            const std::size_t count = std::getenv("HOME") ? 2 : 3; // Beyond what the compiler can tell.
            auto* numbers = new int[count];
            static_cast<volatile int*>(numbers)[2] = 1;
            delete[] numbers;
        },
        testing::ExitedWithCode(dev::kSanitizerStatus), "heap-buffer-overflow");
}

TEST_F(SanitizerStatus, EndsAnUndefinedOverflowWithItsOwnStatus) {
    EXPECT_EXIT(
        {
            volatile int largest = INT_MAX;
            volatile int sum = largest + 1;
            std::exit(sum == 0 ? 0 : 0);
        },
        testing::ExitedWithCode(dev::kSanitizerStatus), "signed integer overflow");
}

} // namespace
