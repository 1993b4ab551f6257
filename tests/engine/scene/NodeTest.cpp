/*
 * Drives nodes and scenes frame by frame and checks geometry, child order, timers, pauses and
 * scene changes. Journaled nodes append their events to a string that the test owns, so one
 * comparison checks both what happened and in which order.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "support/ScreenTest.h"

namespace engine {
namespace {

using test::Near;
using NodeTest = test::ScreenTest;

// Writes its life into a shared journal: "+a" on entering, "-a" on exit, "~a" on clean-up, "xa" when destroyed.
template <class Base>
struct Journaled : Base {
    Journaled(std::string& sharedJournal, char ownLetter) : journal(sharedJournal), letter(ownLetter) {}
    ~Journaled() override { note('x'); }
    void onEnter() override { note('+'), Base::onEnter(); }
    void onExit() override { note('-'), Base::onExit(); }
    void cleanup() override { note('~'), Base::cleanup(); }
    void note(char what) { journal += {what, letter, ' '}; }

    // Must outlive the node, whose destructor still writes to it.
    std::string& journal;
    char letter;
};

struct Counter : Node {
    void update(float) override { ++updates; }
    void tick() { ++ticks; }
    void lateTick() { ++lateTicks; }

    int updates = 0, ticks = 0, lateTicks = 0;
};

TEST_F(NodeTest, PivotsOnItsAnchorAndTurnsClockwise) {
    auto& node = add<Node>();
    node.setContentSize({100, 50});
    node.setAnchor(kAnchorCenter);
    node.setPosition({200, 200});
    node.setRotation(90);
    // The point lies 50 to the right of the anchor at (50, 25). A clockwise quarter turn puts it
    // 50 below the position, as y points up.
    EXPECT_THAT(node.convertToWorld({100, 25}), Near(Point{200, 150}));
    EXPECT_THAT(node.convertToLocal({200, 150}), Near(Point{100, 25}));

    node.setRotation(0);
    node.setIgnoreAnchor(true);
    node.setScale(2);
    // The position now places the corner, yet scaling still pivots on the centre: the box from
    // (200, 200) to (300, 250) doubles around (250, 225).
    EXPECT_EQ(node.boundingBox(), (Rect{{150, 175}, {200, 100}}));
    // A scale of 0 has no inverse, so even the pivot has to count as outside.
    node.setScale(0);
    EXPECT_FALSE(node.containsWorldPoint({250, 225}));
}

TEST_F(NodeTest, ChildrenAreOrderedByZThenByAddingAndTagsFindTheFirst) {
    Node *a = make<Node>(), *b = make<Node>(), *c = make<Node>();
    scene().addChild(a, 1, 7);
    scene().addChild(b, 0, 7);
    scene().addChild(c, 1, 8);
    EXPECT_THAT(scene().children(), testing::ElementsAre(b, a, c));
    // Among equal z the order of adding decides, not the time of the change, so b lands between a
    // and c.
    b->setZOrder(1);
    EXPECT_THAT(scene().children(), testing::ElementsAre(a, b, c));

    // Both a and b carry tag 7, and a comes first. The next two calls find nothing to remove and
    // must change nothing.
    scene().removeChildByTag(7);
    scene().removeChildByTag(99);
    a->removeFromParent();
    EXPECT_EQ(scene().childByTag(7), b);
}

TEST_F(NodeTest, RemovedNodeLivesToTheEndOfTheFrame) {
    std::string journal;
    auto& node = add<Journaled<Node>>(journal, 'a');
    // The sequence runs on in the step that removes its node, so the call still reaches a live
    // node.
    node.runAction(act::sequence({act::wait(0.1f), act::removeSelf(), act::call([&] { node.note('!'); })}));
    wait(0.2f);
    EXPECT_EQ(journal, "+a -a ~a !a xa ");
}

TEST_F(NodeTest, TimersAndActionsWaitOutsideTheSceneAndEndWithACleanUp) {
    const auto node = makeRef<Counter>();
    node->schedule(&Counter::tick);
    node->runAction(act::moveBy(1, {60, 0}));
    frames(5);
    EXPECT_EQ(node->ticks, 0);

    for (const bool cleanup : {false, true}) {
        scene().addChild(node);
        frames(3);
        // Without clean-up the timer and the action are only held and go on at the next adding;
        // with it they end.
        node->removeFromParentAndCleanup(cleanup);
        frames(3);
    }
    scene().addChild(node);
    frames(3);
    EXPECT_EQ(node->ticks, 6);
    // Six frames in the scene give six ticks but five points, because the first frame of an action
    // only starts it.
    EXPECT_THAT(node->position(), Near(Point{5, 0}));
}

TEST_F(NodeTest, PauseHoldsOnlyWhatTheNodeItselfHadStarted) {
    auto& node = add<Counter>();
    auto* child = make<Counter>();
    node.addChild(child);
    child->scheduleUpdate();
    node.scheduleUpdate();
    node.schedule(&Counter::tick);
    node.runAction(act::place({1, 1}));

    node.pause();
    // Pauses do not add up: the single resume below undoes both.
    node.pause();
    node.schedule(&Counter::lateTick);
    frames(2);
    EXPECT_EQ(std::tuple(node.updates, node.ticks, node.lateTicks, child->updates), std::tuple(0, 0, 2, 2));
    EXPECT_EQ(node.position(), Point{});

    node.resume();
    frames();
    EXPECT_EQ(std::tuple(node.updates, node.ticks, node.position()), std::tuple(1, 1, Point{1, 1}));
}

TEST_F(NodeTest, SceneChangesAreDeferredAndACoveredSceneIsNotCleanedUp) {
    std::string journal;
    Director& director = Director::shared();
    // Returns what one frame wrote, after checking that the change itself wrote nothing.
    const auto after = [&](auto change) {
        journal.clear();
        change();
        EXPECT_EQ(journal, "");
        frames();
        return journal;
    };
    const auto named = [&](char letter) { return make<Journaled<Scene>>(journal, letter); };

    EXPECT_EQ(after([&] { director.replaceScene(named('a')); }), "+a ");
    EXPECT_EQ(after([&] { director.pushScene(named('b')); }), "-a +b ");
    // The replaced scene is destroyed only once the new one has entered.
    EXPECT_EQ(after([&] { director.replaceScene(named('c')); }), "-b ~b +c xb ");
    EXPECT_EQ(after([&] { director.popToLevel(1); }), "-c ~c +a xc ");
    EXPECT_EQ(after([&] { director.popScene(); }), "-a ~a xa ");
    EXPECT_TRUE(director.hasEnded());
}

TEST_F(NodeTest, StallCountsAsOneOrdinaryFrame) {
    auto& node = add<Node>();
    node.runAction(act::moveBy(1, {60, 0}));
    frames();
    Director::shared().step(5);
    // The first frame starts the move, then the five seconds count as a sixtieth of one: 1 point,
    // not 60.
    EXPECT_THAT(node.position(), Near(Point{1, 0}));
}

} // namespace
} // namespace engine
