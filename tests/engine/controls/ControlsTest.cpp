/*
 * Touches buttons, menus, a gauge and an edit box at scene positions and checks the events they
 * raise and the pixels they draw. Solid colours stand for the states, so one pixel tells which
 * picture is shown. The edit box gets its text from the shared TextInput, which the tests drive as
 * a keyboard would, and the fixture records what the box returns and the area reported to the
 * focus listener.
 */
#include "engine/controls/Button.h"
#include "engine/controls/DialGauge.h"
#include "engine/controls/EditBox.h"
#include "engine/controls/Menu.h"
#include "engine/controls/TextInput.h"
#include "support/Pictures.h"
#include "support/ScreenTest.h"

namespace engine {
namespace {

using test::kBlue, test::kGreen, test::kRed, test::Near, test::solidFrame;
using testing::ElementsAre;

constexpr Point kOn{200, 200};
constexpr Point kOff{600, 500};

struct ButtonTest : test::ScreenTest {
    ButtonTest() {
        button.setBackground(ControlState::Normal, solidFrame(kRed));
        button.setPosition(kOn);
        // One handler serves both events and records their numbers: 1 for TouchDown, 32 for
        // TouchUpInside.
        button.addHandler(ControlEvent::TouchDown | ControlEvent::TouchUpInside,
                          [this](Node*, ControlEvent event) { events.push_back(static_cast<int>(event)); });
    }

    Button& button = add<Button>();
    std::vector<int> events;
};

TEST_F(ButtonTest, ClicksOnlyWhenTheFingerLiftsInsideAndOnceForTwoFingers) {
    tap(kOn);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre(1, 32));
    drag(kOn, kOff);
    drag(kOff, kOn);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre(1));

    // Each finger raises its own TouchDown, but lifting the first raises nothing while the second
    // still holds the button; the click comes with the last.
    down(kOn), down(kOn, 1), up(kOn), up(kOn, 1);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre(1, 1, 32));
    down(kOn), button.setEnabled(false), up(kOn);
    EXPECT_THAT(events, ElementsAre(1));
}

TEST_F(ButtonTest, DisabledOrHiddenButtonLetsTheTouchPass) {
    auto& parent = add<Node>();
    auto& cover = *make<Button>();
    cover.setContentSize({100, 100});
    cover.setPosition(kOn);
    parent.addChild(&cover);
    tap(kOn);
    EXPECT_TRUE(events.empty());

    // The cover lies on top and took the first tap. Disabled, or inside a hidden parent, it lets
    // the tap reach the button below.
    cover.setEnabled(false);
    tap(kOn);
    cover.setEnabled(true);
    parent.setVisible(false);
    tap(kOn);
    EXPECT_THAT(events, ElementsAre(1, 32, 1, 32));
}

TEST_F(ButtonTest, ShowsItsStateAndShrinksWithoutLosingItsEdge) {
    button.setBackground(ControlState::Highlighted, solidFrame(kGreen));
    // Setting a null picture leaves the one already there, as the green below shows.
    button.setBackground(ControlState::Highlighted, nullptr);
    const Point edge = kOn + Point{49, 0};
    down(edge);
    wait(0.2f);
    EXPECT_THAT(pixel(kOn), Near(kGreen));
    // The pressed button is drawn smaller and no longer covers this point, but the touch area
    // keeps its size: lifting here still counts as a click.
    EXPECT_THAT(pixel(edge), Near(kBlack));
    up(edge);
    wait(0.2f);
    EXPECT_THAT(pixel(edge), Near(kRed));
    EXPECT_THAT(events, ElementsAre(1, 32));

    button.setEnabled(false);
    // Without a picture for the disabled state the normal one is drawn darker; with one, that is
    // shown as it is.
    EXPECT_LT(pixel(kOn).r, 200);
    button.setBackground(ControlState::Disabled, solidFrame(kBlue));
    EXPECT_THAT(pixel(kOn), Near(kBlue));
}

TEST_F(ButtonTest, HandlerMayRemoveTheButtonAndAddHandlers) {
    frames();
    int laterCalls = 0;
    button.addHandler(ControlEvent::TouchUpInside, [&](Node* sender, ControlEvent) {
        sender->removeFromParent();
        // The list of handlers grows while it is being walked, after the button has left the
        // scene. The handler added before the tap still runs once, and the eight new ones, worth
        // 100 each, do not run for this event.
        for (int count = 0; count < 8; ++count)
            button.addHandler(ControlEvent::TouchUpInside, [&](Node*, ControlEvent) { laterCalls += 100; });
    });
    button.addHandler(ControlEvent::TouchUpInside, [&](Node*, ControlEvent) { ++laterCalls; });
    tap(kOn);
    tap(kOn);
    EXPECT_EQ(laterCalls, 1);
}

using ControlsTest = test::ScreenTest;

TEST_F(ControlsTest, MenuActivatesTheItemUnderTheLiftedFingerAndKeepsItsSelection) {
    auto& menu = add<Menu>();
    menu.setPosition(kOn);
    std::array<ImageMenuItem*, 3> items{};
    for (auto& item : items) {
        item = make<ImageMenuItem>();
        item->setNormalImage(solidFrame(kRed));
        item->setSelectedImage(solidFrame(kGreen));
        item->setDisabledImage(solidFrame(kBlue));
        item->setHandler([item](Node*, ControlEvent) { item->setSelected(true); });
        menu.addChild(item);
    }
    menu.alignVertically(10);
    items[2]->setEnabled(false);
    const Point top = kOn + Point{0, 60}, bottom = kOn - Point{0, 60};

    // The finger goes down on the top item and lifts on the middle one, which is the one
    // activated. The next drag ends outside and must not undo its selection.
    drag(top, kOn);
    drag(kOn, kOff);
    tap(bottom);
    EXPECT_THAT(pixel(top), Near(kRed));
    EXPECT_THAT(pixel(kOn), Near(kGreen));
    EXPECT_THAT(pixel(bottom), Near(kBlue));
    EXPECT_FALSE(items[2]->isSelected());
}

TEST_F(ControlsTest, NineSliceKeepsItsBordersAndTheMarginThatTheSheetTrimmed) {
    Image picture(20, 20, kRed);
    picture.paste(6, 4, Image(10, 8, kGreen));
    Texture& texture = *Texture::fromImage(picture);
    // Without smoothing the borders stay sharp, so a probe one point beside an edge reads a pure
    // colour.
    texture.setSampling({.smooth = false});
    // The sheet trimmed 5 empty columns from the left of a picture 25 wide. The middle part is
    // given in untrimmed coordinates: it starts at 5 + 6 = 11 and ends at 21, which leaves a right
    // border of 4. Stretched to 200, green runs from 11 to 196.
    SpriteFrameCache::shared().add("box", make<SpriteFrame>(texture, Rect{{}, {20, 20}}, Point{5, 0}, Size{25, 20}));

    NineSlice& slice = *NineSlice::fromFrame("box", {{11, 4}, {10, 8}});
    scene().addChild(&slice);
    slice.setAnchor({});
    slice.setContentSize({200, 100});
    const std::pair<Point, Color> probes[] = {{{4, 50}, kBlack},  {{5, 50}, kRed},     {{10, 50}, kRed},
                                              {{11, 50}, kGreen}, {{195, 50}, kGreen}, {{196, 50}, kRed},
                                              {{100, 7}, kRed},   {{100, 8}, kGreen},  {{100, 95}, kGreen},
                                              {{100, 96}, kRed},  {{100, 100}, kBlack}};
    for (const auto& [point, color] : probes)
        EXPECT_THAT(pixel(point), Near(color)) << point.x << ", " << point.y;
}

TEST_F(ControlsTest, MirroredGaugeFillsAnticlockwiseAndItsKnobFollows) {
    auto& gauge = add<DialGauge>(*Sprite::fromFrame(*solidFrame(kRed, 100, 100)),
                                 *make<RadialProgress>(solidFrame(kGreen, 100, 100)), *make<Sprite>());
    gauge.setPosition(kOn);
    gauge.setValue(0.25f);
    EXPECT_THAT(pixel(kOn + Point{20, 20}), Near(kGreen));

    gauge.setMirrored(true);
    EXPECT_THAT(pixel(kOn + Point{20, 20}), Near(kRed));
    EXPECT_THAT(pixel(kOn + Point{-20, 20}), Near(kGreen));
    // The knob points up at zero. A quarter turn anticlockwise takes its point {0, 10} to the
    // left.
    EXPECT_THAT(gauge.knob().convertToWorld({0, 10}), Near(kOn + Point{-10, 0}));
}

struct EditBoxTest : test::ScreenTest {
    EditBoxTest() {
        box.setPosition(kOn);
        box.setReturnHandler([this](EditBox& sender) { returned.push_back(sender.text()); });
        input.setFocusListener([this](std::optional<Rect> area) { keyboardArea = area; });
    }
    // TextInput outlives the test, so a listener left behind would write to a fixture that is
    // gone.
    ~EditBoxTest() override { input.setFocusListener({}); }

    EditBox& box = add<EditBox>(Size{200, 50}, NineSlice::fromFrame(*solidFrame(kBlue)));
    TextInput& input = TextInput::shared();
    std::vector<std::string> returned;
    std::optional<Rect> keyboardArea;
};

TEST_F(EditBoxTest, TypesChineseThroughAnInputMethodUpToItsLimit) {
    // The limit counts characters and not bytes: the four kept below take 10 bytes in UTF-8.
    box.setMaxLength(4);
    input.insert("unheard");
    tap(kOn);
    EXPECT_EQ(keyboardArea, box.worldBounds());

    input.insert("a\n");
    // While a composition is pending, the delete and the submit do not touch the text already
    // entered and do not end the input.
    input.compose("zao");
    input.deleteBackward();
    input.submit();
    EXPECT_EQ(box.text(), "a");

    input.insert("澡堂老板");
    EXPECT_EQ(box.text(), "a澡堂老");
    input.deleteBackward();
    input.submit();
    EXPECT_THAT(returned, ElementsAre("a澡堂"));
    EXPECT_FALSE(keyboardArea);
}

TEST_F(EditBoxTest, LongTextStaysInsideTheBoxAndEndsAtABlinkingCaret) {
    box.setFontColor(kRed);
    box.focus();
    input.insert("████████████████████████ ");
    // The trailing space parts the caret from the red blocks, so red here can only be the caret.
    const Point caret = kOn + Point{89, 0};
    EXPECT_THAT(pixel(caret), Near(kRed));
    EXPECT_THAT(pixel(kOn - Point{95, 0}), Near(kBlue));
    wait(0.6f);
    EXPECT_THAT(pixel(caret), Near(kBlue));
}

TEST_F(EditBoxTest, HiddenBoxShowsWhileFocusedAndATouchElsewhereEndsThatWithoutAReturn) {
    box.setVisible(false);
    tap(kOn);
    EXPECT_FALSE(box.hasFocus());
    box.focus();
    EXPECT_TRUE(box.isVisible());
    // This ends the focus, hides the box again as it was before, and does not call the return
    // handler.
    tap(kOff);
    EXPECT_FALSE(box.hasFocus() || box.isVisible());
    EXPECT_TRUE(returned.empty());
}

TEST_F(EditBoxTest, FocusSurvivesAMoveButNotLeavingTheScene) {
    box.focus();
    // Moving the box to another parent takes it out of the scene only for a moment, and the focus
    // has to last through that.
    add<Node>().addChild(&box);
    frames(2);
    EXPECT_TRUE(input.isActive());

    box.removeFromParent();
    frames(2);
    EXPECT_FALSE(input.isActive() || keyboardArea);
}

} // namespace
} // namespace engine
