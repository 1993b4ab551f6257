/*
 * Checks which layers receive touches and back presses, in what order, and what happens when
 * layers come, go or change priority in the middle of a dispatch. The listeners of a test write to
 * one shared journal, a letter for the layer and one for the event, so a single string shows the
 * order across them.
 */
#include "support/ScreenTest.h"

namespace engine {
namespace {

struct Listener : Layer {
    Listener(std::string& sharedJournal, char ownLetter, int priority, bool claimsTouches)
        : journal(sharedJournal), letter(ownLetter), claims(claimsTouches) {
        setTouchPriority(priority);
        setTouchEnabled(true);
        setBackKeyEnabled(true);
    }

    bool onTouchBegan(Touch&) override { return note('b'), claims; }
    void onTouchMoved(Touch& touch) override { note('m'), moved.emplace_back(&touch); }
    void onTouchEnded(Touch&) override { note('e'); }
    void onTouchCancelled(Touch&) override { note('c'); }
    void onBackKey() override { note('k'); }

    void note(char what) {
        // The reaction is moved out of once before it is called, so it runs a single time even if
        // it leads to another event for this layer.
        journal += {letter, what, ' '};
        if (const auto reaction = std::exchange(once, {}))
            reaction();
    }

    std::string& journal;
    char letter;
    bool claims;
    std::function<void()> once;
    // Holding references keeps the touches alive after their press has ended, so their start
    // points can be compared later.
    std::vector<Ref<Touch>> moved;
};

struct InputTest : test::ScreenTest {
    Listener& listener(char letter, int priority, bool claims) {
        return add<Listener>(journal, letter, priority, claims);
    }

    std::string journal;
};

TEST_F(InputTest, AsksByPriorityThenLatestFirstUntilOneSwallows) {
    listener('A', 5, true);
    listener('B', 0, true).addChild(make<Listener>(journal, 'C', 0, false));
    // D is registered anew at -1 without swallowing: it claims the touch, yet others are still
    // asked. C declines and gets nothing further, B claims and swallows, and A is never asked.
    TouchDispatcher::shared().add(listener('D', 0, true), -1, Swallow::No);
    drag({1, 1}, {2, 2}, 0);
    EXPECT_EQ(journal, "Db Cb Bb Dm Bm De Be ");
}

TEST_F(InputTest, SurvivesChangesDuringADispatch) {
    Listener& last = listener('A', 3, true);
    Listener& removed = listener('B', 2, true);
    Listener& first = listener('C', 1, false);
    first.once = [&] {
        first.removeFromParent();
        removed.removeFromParent();
        listener('D', 2, true);
    };
    down({});
    // A has claimed the touch by now; moving it to another priority must not lose that claim, so
    // the cancellation still reaches it.
    last.setTouchPriority(9);
    frames();
    TouchDispatcher::shared().cancelAll();
    EXPECT_EQ(journal, "Cb Ab Ac ");
}

TEST_F(InputTest, EachPressOfEachFingerIsATouchOfItsOwn) {
    Listener& layer = listener('A', 0, true);
    down({1, 1}, 0);
    down({2, 2}, 1);
    move({5, 5}, 1);
    move({3, 3}, 0);
    up({3, 3}, 0);
    drag({8, 8}, {9, 9}, 0);

    std::vector<Point> starts;
    // Finger 1 moved first, hence {2, 2} leads. Were a touch object reused for a later press, an
    // earlier entry would show {8, 8}.
    for (const auto& touch : layer.moved)
        starts.push_back(touch->startLocation());
    EXPECT_THAT(starts, testing::ElementsAre(Point{2, 2}, Point{1, 1}, Point{8, 8}));
}

TEST_F(InputTest, BackKeyPassesOverALayerAddedDuringThePress) {
    Listener& first = listener('A', 0, false);
    // B joins while the press is being handed out, so it hears only the next one.
    first.once = [&] {
        first.removeFromParent();
        listener('B', 0, false);
    };
    back();
    EXPECT_EQ(journal, "Ak ");
    back();
    EXPECT_EQ(journal, "Ak Bk ");
}

} // namespace
} // namespace engine
