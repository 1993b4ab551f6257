/*
 * Runs actions on nodes tick by tick and checks where the nodes end up and in which order the
 * callbacks fired. Call actions append letters to a journal that the fixture holds, so one string
 * shows both count and order. An action's first tick starts it with no time elapsed; time counts
 * from the second.
 */
#include "engine/actions/Actions.h"

#include "engine/scene/ActionRunner.h"
#include "support/ScreenTest.h"

namespace engine {
namespace {

using test::Near;

struct ActionsTest : test::ScreenTest {
    Action* note(char letter) {
        return act::call([this, letter] { journal += letter; });
    }

    Node& node = add<Node>();
    std::string journal;
};

TEST_F(ActionsTest, LongFrameSkipsNoStepButLeadingCallsComeFirst) {
    node.runAction(
        act::sequence({note('a'), act::moveTo(0.001f, {5, 5}), note('A'), act::moveBy(0, {1, 1}), note('!')}));
    add<Node>().runAction(act::sequence({note('b'), act::wait(0.5f), note('B')}));
    // The first tick starts both sequences at time zero and fires a and b. The second spends ten
    // seconds at once, so one sequence runs through A and ! before the other reaches B.
    ActionRunner::shared().tick(10);
    ActionRunner::shared().tick(10);
    EXPECT_EQ(journal, "abA!B");
    EXPECT_EQ(node.position(), (Point{6, 6}));
    EXPECT_EQ(node.runningActionCount(), 0);
}

TEST_F(ActionsTest, EveryEasingIsContinuousAndEndsExactlyOnItsGoal) {
    using Easing = Action* (*)(Action*);
    const Easing elastic = [](Action* action) { return act::elasticOut(action); };
    for (const Easing ease :
         {act::backOut, act::exponentialIn, act::exponentialOut, act::sineIn, act::bounceOut, elastic}) {
        node.setPosition({});
        node.runAction(ease(act::spawn({act::moveTo(4, {100, 0}), note('n')})));
        while (node.runningActionCount() > 0) {
            const Point before = node.position();
            frames();
            ASSERT_LT(distance(before, node.position()), 9);
        }
        EXPECT_EQ(node.position(), (Point{100, 0}));
    }
    EXPECT_EQ(journal, "nnnnnn");
}

TEST_F(ActionsTest, BackOutOvershootsThroughASpawnWithoutWrappingOpacity) {
    node.runAction(act::backOut(act::spawn({act::scaleTo(1, 2), act::fadeIn(1)})));
    wait(0.6f);
    EXPECT_GT(node.scaleX(), 2.05f);
    EXPECT_EQ(node.opacity(), kOpaque);
}

TEST_F(ActionsTest, FadeInStartsFromZeroAndFadeToFromTheCurrentValue) {
    node.runAction(act::sequence({act::fadeIn(1), act::fadeTo(1, 55)}));
    frames();
    EXPECT_EQ(node.opacity(), 0);
    // Ninety frames end the fade to 255 and half of the one to 55: 255 - 200 / 2 = 155.
    wait(1.5f);
    EXPECT_EQ(node.opacity(), 155);
}

TEST_F(ActionsTest, ReversedSequenceGoesBackToWhereItsMoveBegan) {
    Action* there = act::sequence({act::moveTo(0.1f, {50, 0}), act::rotateBy(0.1f, 30), act::scaleBy(0.1f, 2)});
    // The reverse is built before anything has run, so it can learn where the move began only
    // while playing.
    node.runAction(act::sequence({act::place({7, 9}), there, there->reverse()}));
    wait(1);
    EXPECT_EQ(std::tuple(node.position(), node.rotation(), node.scaleX()), std::tuple(Point{7, 9}, 0, 1));
}

TEST_F(ActionsTest, RepetitionKeepsTimeAndAnEmptyLapRunsOnceAFrame) {
    node.runAction(act::repeatForever(act::moveBy(0.07f, {7, 0})), 1);
    node.runAction(act::repeatForever(note('z')), 2);
    frames(3);
    node.stopActionByTag(2);
    // With the three before, 61 frames count as 60: one second at 100 points a second, although a
    // lap of 0.07 seconds is 4.2 frames and its remainder must carry over.
    frames(58);
    EXPECT_EQ(journal, "zzz");
    EXPECT_THAT(node.position(), Near(Point{100, 0}));
}

TEST_F(ActionsTest, CallbackMayStopOrRestartItsOwnSequence) {
    node.runAction(act::repeatForever(act::sequence({act::call([&] { node.stopAllActions(); }), act::fadeIn(1)})));
    frames(2);
    EXPECT_EQ(node.opacity(), kOpaque);

    Ref<Action> lap;
    Node* other = &add<Node>();
    // One action object is started on a second node from within its own last step; the exchange
    // lets that happen once.
    lap = act::sequence({act::moveBy(0.1f, {1, 0}), act::call([&] {
                             if (other)
                                 std::exchange(other, nullptr)->runAction(lap);
                         })});
    node.runAction(lap);
    wait(1);
    for (const auto& child : scene().children())
        EXPECT_THAT(child->position(), Near(Point{1, 0}));
}

} // namespace
} // namespace engine
