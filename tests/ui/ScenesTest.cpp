/*
 * Tests how scenes change, and what tips, pop-ups, cross-thread messages and a stay in the
 * background do to them. PanelScene gives each change something to slide and tap, and SlideScene
 * tries one kind of node at one edge. The fixture opens a PanelScene above the launched root, so
 * every test begins with two scenes. A change that is requested runs on until settle(), and
 * several tests look at the state in between.
 */
#include "engine/core/Clock.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "korvlib/text/StringHelper.h"
#include "player/GlobalData.h"
#include "support_game/Scenario.h"
#include "ui/popups/PopUpLayers.h"
#include "ui/popups/ToolTipLayer.h"
#include "ui/scenes/GlobalEventAdapter.h"
#include "ui/touch/Clickables.h"

#include <thread>

namespace {

using namespace Controller;
using namespace engine;
using test::Near;

// Has one tappable panel that slides in from the left, and data that comes when the test says.
class PanelScene : public SceneBase {
public:
    explicit PanelScene(bool waitsForData = false) : m_waitsForData(waitsForData) {}

    std::string_view getName() const override { return "PanelScene"; }

    using SceneBase::raiseInitDataDoneEvent;
    using SceneBase::raisePrepareFailedEvent;
    using SceneBase::setConflictId;

    UI::ClickedSprite* panel = make<UI::ClickedSprite>();
    int taps = 0;

private:
    void initData() override {
        // When this is skipped the scene stays unready until the test raises the done or the
        // failed event itself.
        if (!m_waitsForData)
            raiseInitDataDoneEvent();
    }

    void initUI() override {
        panel->setContentSize({200, 100});
        panel->setPosition({150, 80});
        panel->clickedEvent.connect(this, [this] { ++taps; });
        addChild(panel);
        raiseInitUIDoneEvent();
    }

    // Being listed here is what makes the panel slide over the left edge.
    void initLeftNodes(Nodes& nodes) override { nodes.push_back(panel); }

    bool m_waitsForData;
};

enum class Side { Left, Right, Top, Bottom };
// The kinds differ in how a position relates to the box on screen: by anchor, by corner, with a
// scale, or through a parent's own offset and scale.
enum class Kind { Sprite, Layer, PlacedByCorner, Scaled, InMovedScaledParent };

// One node of a kind that slides over one edge.
class SlideScene : public SceneBase {
public:
    SlideScene(Kind kind, Side side) : m_kind(kind), m_side(side) {}

    std::string_view getName() const override { return "SlideScene"; }

    // Held by reference count, so the bounds can still be read while the scene leaves.
    Ref<Node> node;
    Rect laidOut;

private:
    void initUI() override {
        Node* parent = this;
        switch (m_kind) {
        case Kind::Sprite:
            node = make<Sprite>();
            node->setContentSize({200, 100});
            node->setPosition({150, 80});
            break;
        case Kind::Layer: node = make<Layer>(); break;
        case Kind::PlacedByCorner:
            node = make<Node>();
            node->setContentSize({300, 120});
            node->setAnchor({0.5f, 0.5f});
            // The position now means the lower left corner: the box spans x 400 to 700, where the
            // centre anchor would give 250 to 550.
            node->setIgnoreAnchor(true);
            node->setPosition({400, 260});
            break;
        case Kind::Scaled:
            node = make<Sprite>();
            node->setContentSize({200, 100});
            // An anchor off the centre shows whether scale and anchor are both counted: the box is
            // 300 wide and begins at 500 - 0.25 * 300 = 425, so it must move 725 points to clear
            // the left edge.
            node->setAnchor({0.25f, 0.75f});
            node->setScale(1.5f);
            node->setPosition({500, 300});
            break;
        case Kind::InMovedScaledParent:
            parent = make<Node>();
            parent->setPosition({120, 90});
            // One point on the screen is 1 / 0.75 points inside this parent, so a slide of 75 on
            // the screen takes 100 in the node's own position.
            parent->setScale(0.75f);
            addChild(parent);
            node = make<Layer>();
            node->setPosition({100, 60});
            break;
        }
        parent->addChild(node.get());
        // Read after the node has its parent, whose transform is part of the world bounds, and
        // before the scene reports itself ready and the slide can move the node.
        laidOut = node->worldBounds();
        raiseInitUIDoneEvent();
    }

    void initLeftNodes(Nodes& nodes) override { listIf(Side::Left, nodes); }
    void initRightNodes(Nodes& nodes) override { listIf(Side::Right, nodes); }
    void initTopNodes(Nodes& nodes) override { listIf(Side::Top, nodes); }
    void initBottomNodes(Nodes& nodes) override { listIf(Side::Bottom, nodes); }

    // The four overrides all come here, so exactly one list receives the node and the others stay
    // empty.
    void listIf(Side side, Nodes& nodes) const {
        if (side == m_side)
            nodes.push_back(node.get());
    }

    Kind m_kind;
    Side m_side;
};

// Wholly beyond that edge of the screen and touching it, and where it was laid out along the edge.
void expectJustBeyond(const Rect& box, const Rect& laidOut, Side side) {
    constexpr float kTolerance = 0.01f;
    const Size window = Director::shared().winSize();
    EXPECT_THAT(box.size.width, testing::FloatNear(laidOut.size.width, kTolerance));
    EXPECT_THAT(box.size.height, testing::FloatNear(laidOut.size.height, kTolerance));
    // The y axis points up: beyond the top means that the lower edge of the box lies at the
    // window's height.
    switch (side) {
    case Side::Left: EXPECT_THAT(box.maxX(), testing::FloatNear(0, kTolerance)); break;
    case Side::Right: EXPECT_THAT(box.minX(), testing::FloatNear(window.width, kTolerance)); break;
    case Side::Top: EXPECT_THAT(box.minY(), testing::FloatNear(window.height, kTolerance)); break;
    case Side::Bottom: EXPECT_THAT(box.maxY(), testing::FloatNear(0, kTolerance)); break;
    }
    // A slide changes one axis only. For the left and right edges the y must still be the laid-out
    // one, for top and bottom the x.
    const bool sideways = side == Side::Left || side == Side::Right;
    const float along = sideways ? box.minY() : box.minX();
    EXPECT_THAT(along, testing::FloatNear(sideways ? laidOut.minY() : laidOut.minX(), kTolerance));
}

struct Scenes : test::Scenario {
    void SetUp() override {
        launchEmpty();
        // Opened above the root, so it can be replaced or popped without touching the root.
        first = &open(make<PanelScene>());
    }

    static SceneManager& manager() { return SceneManager::sharedSceneManager(); }

    // Reads the child that was added last, so the tip layer must have one already.
    std::uint8_t tipOpacity() { return get<UI::ToolTipLayer>().children().back()->opacity(); }

    PanelScene* first = nullptr;
};

TEST_F(Scenes, SlideOutBeforeThePushAndBackInAfterThePop) {
    auto* second = make<PanelScene>();
    manager().pushScene(second);
    // The panel is 200 wide around x 150, so its right edge is at 250; moving it by 250 puts its
    // centre at -100. It waits there as soon as the push is requested.
    EXPECT_EQ(second->panel->position(), (Point{-100, 80}));
    // A tap during the change must not reach the old scene, which is still the current one.
    tap(*first->panel);
    EXPECT_EQ(first->taps, 0);
    EXPECT_EQ(&scene(), first);

    settle();
    EXPECT_EQ(Director::shared().runningScene(), second);
    EXPECT_EQ(first->panel->position(), (Point{-100, 80}));

    manager().popScene();
    settle();
    EXPECT_EQ(first->panel->position(), (Point{150, 80}));
    tap(*first->panel);
    EXPECT_EQ(first->taps, 1);
}

TEST_F(Scenes, EveryKindOfNodeWaitsJustBeyondItsEdgeAndLeavesTheSameWay) {
    for (const Kind kind : {Kind::Sprite, Kind::Layer, Kind::PlacedByCorner, Kind::Scaled, Kind::InMovedScaledParent}) {
        for (const Side side : {Side::Left, Side::Right, Side::Top, Side::Bottom}) {
            SCOPED_TRACE(testing::Message() << "kind " << int(kind) << ", side " << int(side));
            // The reference keeps the scene alive past the pop, since its node and laid-out box
            // are compared afterwards.
            Ref<SlideScene> slide(make<SlideScene>(kind, side));
            manager().pushScene(slide.get());
            expectJustBeyond(slide->node->worldBounds(), slide->laidOut, side);

            settle();
            ASSERT_EQ(&scene(), slide.get());
            EXPECT_THAT(slide->node->worldBounds().origin, Near(slide->laidOut.origin));

            Rect gone;
            Korvlib::EventTarget listener;
            // Takes the bounds at the moment of the exit, when the slide out has ended.
            slide->exitedEvent.connect(&listener, [&](bool) { gone = slide->node->worldBounds(); });
            manager().popScene();
            settle();
            ASSERT_EQ(&scene(), first);
            expectJustBeyond(gone, slide->laidOut, side);
        }
    }
}

TEST_F(Scenes, ASecondRequestDuringAChangeIsIgnored) {
    auto* winner = make<PanelScene>();
    manager().replaceScene(winner);
    manager().replaceScene(make<PanelScene>());
    manager().popScene();
    settle();
    EXPECT_EQ(Director::shared().runningScene(), winner);
    // The root and the winner. Had the second replacement or the pop been queued, the winner would
    // not be running or the count would be 1.
    EXPECT_EQ(manager().sceneCount(), 2u);
}

TEST_F(Scenes, AConflictReplacesAndTheRootIsNeverPopped) {
    auto* rival = make<PanelScene>();
    rival->setConflictId(first->getConflictId());
    open(rival);
    // A plain push would make three; the shared conflict id makes the rival take the place of the
    // first scene.
    EXPECT_EQ(manager().sceneCount(), 2u);

    open(make<PanelScene>());
    manager().popToRootScene();
    settle();
    // Only the root is left now, so this pop must do nothing.
    manager().popScene();
    settle();
    EXPECT_EQ(manager().sceneCount(), 1u);
    EXPECT_EQ(Director::shared().runningScene(), &scene());
}

TEST_F(Scenes, ASlowSceneShowsTheLoadingTipAndAFailedOneChangesNothing) {
    auto* slow = make<PanelScene>(true);
    manager().pushScene(slow);
    wait(0.45f);
    // A load shorter than this shows no tip; it has appeared in full by 0.95 seconds.
    EXPECT_EQ(tipOpacity(), 0);
    wait(0.5f);
    EXPECT_TRUE(shows("加载中..."));
    EXPECT_EQ(tipOpacity(), kOpaque);

    slow->raisePrepareFailedEvent("no luck");
    // No settle() before the tap: once the preparation fails, the old scene takes touches again at
    // once.
    tap(*first->panel);
    EXPECT_TRUE(shows("no luck"));
    EXPECT_EQ(first->taps, 1);
    EXPECT_EQ(&scene(), first);
}

TEST_F(Scenes, EachTimedTipStaysItsFullTimeAndThenFades) {
    manager().showTips("one");
    wait(1.5f);
    manager().showTips("two");
    // At this point 3.75 seconds have passed since "one" but 2.25 since "two", so a timer left
    // over from "one" would have hidden it. By 2.7 seconds "two" is gone.
    wait(2.25f);
    EXPECT_THAT(texts(), testing::ElementsAre("two"));
    EXPECT_EQ(tipOpacity(), kOpaque);
    wait(0.45f);
    EXPECT_THAT(texts(), testing::IsEmpty());

    manager().showTips("three");
    wait(1);
    manager().showTipsForever("lasting");
    // Long enough for the time of "three" to run out, which must not take the lasting tip with it.
    wait(3);
    EXPECT_THAT(texts(), testing::ElementsAre("lasting"));
    EXPECT_EQ(tipOpacity(), kOpaque);
}

TEST_F(Scenes, AShortfallOffersAMarketThatWantsALogin) {
    first->showNotEnoughCoin(35);
    EXPECT_TRUE(shows("35"));
    // The pop-up lies over the scene and must keep this tap from the panel.
    tap(*first->panel);
    tap("m_btnNo");
    EXPECT_EQ(first->taps, 0);
    EXPECT_THAT(texts(), testing::IsEmpty());

    first->showNotEnoughSoap();
    tap("m_btnYes");
    EXPECT_THAT(texts(), testing::ElementsAre(localized("login_first")));
}

TEST_F(Scenes, MessagesFromOtherThreadsComeOneAFrame) {
    GlobalEventAdapter& adapter = GlobalEventAdapter::getInstance();
    std::string heard;
    // Both listeners hear each tip; the second raises another from within the delivery of "b".
    adapter.tipEvent.connect(first, [&](const std::string& text) { heard += text; });
    Korvlib::EventTarget echo;
    adapter.tipEvent.connect(&echo, [&](const std::string& text) {
        if (text == "b")
            adapter.raiseEvent(_globalMessageType::Tip, "c");
    });
    std::jthread([&] {
        adapter.raiseEvent(_globalMessageType::Tip, "a");
        // A type that has no event is heard by nobody, yet it uses up a frame, as the repeated "a"
        // below shows.
        adapter.raiseEvent(_globalMessageType{7}, "?");
        // The join makes sure that all three messages are waiting before the first frame runs.
        adapter.raiseEvent(_globalMessageType::Tip, "b");
    }).join();
    // Frame by frame: "a", the unknown type, "b", then the "c" that was raised during "b" and so
    // waits for the next frame, then nothing.
    for (const char* expected : {"a", "a", "ab", "abc", "abc"}) {
        frames();
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(Scenes, TheBackgroundStopsTheFramesAndBothTimesAreStored) {
    int notified = 0;
    // The space at the end belongs to the name that is observed.
    NotificationCenter::shared().addObserver(this, "applicationDidEnterBackground ", [&](const auto&) { ++notified; });
    const auto closed = clock::seconds();
    manager().showTips("still here");
    background();
    // Would outlast the tip if frames ran. It adds nothing to the stored times either: they differ
    // by the 60 seconds of the clock alone.
    wait(10);
    clock::advance(60);
    foreground();

    EXPECT_EQ(notified, 1);
    EXPECT_TRUE(shows("still here"));
    EXPECT_EQ(Data::GlobalData::sharedGlobalData().getCloseTime(), closed);
    EXPECT_EQ(Data::GlobalData::sharedGlobalData().getOpenTime(), closed + 60);
}

} // namespace
