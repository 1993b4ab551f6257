/*
 * Exercises the pieces of a boss fight's display one by one, with no fight being played: the test
 * itself calls the slots that report hits, served customers and ice. The boss tests go through
 * showBoss(), then read the outcome from the gauge, the avatar and the events. The border, the
 * announcement and the tips are created and shown on their own. Effects take game time, which
 * passes in wait() and frames(), so many checks come in pairs, just before and just after a
 * moment.
 */
#include "engine/controls/DialGauge.h"
#include "korvlib/screen/ScreenHelper.h"
#include "screens/stage/boss/BossAvatarSprite.h"
#include "screens/stage/boss/BossGuiderTipsFactory.h"
#include "screens/stage/boss/BossShitsLayer.h"
#include "screens/stage/boss/BossTransitionLayer.h"
#include "screens/stage/boss/BossUILayer.h"
#include "screens/stage/boss/Missiles.h"
#include "screens/stage/tutorial/GuideTips.h"
#include "support_game/Scenario.h"

namespace {

using namespace engine;
using namespace UI;
using test::Near;

constexpr Point kMenPool{116, 260};
constexpr Point kWomenPool{1020, 260};

class BossOverlayTest : public test::Scenario, public Korvlib::EventTarget {
protected:
    BossOverlayTest() { launchEmpty(); }

    // Returns only after 2.1 seconds, so that the tests start from an avatar at rest: the first
    // one reads its place immediately and later expects it back there.
    BossUILayer& showBoss(int round = 0) {
        BossUILayer& overlay = show(BossUILayer::create(round));
        overlay.setPoolPosition(kMenPool, kWomenPool);
        wait(2.1f);
        return overlay;
    }

    float strength() const { return get<DialGauge>().value(); }

    // Compares frames by address, since equal pictures come from the shared cache. The check for
    // null matters: a face that is not in the cache would otherwise match any sprite without a
    // frame.
    bool showsFace(const std::string& face) const {
        const SpriteFrame* frame = SpriteFrameCache::shared().find("img/BossAvatar/" + face + ".png");
        return std::ranges::any_of(findAll<Sprite>(),
                                   [=](Sprite* sprite) { return frame && sprite->frame() == frame; });
    }
};

TEST_F(BossOverlayTest, AServedCustomerHitsWhenItsSoapLandsAndATroubleMakerAtOnce) {
    BossUILayer& overlay = showBoss();
    const Point place = get<BossAvatarSprite>().position();
    EXPECT_THAT(place, Near(Utils::ScreenHelper::getTopCenterPoint() - Point{0, 62}));

    // The numbers are the full strength, what is left and the size of the hit: 90 of 100 puts the
    // gauge at 0.9, and the 10 appears as "-10".
    overlay.onCustomerObtainSlot({100, 90, 10, _game_gender::Man});
    // After a quarter of a second the soap is still on its way and the gauge is full; by half a
    // second it has landed and knocked the boss to the right.
    wait(0.25f);
    EXPECT_FLOAT_EQ(strength(), 1);
    wait(0.25f);
    EXPECT_FLOAT_EQ(strength(), 0.9f);
    EXPECT_TRUE(shows("-10"));
    EXPECT_GT(get<BossAvatarSprite>().position().x, place.x + 20);

    // Neither stands for no flight at all: the gauge is at 75 / 100 = 0.75 without any wait.
    overlay.onCustomerObtainSlot({100, 75, 15, _game_gender::Neither});
    EXPECT_FLOAT_EQ(strength(), 0.75f);
    // None does not hit. Had it counted, the gauge would have gone down to 0.6 within the second.
    overlay.onCustomerObtainSlot({100, 60, 15, _game_gender::None});
    wait(1);
    EXPECT_FLOAT_EQ(strength(), 0.75f);
    EXPECT_THAT(get<BossAvatarSprite>().position(), Near(place));
    // Whatever the hits added to the overlay has been removed again by now.
    EXPECT_EQ(overlay.children().size(), 2u);
}

TEST_F(BossOverlayTest, TheFaceFollowsTheWoundsAndFadesWithTheLast) {
    BossUILayer& overlay = showBoss(1);
    // Out of 100, it is 49 and 19 that change the face. Exactly 20 keeps the one already shown:
    // death_1 when it follows 50, death_3 when it follows 19.
    const std::pair<int, const char*> kSteps[]{{50, "death_1"}, {20, "death_1"}, {49, "death_2"},
                                               {19, "death_3"}, {20, "death_3"}, {-5, "death_3"}};
    for (const auto& [hp, face] : kSteps) {
        // Checked before each hit, so the boss must stay opaque through all the wounds; only the
        // last, which takes it below zero, may start the fade.
        EXPECT_EQ(get<BossAvatarSprite>().opacity(), kOpaque);
        overlay.onBossHitSlot({100, hp, 10, _game_gender::Woman});
        wait(0.1f);
        EXPECT_TRUE(showsFace(face)) << hp;
    }
    wait(2);
    EXPECT_EQ(get<BossAvatarSprite>().opacity(), 0);
    EXPECT_EQ(get<BossShitsLayer>().childByTag(1)->opacity(), 0);
}

TEST_F(BossOverlayTest, AColdBlastArrivesAfterItsFlight) {
    BossUILayer& overlay = showBoss();
    std::vector<_game_gender> arrivals;
    overlay.coldBlastArrivedEvent.connect(this, [&](_game_gender pool) { arrivals.push_back(pool); });
    overlay.onIceBoundStart(_game_gender::Woman);
    // The flight ends between 0.35 and 0.45 seconds, and the blast's sprite is gone once it has
    // arrived.
    wait(0.35f);
    EXPECT_TRUE(arrivals.empty());
    wait(0.1f);
    EXPECT_THAT(arrivals, testing::ElementsAre(_game_gender::Woman));
    EXPECT_FALSE(find<ColdBlast>());
}

TEST_F(BossOverlayTest, AParabolaPeaksAtItsEndAndIsStraightWithoutASpan) {
    struct Case {
        Point end, halfway;
        float rotation;
    };
    // Halfway in time the height is 100 * (1 - 0.5 * 0.5) = 75 while x is at 50. Both then change
    // at the same rate, so the node points up at 45 degrees, which is -45 as rotation runs
    // clockwise. The mirrored flight gives 225, the same direction as -135. With no horizontal
    // span the height is simply 50 and the node points straight up.
    for (const Case& flight :
         {Case{{100, 100}, {50, 75}, -45}, Case{{-100, 100}, {-50, 75}, 225}, Case{{0, 100}, {0, 50}, -90}}) {
        Node& node = *make<Node>();
        Parabola& path = *Parabola::create(1, flight.end);
        path.startWithTarget(node);
        path.update(0.5f);
        EXPECT_THAT(node.position(), Near(flight.halfway));
        EXPECT_NEAR(node.rotation(), flight.rotation, 0.01f);
        path.update(1);
        EXPECT_THAT(node.position(), Near(flight.end));
    }
}

TEST_F(BossOverlayTest, TheBorderNeverShowsAGap) {
    const BossShitsLayer& border = show(BossShitsLayer::create());
    const Rect screen = Utils::ScreenHelper::getVisibleRect();
    const float firstX = border.childByTag(1)->position().x;
    frames(10);
    // Ten frames move the piece by 7, that is 0.7 a frame.
    EXPECT_NEAR(border.childByTag(1)->position().x, firstX + 7, 0.01f);

    for (int second = 0; second < 70; ++second) {
        wait(1);
        for (int tag = 1; tag <= 4; ++tag) {
            // Pieces n and n + 4 share a side. Tags 1 and 2 are measured along x, 3 and 4 along y.
            const Rect a = border.childByTag(tag)->boundingBox();
            const Rect b = border.childByTag(tag + 4)->boundingBox();
            const auto along = [=](const Rect& box) {
                return tag <= 2 ? std::pair{box.minX(), box.maxX()} : std::pair{box.minY(), box.maxY()};
            };
            // The two pieces may trade places as they move, so they are sorted by where they
            // begin. The braces choose the overload that returns copies; the one with two
            // arguments would return references to temporaries that are already gone.
            const auto [low, high] = std::minmax({along(a), along(b)});
            ASSERT_LE(low.first, along(screen).first);
            ASSERT_NEAR(low.second, high.first, 0.2f);
            ASSERT_GE(high.second, along(screen).second);
        }
    }
}

TEST_F(BossOverlayTest, TheAnnouncementTakesEveryTapUntilItEnds) {
    int ends = 0;
    int tapsBelow = 0;
    // Shown first, so that it lies beneath the announcement and would count any tap let through.
    show(GuideTips::create()).clickedEvent.connect(this, [&] { ++tapsBelow; });
    BossTransitionLayer& announcement = show(BossTransitionLayer::create());
    announcement.endEvent.connect(this, [&] { ++ends; });
    announcement.doAnimationDelay(1);

    // With the delay of 1 the announcement is still up at 4.9 seconds and has ended by 5.2.
    wait(4.9f);
    tap({500, 300});
    EXPECT_EQ(ends + tapsBelow, 0);
    wait(0.3f);
    EXPECT_EQ(ends, 1);
    tap({500, 300});
    tap({500, 300});
    // Two taps, one click: the tips below report only the first.
    EXPECT_EQ(tapsBelow, 1);
}

TEST_F(BossOverlayTest, EachRoundHasItsBossAndATipThatFitsThePanel) {
    const char* kBosses[]{"kappa", "death", "kappa",  "death", "noface", "giant",
                          "giant", "death", "noface", "death", "kappa",  "kappa"};
    for (int round = 0; const char* boss : kBosses) {
        EXPECT_STREQ(BossGuiderTipsFactory::getBossName(round), boss);
        // The round moves on here, so whatever needs the current one must come before this call.
        const GuideTips& tips = show(BossGuiderTipsFactory::getBossGuiderTips(round++));
        EXPECT_EQ(get<GuiderSprite>().frame(),
                  SpriteFrameCache::shared().find("guide_" + std::string(boss) + "_joke.png"));
        EXPECT_GE(tips.childByTag(20)->boundingBox().minY(), 0);
    }
}

} // namespace
