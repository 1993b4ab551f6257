#include "engine/layout/LayoutReader.h"

#include "engine/armature/Armature.h"
#include "engine/controls/Button.h"
#include "engine/controls/Menu.h"
#include "engine/controls/ScrollView.h"
#include "engine/controls/TableView.h"
#include "engine/core/MissingAsset.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "support/Pictures.h"
#include "support/Sandbox.h"
#include "support/ScreenTest.h"

namespace engine {
namespace {

using test::Near;
using testing::ElementsAre;

// The root of a file, and also an owner.
struct Panel : Layer, LayoutBindable, LayoutListener {
    void bind(LayoutBinder& layout) override {
        layout.member("m_title", title);
        layout.optionalMember("m_inner", inner);
        layout.optionalHandler("onButton", this, &Panel::onButton);
    }
    void onButton(Node* sender, ControlEvent event) {
        heard.push_back(fmt::format("{}:{}", sender->tag(), static_cast<int>(event)));
    }
    void onNodeLoaded(Node* node) override { loaded.push_back(node->tag()); }

    Label* title = nullptr;
    Ref<Panel> inner;
    std::vector<std::string> heard;
    std::vector<int> loaded;
};

struct LayoutReaderTest : test::ScreenTest {
    LayoutReaderTest() {
        test::useScratchAssets();
        reader.registerClass<Panel>("Panel");
        SpriteFrameCache::shared().add("red", test::solidFrame(test::kRed));
        SpriteFrameCache::shared().add("green", test::solidFrame(test::kGreen));
    }

    template <class T = Node>
    T* show(std::string_view xml, Object* owner = nullptr) {
        const std::string name = fmt::format("layout{}", ++fileCount);
        test::writeFile(name + ".xml", xml);
        T* root = &reader.load<T>(name, owner);
        scene().addChild(root);
        return root;
    }

    // What loading the layout, from a new file of `xml` or by its name, throws as an Error; "it loads" when nothing.
    template <class Error, class T = Node>
    std::string refusalOf(std::string_view xml, Object* owner = nullptr) {
        const std::string name = fmt::format("layout{}", ++fileCount);
        test::writeFile(name + ".xml", xml);
        return refusalByName<Error, T>(name, owner);
    }

    template <class Error, class T = Node>
    std::string refusalByName(std::string_view name, Object* owner = nullptr) {
        try {
            reader.load<T>(name, owner);
        } catch (const Error& error) {
            return error.what();
        }
        return "it loads";
    }

    LayoutReader& reader = LayoutReader::shared();
    int fileCount = 0;
};

TEST_F(LayoutReaderTest, PlacesAndSizesFromTheParentAndAdaptsOnlyWhereAsked) {
    Director::shared().setLayoutScale(0.5f);
    const Node& root = *show(R"(
        <layer size="50% 100%-240" at="center" anchor="center">
          <sprite tag="1" image="red" at="right-10 top-20" anchor="right top"/>
          <sprite tag="2" image="red" at="right-10 top-20" anchor="1" adapt="true"/>
          <color tag="3" fill="#00ff0080" z="-1"/>
          <sprite tag="4" image="red" at="-5+25% center" fit="50" scale="-1 1" opacity="7" visible="false"/>
        </layer>)");
    EXPECT_EQ(root.worldBounds(), (Rect{{240, 120}, {480, 400}}));
    EXPECT_EQ(root.childByTag(1)->boundingBox(), (Rect{{370, 330}, {100, 50}}));
    EXPECT_EQ(root.childByTag(2)->boundingBox(), (Rect{{425, 365}, {50, 25}}));
    EXPECT_THAT(pixel({241, 121}), Near(Color{0, 128, 0}));
    EXPECT_THAT(pixel({650, 470}), Near(test::kRed));

    const Node& last = *root.childByTag(4);
    EXPECT_EQ(last.position(), (Point{115, 200}));
    EXPECT_EQ(last.scaleX(), -0.5f);
    EXPECT_EQ(last.opacity(), 7);
    EXPECT_FALSE(last.isVisible());
}

TEST_F(LayoutReaderTest, NestedFileBindsToItsOwnRootAndTheRestToRootThenOwner) {
    reader.setTextLookup([](std::string_view key) { return fmt::format("<{}>", key); });
    test::writeFile("parts/Inner.xml", R"(
        <layer class="Panel" size="10 10" caption="unset">
          <label tag="1" member="m_title" text="{caption}" at="center"/>
          <button tag="2" image="red" at="100 100" on-down-up="onButton"/>
        </layer>)");
    const auto owner = makeRef<Panel>();
    const Panel& root = *show<Panel>(R"(
        <layer class="Panel" tag="9">
          <include tag="4" file="parts/Inner" member="m_inner" caption="inner" size="50% 50%">
            <label tag="3" member="m_title" key="outer"/>
          </include>
          <label tag="5" member="owner.m_title" text="owner's"/>
          <button tag="6" image="red" at="300 100" on-down="onButton" on-up="owner.onButton" member="m_unknown"/>
          <menu tag="8"><item tag="7" image="red" at="500 100" on-up="onButton"/></menu>
        </layer>)",
                                     owner);

    EXPECT_EQ(root.title->string(), "<outer>");
    EXPECT_EQ(root.inner->title->string(), "inner");
    EXPECT_EQ(root.inner->title->position(), (Point{240, 160}));
    EXPECT_EQ(owner->title->string(), "owner's");
    EXPECT_EQ(root.inner->name(), "m_inner");
    EXPECT_EQ(root.inner->childByTag(2)->name(), "onButton");

    EXPECT_THAT(owner->loaded, ElementsAre(1, 2, 3, 5, 6, 7, 8));
    EXPECT_THAT(root.inner->loaded, ElementsAre(4));
    EXPECT_THAT(root.loaded, ElementsAre(9));

    for (const float x : {100.f, 300.f, 500.f})
        tap({x, 100});
    EXPECT_THAT(root.inner->heard, ElementsAre("2:1", "2:32"));
    EXPECT_THAT(root.heard, ElementsAre("6:1", "7:32"));
    EXPECT_THAT(owner->heard, ElementsAre("6:32"));
}

TEST_F(LayoutReaderTest, StylesGiveDefaultsAndChildrenThatTakeParameters) {
    files::checkAgainstList(false); // The shared styles are replaced.
    test::writeFile("styles.xml", R"(
        <styles>
          <define name="tint" value="#123"/>
          <style name="face" color="{tint}">
            <sprite tag="1" if="icon" image="{icon}"/>
            <label tag="2" unless="icon" text="{text?}" font-size="{points}"/>
          </style>
          <style name="button" style="face" hue="red" image="{hue}" points="20" z="1"/>
          <style name="raised" z="100"/>
        </styles>)");
    const Node& root = *show(R"(
        <node>
          <style name="raised" z="2"/>
          <button tag="1" style="button" text="go" points="40"><node tag="3"/></button>
          <button tag="2" style="button raised" hue="green" icon="red" color="#fff"/>
        </node>)");

    const auto& first = *root.childByTag<Button>(1);
    EXPECT_EQ(first.color(), Color::hex(0x112233));
    EXPECT_EQ(first.background(ControlState::Normal), SpriteFrameCache::shared().find("red"));
    ASSERT_EQ(first.children().size(), 2u);
    EXPECT_EQ(first.children().back()->tag(), 3);
    EXPECT_EQ(first.childByTag<Label>(2)->string(), "go");
    EXPECT_EQ(first.childByTag<Label>(2)->fontSize(), 40);

    const auto& second = *root.childByTag<Button>(2);
    EXPECT_EQ(second.color(), kWhite);
    EXPECT_EQ(second.zOrder(), 2);
    EXPECT_EQ(second.background(ControlState::Normal), SpriteFrameCache::shared().find("green"));
    EXPECT_TRUE(second.childByTag<Sprite>(1) && !second.childByTag(2));
}

TEST_F(LayoutReaderTest, FindsBakedPicturesAndArmaturesWithoutHelp) {
    const Node& root = *show(R"(
        <node>
          <sprite tag="1" image="img/Common/icon_coin.png"/>
          <sprite tag="2" image="img/backdrop.jpg"/>
          <armature tag="3" file="armature/GameScene/duck" name="duck" play="duck"/>
        </node>)");
    EXPECT_TRUE(root.childByTag<Sprite>(1)->frame() && root.childByTag<Sprite>(2)->frame());
    EXPECT_TRUE(root.childByTag<Armature>(3)->animation().isPlaying());
}

TEST_F(LayoutReaderTest, FirstClassKeepsItsNameAndEachLoadIsANewTreeFromOneReading) {
    reader.registerClass<Layer>("Panel");
    const auto path = test::writeFile("twice.xml", R"(<node class="Panel"><label member="m_title"/></node>)");
    const Panel* first = &reader.load<Panel>("twice");
    std::filesystem::remove(path);
    const Panel* second = &reader.load<Panel>("twice");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->title, second->title);
}

// A screen would use the missing member as if it were there.
TEST_F(LayoutReaderTest, MemberOfTheWrongTypeOrOneNotSuppliedFailsTheLoad) {
    EXPECT_THAT((refusalOf<MissingAsset, Panel>(R"(<layer class="Panel"><node member="m_title"/></layer>)")),
                testing::HasSubstr("layout1.xml:1: the node is of the wrong type for member m_title"));
    test::writeFile("unbound.xml", R"(<layer class="Panel"/>)");
    EXPECT_THAT(refusalByName<MissingAsset>("unbound"),
                testing::HasSubstr("unbound.xml:1: no node is bound to member m_title"));
}

// A damaged file is missing as far as a screen goes; what our own classes cannot build is a fault of another kind.
TEST_F(LayoutReaderTest, FaultyFileIsRefusedWithItsLineAndLeavesTheOwnerAlone) {
    test::writeFile("circle.xml", R"(<node><include file="circle"/></node>)");
    const std::pair<const char*, const char*> faults[] = {
        {"<node", ""},
        {"<widget/>", "no element <widget>"},
        {R"(<node postion="1 2"/>)", R"("postion" means nothing on this <node>)"},
        {R"(<node at="top left"/>)", R"(at is "top left", not a number)"},
        {R"(<node color="#12345"/>)", "cannot read color"},
        {R"(<sprite image="img/none.png"/>)", R"(image="img/none.png": no picture)"},
        {R"(<sprite on-up="onButton"/>)", "this node has no on-up"},
        {R"(<node style="none"/>)", R"(no style "none")"},
        {R"(<node tag="{none}"/>)", R"(no parameter or definition "none")"},
        {R"(<style name="a" style="a"/><node style="a"/>)", R"(style "a" names itself)"},
        {R"(<style name="a" z="{z}"/><node style="a"/>)", "a style, parameter or file refers to itself"},
    };
    const auto owner = makeRef<Panel>();
    for (const auto& [element, message] : faults) {
        const std::string line = fmt::format("layout{}.xml:2: {}", fileCount + 1, message);
        EXPECT_THAT(refusalOf<MissingAsset>(fmt::format("<node><label member='m_title'/>\n{}</node>", element), owner),
                    testing::HasSubstr(line));
    }
    // The owner's member is there, but the root's is not.
    const std::string unbound = fmt::format("layout{}.xml:1: no node is bound to member m_title", fileCount + 1);
    EXPECT_THAT(refusalOf<MissingAsset>(R"(<layer class="Panel"><label member="owner.m_title"/></layer>)", owner),
                testing::HasSubstr(unbound));
    EXPECT_TRUE(!owner->title && owner->loaded.empty());

    EXPECT_THAT(refusalByName<MissingAsset>("absent"), testing::StartsWith("absent.xml is missing"));
    EXPECT_THAT(refusalByName<MissingAsset>("circle"), testing::StartsWith("circle.xml is missing or damaged"));

    EXPECT_THAT((refusalOf<MissingAsset, Panel>("<node/>")), testing::HasSubstr("1: its root is of another class"));

    // A fault in an included file is told with the include that placed it, which may be what is wrong: a file of
    // styles, or a layout that expects what this include does not give.
    test::writeFile("parts/Styles.xml", "<styles>\n<style name=\"plain\"/></styles>");
    test::writeFile("parts/Odd.xml", "<node>\n<node postion=\"1 2\"/></node>");
    for (const auto& [included, message] :
         {std::pair{"parts/Styles", "parts/Styles.xml:1: no element <styles>"},
          {"parts/Odd", R"(parts/Odd.xml:2: "postion" means nothing on this <node>)"}}) {
        const std::string placed =
            fmt::format("{}, in what the <include> at layout{}.xml:2 places", message, fileCount + 1);
        EXPECT_THAT(refusalOf<MissingAsset>(fmt::format("<node>\n<include file=\"{}\"/></node>", included)),
                    testing::AllOf(testing::StartsWith(fmt::format("{}.xml is missing or damaged", included)),
                                   testing::HasSubstr(placed)));
    }
}

// Well formed, but of no use to the game: the file is what the install holds, so it is refused as damaged, with its
// line, and no number that a node is given can overflow what is computed from it.
TEST_F(LayoutReaderTest, WhatTheGameCannotUseIsRefusedWithItsLine) {
    const std::pair<const char*, const char*> faults[] = {
        {R"(<node class="Nobody"/>)", R"(no class "Nobody" is registered)"},
        {R"(<sprite class="Panel"/>)", "the class is not of this element's kind"},
        {R"(<node at="2147483647 0"/>)", R"(at is "2147483647 0", outside)"},
        {R"(<node at="0 -1e30"/>)", R"(at is "0 -1e30", outside)"},
        {R"(<node size="-1 10"/>)", R"(size is "-1 10", outside 0 to 100000)"},
        {R"(<node size="2147483647"/>)", R"(size is "2147483647", outside)"},
        {R"(<node scale="2147483647"/>)", R"(scale is "2147483647", outside)"},
        {R"(<node rotate="-2147483647"/>)", R"(rotate is "-2147483647", outside)"},
        {R"(<node opacity="-1"/>)", R"(opacity is "-1", outside 0 to 255)"},
        {R"(<node opacity="2147483647"/>)", R"(opacity is "2147483647", outside)"},
        {R"(<node z="2147483648"/>)", R"(z is "2147483648", outside -2147483648 to 2147483647)"},
        {R"(<label font="fonts/number.ttf" font-size="2147483647"/>)", R"(font-size is "2147483647", outside)"},
        {R"(<label font="fonts/number.ttf" font-size="-1"/>)", R"(font-size is "-1", outside)"},
        {R"(<label font="fonts/number.ttf" wrap="-1"/>)", R"(wrap is "-1", outside)"},
        {R"(<slice image="red" insets="-1"/>)", "insets cannot be negative"},
        {R"(<button image="red" press-scale="2147483647"/>)", R"(press-scale is "2147483647", outside)"},
        {R"(<sprite image="red" fit="-1"/>)", R"(fit is "-1", outside)"},
        {R"(<node visible="1"/>)", R"(cannot read visible="1")"},
        {R"(<layer touch="yes"/>)", R"(cannot read touch="yes")"},
        {R"(<button image="red" enabled="True"/>)", R"(cannot read enabled="True")"},
    };
    for (const auto& [element, message] : faults) {
        const std::string line = fmt::format("layout{}.xml:2: {}", fileCount + 1, message);
        EXPECT_THAT(refusalOf<MissingAsset>(fmt::format("<node>\n{}</node>", element)), testing::HasSubstr(line));
    }
    // A style's class or number is at fault where the style is written; a class that no code could build is found
    // even in a style that the layout does not use.
    test::writeFile("shared.xml", "<styles>\n<style name=\"huge\" size=\"2147483647\"/>\n"
                                  "<style name=\"inset\" insets=\"-1\"/></styles>");
    test::writeFile("nobody.xml",
                    "<styles>\n<style name=\"plain\"/>\n<style name=\"nobody\" class=\"Nobody\"/></styles>");
    EXPECT_THAT(
        refusalOf<MissingAsset>("<node styles=\"nobody\" style=\"plain\"/>"),
        testing::HasSubstr(R"(nobody.xml is missing or damaged (nobody.xml:3: no class "Nobody" is registered)"));
    const std::string styled =
        fmt::format("shared.xml is missing or damaged (shared.xml:2: size is \"2147483647\", outside "
                    "-100000 to 100000, in the style of layout{}.xml:2)",
                    fileCount + 1);
    EXPECT_THAT(refusalOf<MissingAsset>("<node styles=\"shared\">\n<node style=\"huge\"/></node>"),
                testing::StartsWith(styled));
    EXPECT_THAT(refusalOf<MissingAsset>("<node styles=\"shared\">\n<slice image=\"red\" style=\"inset\"/></node>"),
                testing::StartsWith("shared.xml is missing or damaged (shared.xml:3: insets cannot be negative"));
    // The largest that may be given are used as they stand.
    const Node* root = show(R"(<node at="100000 -100000" size="100000" opacity="255" z="2147483647" tag="-1"/>)");
    EXPECT_EQ(root->position(), (Point{100'000, -100'000}));
    EXPECT_EQ(root->zOrder(), 2'147'483'647);
}

// A registered class that cannot be built from a sound file is our own code's fault, not the file's.
TEST_F(LayoutReaderTest, AClassThatFailsToInitialiseIsAFaultOfTheCode) {
    struct Failing : Node {
        static Failing* create() { return nullptr; }
    };
    reader.registerClass<Failing>("Failing");
    EXPECT_THAT(refusalOf<LayoutFault>(R"(<node class="Failing"/>)"),
                testing::HasSubstr(R"(1: class "Failing" failed to initialise)"));
}

TEST_F(LayoutReaderTest, AMissingFileThatALayoutNamesIsTheOneRefused) {
    struct Fault {
        const char* element;
        const char* refusal;
        const char* logged; // By the read that did not find the file, if it logs.
    };
    const Fault faults[] = {
        {R"(<sprite image="img/none/a.png"/>)", "img/none/a.png is missing", ""},
        {R"(<node sheets="img/none.plist"/>)", "img/none.plist is missing", ""},
        {R"(<label font="fonts/none.fnt"/>)", "fonts/none.fnt is missing", ""},
        {R"(<label font="fonts/none.ttf"/>)", "fonts/none.ttf is missing", ""},
        {R"(<particles file="img/none.plist"/>)", "img/none.plist is missing", ""},
        {R"(<armature file="armature/none" name="a"/>)", "armature/none.plist is missing", ""},
    };
    for (const auto& [element, refusal, logged] : faults) {
        if (*logged)
            test::expectError(logged);
        // With the line of the layout that names it.
        const std::string line = fmt::format("layout{}.xml:1: ", fileCount + 1);
        EXPECT_THAT(refusalOf<MissingAsset>(element),
                    testing::AllOf(testing::StartsWith(refusal), testing::HasSubstr(line)))
            << element;
    }
}

// An armature that a layout cannot have is refused under the name of the armature's own file, and of the layout only
// when the fault is in the layout itself.
TEST_F(LayoutReaderTest, AnArmatureThatCannotBeLoadedNamesItsOwnFile) {
    const std::string rig = R"(<armatures><armature name="hero" box="0 0 20 20">
  <bone name="body" parent="-1" display="0"><display frame="rigs/hero/body.png"/></bone>
</armature></armatures>)";
    const std::string sheet = R"(<plist><dict><key>texture</key><string>BASE.png</string><key>frames</key><dict>
  <key>rigs/hero/body.png</key><dict><key>rect</key><string>{{0,0},{20,20}}</string><key>offset</key>
  <string>{0,0}</string><key>size</key><string>{20,20}</string></dict></dict></dict></plist>)";
    for (const std::string base : {"hero", "cut", "bare"}) {
        test::writeFile("rigs/" + base + ".xml", base == "cut" ? rig.substr(0, rig.size() / 2) : rig);
        test::writeFile("rigs/" + base + ".plist", std::string(sheet).replace(sheet.find("BASE"), 4, base));
        if (base != "bare")
            Image(20, 20, test::kRed).save(test::scratchFolder() / "rigs" / (base + ".png"));
    }
    const std::pair<const char*, const char*> cases[] = {
        {R"(<armature file="rigs/hero" name="hero"/>)", "it loads"},
        {R"(<armature file="rigs/none" name="hero"/>)", "rigs/none.plist"},
        {R"(<armature file="rigs/cut" name="hero"/>)", "rigs/cut.xml"},
        {R"(<armature file="rigs/bare" name="hero"/>)", "rigs/bare.png"},
        {R"(<armature file="rigs/hero" name="villain"/>)", "rigs/hero.xml"},
        {R"(<node><armature name="villain"/></node>)", "layout"}, // Without a file, the name is the layout's fault.
    };
    for (const auto& [element, refused] : cases) {
        const std::string name = fmt::format("layout{}", ++fileCount);
        test::writeFile(name + ".xml", element);
        std::string named = "it loads";
        try {
            reader.load(name);
        } catch (const MissingAsset& missing) {
            named = missing.file();
        }
        EXPECT_EQ(named, std::string_view(refused) == "layout" ? name + ".xml" : refused) << element;
    }
}

// So that a damaged install's log names the file that is missing, not only the name that was looked for in it.
TEST_F(LayoutReaderTest, AMissingPictureOrStyleNamesTheFileThatShouldHoldIt) {
    std::filesystem::remove(test::scratchFolder() / "styles.xml");
    const std::pair<const char*, const char*> faults[] = {
        {R"(<sprite image="img/none/a.png"/>)",
         R"(image="img/none/a.png": no picture, as a file or in img/none.plist)"},
        {R"(<node style="none"/>)", R"(no style "none", and there is no styles.xml)"},
    };
    for (const auto& [element, message] : faults) {
        const std::string line = fmt::format("layout{}.xml:1: {}", fileCount + 1, message);
        EXPECT_THAT(refusalOf<MissingAsset>(element), testing::HasSubstr(line));
    }
}

// A handler that tells its senders apart by their tags, and a scene that owns the file.
struct Switchboard : Layer, LayoutBindable {
    void bind(LayoutBinder& layout) override {
        layout.handler("onPick", this, &Switchboard::onPick, {1, 2});
        layout.handler("onClose", this, &Switchboard::onClose);
    }
    void onPick(Node* sender) { picked.push_back(sender->tag()); }
    void onClose() { picked.push_back(0); }

    std::vector<int> picked;
};

struct Board : Object, LayoutBindable {
    void bind(LayoutBinder& layout) override {
        layout.member("m_board", board);
        layout.handler("onShare", this, &Board::onShare); // Another file of the owner's holds it.
        layout.handler("onTab", this, &Board::onTab, {5});
    }
    void onShare() {}
    void onTab() {}

    Node* board = nullptr;
};

// A tap that the screen would ignore, or a part that it would miss, would be a dead end: the file is refused with the
// line at fault, and the owner is given nothing.
TEST_F(LayoutReaderTest, ABindingThatTheScreenCannotUseIsRefusedWithItsLine) {
    reader.registerClass<Switchboard>("Switchboard");
    const auto file = [](std::string_view pick, std::string_view close, std::string_view board) {
        return fmt::format(
            "<layer class=\"Switchboard\">\n<button image=\"red\" tag=\"1\" on-up=\"onPick\"/>\n"
            "<button image=\"red\" at=\"100 0\" {}/>\n<button image=\"red\" at=\"300 0\" {}/>\n<node {}/>\n"
            "<item image=\"red\" tag=\"5\" on-up=\"onTab\"/></layer>",
            pick, close, board);
    };
    const std::string sound = file(R"(tag="2" on-up="onPick")", R"(on-up="onClose")", R"(member="m_board")");
    const std::pair<std::string, const char*> faults[] = {
        {file(R"(tag="3" on-up="onPick")", R"(on-up="onClose")", R"(member="m_board")"),
         ":3: onPick knows no tag 3, only 1, 2"},
        {file(R"(on-up="onPick")", R"(on-up="onClose")", R"(member="m_board")"),
         ":3: onPick knows no tag -1, only 1, 2"},
        {file(R"(tag="2")", R"(on-up="onClose")", R"(member="m_board")"),
         ":1: no node tagged 2 is bound to handler onPick"},
        {file(R"(tag="2" on-up="onPick")", "", R"(member="m_board")"), ":1: no node is bound to handler onClose"},
        {file(R"(tag="2" on-up="onPick")", R"(on-up="onClose")", ""), ":1: no node is bound to member m_board"}};
    const auto owner = makeRef<Board>();
    for (const auto& [xml, refusal] : faults) {
        const std::string refused = refusalOf<MissingAsset>(xml, owner);
        EXPECT_THAT(refused, testing::HasSubstr(fmt::format("layout{}.xml{}", fileCount, refusal))) << xml;
        EXPECT_EQ(owner->board, nullptr);
    }

    // The owner's handler that this file lacks is left for its other files; its tags are checked all the same.
    EXPECT_THAT(refusalOf<MissingAsset>(
                    R"(<node><node member="m_board"/><item image="red" tag="6" on-up="onTab"/></node>)", owner),
                testing::HasSubstr("1: onTab knows no tag 6, only 5"));
    auto& root = *show<Switchboard>(sound, owner);
    EXPECT_NE(owner->board, nullptr);
    for (const float x : {0.f, 100.f, 300.f})
        tap({x, 0});
    EXPECT_THAT(root.picked, ElementsAre(1, 2, 0));
}

// Each number of a layout is read as every reader of our files reads one, and refused in the same words, with its line
// and attribute: a whole one, a number, and each term of a place.
TEST_F(LayoutReaderTest, ANumberIsRefusedInTheWordsOfEveryReader) {
    struct Fault {
        const char* attribute;
        const char* value;
        const char* words;
    };
    const Fault faults[] = {
        {"z", "1.5", "not a whole number"},
        {"z", "nan", "not a finite number"},
        {"tag", "-2147483649", "outside -2147483648 to 2147483647"},
        {"opacity", "0x10", "not a number"},
        {"rotate", "1e999", "not a finite number"},
        {"rotate", "-inf", "not a finite number"},
        {"rotate", "10deg", "not a number"},
        {"scale", "1 nan", "not a finite number"},
        {"at", "left+1e999 10%", "not a finite number"},
        {"at", "left+10px 10%", "not a number"},
        {"at", "50% 1e39%", "outside -100000 to 100000"},
    };
    for (const auto& [attribute, value, words] : faults) {
        const std::string refused =
            refusalOf<MissingAsset>(fmt::format("<node>\n<node {}=\"{}\"/></node>", attribute, value));
        EXPECT_THAT(refused, testing::HasSubstr(
                                 fmt::format("layout{}.xml:2: {} is \"{}\", {}", fileCount, attribute, value, words)))
            << attribute << "=" << value;
    }
}

// No node may be scaled so near 0 that it could be drawn but never touched.
TEST_F(LayoutReaderTest, AScaleThatCannotBeUndoneOrAButtonThatNoTapFindsIsRefused) {
    const std::pair<const char*, const char*> faults[] = {
        {R"(<node scale="0"/>)", R"(scale="0" scales to nothing)"},
        {R"(<node scale="1 0"/>)", R"(scale="1 0" scales to nothing)"},
        {R"(<node scale="-1e-9"/>)", R"(scale="-1e-9" scales to nothing)"},
        {R"(<node scale="nan"/>)", R"(scale is "nan", not a finite number)"},
        {R"(<sprite image="red" fit="0 0"/>)", R"(fit="0 0" scales to nothing)"},
        {R"(<sprite image="red" cover="0 0.0000001"/>)", R"(cover="0 0.0000001" scales to nothing)"},
        {R"(<button image="red" press-scale="0"/>)", R"(press-scale is "0", outside 1e-05 to 4)"},
        {R"(<button image="red" size="0 72"/>)", R"(size="0 72" is narrower than a point, for a button)"},
        {R"(<button image="red" size="210 0.5"/>)", R"(size="210 0.5" is narrower than a point, for a button)"},
    };
    for (const auto& [element, refusal] : faults) {
        const std::string refused = refusalOf<MissingAsset>(fmt::format("<node>\n{}</node>", element));
        EXPECT_THAT(refused, testing::HasSubstr(fmt::format("layout{}.xml:2: {}", fileCount, refusal)));
    }
    const Node& flipped = *show(R"(<node scale="-1 0.5"/>)");
    EXPECT_EQ(flipped.scaleX(), -1);
    EXPECT_EQ(flipped.scaleY(), 0.5f);
}

// A button is found by a tap within its size, which its picture gives unless the layout gives one.
TEST_F(LayoutReaderTest, AButtonWithoutAPictureOrASizeOfItsOwnIsRefused) {
    struct Pictured : Button {
        bool init() {
            setBackground(ControlState::Normal, SpriteFrameCache::shared().find("red"));
            return true;
        }
    };
    reader.registerClass<Pictured>("Pictured");
    const std::pair<const char*, const char*> cases[] = {
        {R"(<button/>)", "2: this button shows no picture and is given no size: no tap finds it"},
        {R"(<button pressed="red"><label text="go"/></button>)", "2: this button shows no picture"},
        {R"(<menu><item/></menu>)", "2: this button shows no picture and is given no size: no tap finds it"},
        {R"(<menu><item image="red" size="40 0"/></menu>)", R"(2: size="40 0" is narrower than a point, for a button)"},
        {R"(<button image="red"/>)", "it loads"},
        {R"(<button size="120 40"><label text="go"/></button>)", "it loads"},
        {R"(<menu><item image="red"/></menu>)", "it loads"},
        {R"(<button class="Pictured"/>)", "it loads"}, // Its class gives it a picture of its own.
    };
    for (const auto& [element, refusal] : cases) {
        const std::string refused = refusalOf<MissingAsset>(fmt::format("<layer>\n{}</layer>", element));
        EXPECT_THAT(refused, testing::HasSubstr(refusal == std::string_view("it loads")
                                                    ? refusal
                                                    : fmt::format("layout{}.xml:{}", fileCount, refusal)))
            << element;
    }
}

// The window of these tests is 960 x 640 points. A button whose middle no screen shows is a dead end; a piece that the
// code places (a root that the file gives no place) is looked at in the middle of the screen.
TEST_F(LayoutReaderTest, AButtonWhoseMiddleIsOffTheScreenIsRefusedUnlessItScrolls) {
    struct Scroller : ScrollView {};
    struct Cell : TableCell {};
    struct Clickable : Sprite, Tappable {};
    reader.registerClass<Scroller>("Scroller");
    reader.registerClass<Cell>("Cell");
    reader.registerClass<Clickable>("Clickable");
    test::writeFile("parts/Ok.xml", "<layer size=\"200 100\">\n<button image=\"red\" at=\"center\"/>\n</layer>");
    test::writeFile("parts/Off.xml",
                    "<layer size=\"200 100\">\n<button image=\"red\" at=\"center+600 center\"/>\n</layer>");
    test::writeFile("parts/Button.xml", R"(<button image="red"/>)");
    const std::pair<const char*, const char*> cases[] = {
        // A dialog far taller than any screen puts its buttons below it.
        {R"(<layer><slice image="red" size="520 99999" at="center" anchor="center">
<button image="red" at="center 80"/></slice></layer>)",
         "layout{0}.xml:2: this button lies from 430,-49624.5 to 530,-49574.5, with its middle off a screen of 960 x "
         "640 points: no player can tap it"},
        {R"(<layer>
<button image="red" size="40 40" at="right+21 center"/></layer>)",
         "layout{0}.xml:2: this button lies from 961,300 to 1001,340"},
        {R"(<layer at="0 -100">
<button image="red" size="40 40" at="center 60"/></layer>)",
         "layout{0}.xml:2: this button lies from 460,-60 to 500,-20"},
        // A piece that the code places, far larger than a screen.
        {R"(<layer size="200 99999" anchor="center">
<button image="red" size="40 40" at="center 20"/></layer>)",
         "layout{0}.xml:2: this button lies from 460,-49679.5 to 500,-49639.5"},
        // An included file that shows its button on its own is put off the screen by the <include>; one that does
        // not is at fault itself, as the file that includes it places it.
        {R"(<layer><include file="parts/Ok" at="-200 0"/></layer>)",
         "layout{0}.xml is missing or damaged (layout{0}.xml:1: this puts the button of parts/Ok.xml:2 where it lies "
         "from -150,25 to -50,75, with its middle off"},
        {R"(<layer><include file="parts/Off" at="center"/></layer>)",
         "parts/Off.xml is missing or damaged (parts/Off.xml:2: this button lies from 1130,345 to 1230,395, with its "
         "middle off a screen of 960 x 640 points as layout{0}.xml places it"},
        {R"(<layer><include file="parts/Button" at="center -100"/></layer>)",
         "layout{0}.xml:1: this puts the button of parts/Button.xml:1 where it lies from 430,-125 to 530,-75"},
        {R"(<layer><menu><item image="red" at="center -30"/></menu></layer>)",
         "layout{0}.xml:1: this button lies from 430,-55 to 530,-5"},
        // A tappable node of the game's own.
        {R"(<layer><sprite class="Clickable" image="red" at="center top+30"/></layer>)",
         "layout{0}.xml:1: this button lies from 430,645 to 530,695"},
        {R"(<layer><sprite class="Clickable" image="red" at="center top"/></layer>)", "it loads"},
        {R"(<layer><sprite image="red" at="center top+30"/></layer>)", "it loads"},
        // Half of it is on the screen, its middle on the edge.
        {R"(<layer><button image="red" size="40 40" at="right center"/></layer>)", "it loads"},
        {R"(<layer size="200 56" anchor="center"><button image="red" size="40 40" at="right center"/></layer>)",
         "it loads"},
        {R"(<layer><include file="parts/Ok" at="right-100 top-50"/></layer>)", "it loads"},
        {R"(<layer><layer class="Scroller" size="300 300"><button image="red" at="5000 3000"/></layer></layer>)",
         "it loads"},
        {R"(<node class="Cell" size="890 99999"><button image="red" at="center 20"/></node>)", "it loads"},
    };
    for (const auto& [xml, refusal] : cases) {
        const std::string refused = refusalOf<MissingAsset>(xml);
        EXPECT_THAT(refused, testing::HasSubstr(fmt::format(fmt::runtime(refusal), fileCount))) << xml;
    }
}

// A file that is put into itself, or a style that is built on itself, would be followed until the stack ran out: it is
// refused as a loop, with the line that closes it.
TEST_F(LayoutReaderTest, AnIncludeOrAStyleThatLeadsBackToItselfIsRefusedWhereItClosesTheLoop) {
    files::checkAgainstList(false); // The shared styles are replaced.
    test::writeFile("styles.xml", "<styles>\n<style name=\"framed\">\n<include file=\"loop/Framed\"/>\n</style>"
                                  "\n<style name=\"plain\"/></styles>");
    test::writeFile("loop/Self.xml", "<layer>\n<node/>\n<include file=\"loop/Self\"/></layer>");
    test::writeFile("loop/There.xml", "<layer>\n<include file=\"loop/Back\"/></layer>");
    test::writeFile("loop/Back.xml", "<node>\n<node>\n<include file=\"loop/There\"/></node></node>");
    test::writeFile("loop/Framed.xml", "<layer>\n<node style=\"framed\"/></layer>");
    test::writeFile("loop/Styles.xml", "<node>\n<style name=\"a\" style=\"b\"/>\n<style name=\"b\" style=\"a\"/>"
                                       "\n<node style=\"plain a\"/></node>");
    test::writeFile("loop/Nested.xml", "<node>\n<style name=\"row\">\n<node style=\"row\"/>\n</style>\n"
                                       "<node style=\"row\"/></node>");
    // The same file and style used side by side, and one within another, close no loop.
    test::writeFile("loop/Twice.xml", "<layer><include file=\"loop/Leaf\"/><include file=\"loop/Leaf\">"
                                      "<include file=\"loop/Leaf\"/></include><node style=\"plain\"/>"
                                      "<node style=\"plain\"><node style=\"plain\"/></node></layer>");
    test::writeFile("loop/Leaf.xml", "<node style=\"plain\"/>");
    const std::pair<const char*, const char*> cases[] = {
        {"loop/Self", "loop/Self.xml is missing or damaged (it names itself, at loop/Self.xml:3)"},
        {"loop/There", "loop/There.xml is missing or damaged (it leads back to itself: loop/Back.xml names it again, "
                       "at loop/Back.xml:3)"},
        {"loop/Framed", "loop/Framed.xml is missing or damaged (it leads back to itself: styles.xml names it again, at "
                        "styles.xml:3)"},
        {"loop/Styles", "loop/Styles.xml is missing or damaged (loop/Styles.xml:3: style \"a\", written at "
                        "loop/Styles.xml:2, leads back to itself here)"},
        {"loop/Nested", "loop/Nested.xml is missing or damaged (loop/Nested.xml:3: style \"row\", written at "
                        "loop/Nested.xml:2, leads back to itself here)"},
        {"loop/Twice", "it loads"},
    };
    for (const auto& [name, refusal] : cases)
        EXPECT_EQ(refusalByName<MissingAsset>(name), refusal);
    // Once refused, a file is read again as anew: nothing of the loop is held.
    EXPECT_EQ(refusalByName<MissingAsset>("loop/Twice"), "it loads");
}

// What an <include> gives the included root, a file that it names, a style's font and a parameter are each at fault
// where they are written, and the refusal names that place along with the file that is missing.
TEST_F(LayoutReaderTest, AReferenceIsRefusedWithTheLineThatHoldsIt) {
    test::writeFile("parts/Plain.xml", "<layer>\n<node/>\n</layer>");
    test::writeFile("parts/Sized.xml", "<layer>\n<node size=\"{width} 10\"/>\n</layer>");
    test::writeFile("fonted.xml", "<styles>\n<style name=\"big\" font=\"fonts/none.ttf\"/>\n"
                                  "<style name=\"digits\" font=\"fonts/none.fnt\"/>\n"
                                  "<style name=\"bar\">\n<node size=\"{width} 10\"/>\n</style></styles>");
    const std::pair<const char*, const char*> faults[] = {
        {R"(<include file="parts/Plain" scale="0"/>)",
         R"(layout{0}.xml is missing or damaged (layout{0}.xml:3: scale="0" scales to nothing: no factor may be nearer 0 than 1e-05, for the root of parts/Plain.xml))"},
        {R"(<include file="parts/Plain" sheets="img/none.plist"/>)",
         R"(img/none.plist is missing or damaged (layout{0}.xml:3: sheets="img/none.plist", for the root of parts/Plain.xml)"},
        {R"(<include file="parts/None"/>)",
         R"(parts/None.xml is missing or damaged (layout{0}.xml:3: file="parts/None" names no layout))"},
        {R"(<label style="big" text="x"/>)",
         R"(fonts/none.ttf is missing or damaged (fonted.xml:2: font="fonts/none.ttf", in the style of layout{0}.xml:3)"},
        {R"(<sprite image="img/none.png"/>)",
         R"(img/none.png is missing or damaged (layout{0}.xml:3: image="img/none.png": no picture, as a file or in img.plist))"},
        {R"(<label style="digits" text="1"/>)",
         R"(fonts/none.fnt is missing or damaged (fonted.xml:3: font="fonts/none.fnt", in the style of layout{0}.xml:3: )"},
        // A parameter is at fault where it is given, not in the style or file that uses it.
        {R"(<node style="bar" width="-1"/>)",
         R"(layout{0}.xml is missing or damaged (layout{0}.xml:3: size is "-1 10", outside 0 to 100000, as width gives it at fonted.xml:5))"},
        {R"(<include file="parts/Sized" width="-1"/>)",
         R"(layout{0}.xml is missing or damaged (layout{0}.xml:3: size is "-1 10", outside 0 to 100000, as width gives it at parts/Sized.xml:2))"},
    };
    for (const auto& [element, refusal] : faults) {
        const std::string xml = fmt::format("<node styles=\"fonted\">\n\n{}</node>", element);
        const std::string refused = refusalOf<MissingAsset>(xml);
        EXPECT_THAT(refused, testing::StartsWith(fmt::format(fmt::runtime(refusal), fileCount))) << element;
    }
}

TEST_F(LayoutReaderTest, PreviewShowsAnUnknownClassAsItsKind) {
    reader.setUnknownClassesAllowed(true);
    EXPECT_NE(show<Sprite>(R"(<sprite class="Nobody" image="red"/>)"), nullptr);
}

} // namespace
} // namespace engine
