/*
 * Plays scenarios on the stage map's sprites and on two decorative layers, and checks what is on
 * screen as game time passes. The StageMap fixture puts the map layout in an otherwise empty
 * launch, so its tests can fetch sprites by type at once, while the Decorations tests launch and
 * show their own layer. Checks made right after a call cover what changes immediately; those after
 * wait or waitUntil cover what an animation or event brings later.
 */
#include "engine/armature/Armature.h"
#include "screens/menu/map/BubbleLayer.h"
#include "screens/menu/map/ChestSprites.h"
#include "screens/menu/map/FogAnimationLayer.h"
#include "screens/menu/map/StageMapResourceHelper.h"
#include "screens/menu/map/StageSprites.h"
#include "screens/menu/map/StartButton.h"
#include "support_game/Scenario.h"
#include "ui/resources/LayoutFileHelper.h"

using namespace UI;
using namespace engine;

namespace {

class StageMap : public test::Scenario {
protected:
    StageMap() {
        launchEmpty();
        show(LayoutFileHelper::createIfPresent("StageMap/Map"));
    }

    // Compares frames, not names: the sprite must hold the frame that the resource helper returns
    // for the full path.
    static bool hasPicture(const Sprite& sprite, const std::string& name) {
        return sprite.frame() == StageMapResourceHelper::frame("img/StageMap/" + name + ".png");
    }
};

TEST_F(StageMap, AChestShakesUntilItIsTappedAndThenOpensOnce) {
    auto& chest = get<Chest2Sprite>();
    chest.setStage(6);
    // The test, not the chest, turns a click into the Opening status; openings counts how often
    // the chest then reports having opened.
    chest.clickedEvent.connect(&scene(), [&] { chest.setStatus(_chest_status::Opening); });
    int openings = 0;
    chest.chestOpenedEvent.connect(&scene(), [&] { ++openings; });

    chest.setStatus(_chest_status::CanOpen);
    wait(3);
    // While the chest shakes its sprite is hidden and an armature is drawn instead.
    EXPECT_FALSE(chest.isVisible());
    EXPECT_EQ(get<Armature>().armatureName(), "treasure_chest_silver");
    EXPECT_EQ(get<Armature>().tag(), 278);
    EXPECT_EQ(openings, 0);

    // The second pass taps a chest that is already open: the count must stay at 1 and no armature
    // may come back.
    for (int attempt = 0; attempt < 2; ++attempt) {
        tap(chest);
        wait(2);
        EXPECT_EQ(openings, 1);
        EXPECT_TRUE(chest.isVisible() && hasPicture(chest, "icon_chest2_open"));
        EXPECT_FALSE(find<Armature>());
    }
}

TEST_F(StageMap, AnIconUnlocksAtOnceAndAnnouncesItAfterItsLight) {
    auto& icon = get<Stage07Sprite>();
    std::vector<int> passed;
    icon.stagePassedEvent.connect(&scene(), [&](int index) { passed.push_back(index); });
    EXPECT_TRUE(hasPicture(icon, "icon_stage_7_lock"));
    EXPECT_FALSE(find<StarSprite>());

    icon.playPassAnimation();
    icon.setStar(_star_status::Two);
    // Nothing waits before these checks, so the picture and the stars must change within the calls
    // themselves, while the event is still to come.
    EXPECT_TRUE(hasPicture(icon, "icon_stage_7"));
    EXPECT_TRUE(hasPicture(get<StarSprite>(), "icon_star2"));
    EXPECT_TRUE(passed.empty());
    wait(2);
    // The index counts from zero, so the seventh icon reports 6.
    EXPECT_THAT(passed, testing::ElementsAre(6));
    EXPECT_FALSE(find<Armature>());
}

TEST_F(StageMap, TheStartButtonMovesBetweenIconsAndRevealsWhatWasPicked) {
    auto& button = show(LayoutFileHelper::createIfPresent<StartButton>("StageMap/StartButton"));
    EXPECT_FALSE(button.isVisible());

    auto& first = get<Stage01Sprite>();
    // Half the summed widths is the distance between centres at which icon and button just touch.
    // With widths of 100 and 60 that is 80, so the button belongs 70 to the right of the first
    // icon, overlapping it by 10, and 70 to the left of the seventh.
    const float touching = (first.contentSize().width + button.contentSize().width) / 2;
    first.showStartButton(button);
    EXPECT_EQ(button.position() - first.position(), (Point{touching - 10, 0}));
    get<Stage07Sprite>().showStartButton(button);
    EXPECT_EQ(button.position() - get<Stage07Sprite>().position(), (Point{10 - touching, -30}));
    EXPECT_TRUE(hasPicture(button, "btn_start_left"));

    button.onPickBuff("+20%");
    // The picked text must not show at once, only after a delay.
    EXPECT_FALSE(shows("+20%"));
    EXPECT_TRUE(waitUntil([&] { return shows("+20%"); }));
    button.onPickContinueItem();
    EXPECT_TRUE(hasPicture(get<Sprite>("m_text"), "txt_start"));
    EXPECT_TRUE(waitUntil([&] { return hasPicture(get<Sprite>("m_text"), "txt_continue"); }));
}

using Decorations = test::Scenario;

TEST_F(Decorations, ABubbleBurstsWhenTappedOrElseRisesAndFades) {
    launchEmpty();
    show(make<BubbleLayer>());
    const auto first = findAll<Bubble>();
    ASSERT_EQ(first.size(), 2u);
    // The references keep both bubbles alive after the layer drops them, so parent() can still be
    // asked.
    const Ref<Bubble> tapped = first[0];
    const Ref<Bubble> leftAlone = first[1];

    wait(4);
    EXPECT_GE(findAll<Bubble>().size(), 4u);
    tap(*tapped);
    wait(1);
    EXPECT_FALSE(tapped->parent());

    ASSERT_TRUE(waitUntil([&] { return leftAlone->animation().movementName() == "shake"; }, 12));
    EXPECT_GE(leftAlone->position().y, 440);
    wait(3.5f);
    EXPECT_FALSE(leftAlone->parent());
}

TEST_F(Decorations, TheBigFogsStayHalfARoundApart) {
    launchEmpty();
    const auto& fogs = show(make<FogAnimationLayer>()).children();
    ASSERT_EQ(fogs.size(), 3u);
    wait(20);
    // A fog travels the 640 of the screen plus its own height. If it were 360 high, the journey
    // would be 1000 and the two fogs 500 apart, give or take 10.
    const float journey = 640 + fogs[0]->contentSize().height;
    EXPECT_NEAR(fogs[0]->position().y - fogs[1]->position().y, journey / 2, 10);
    EXPECT_FLOAT_EQ(fogs[0]->scaleX(), 1136.0f / 960);
}

} // namespace
