/*
 * Uses items during a stage, from bubbles that served customers leave and from the slots of the
 * item bar, and checks their effect, icon, sound and price. Most tests start a stage through the
 * shared play fixture, use an item and let time pass until its status ends. A lasting item is
 * followed through its stage status, its scene animation and its timer icon, which have to appear
 * and vanish together. Diamonds and reports show whether a use really happened.
 */
#include "engine/scene/RadialProgress.h"
#include "platform/audio/AudioManager.h"
#include "player/User.h"
#include "scenarios/play/Play.h"
#include "screens/stage/hud/ArrowTipsSprite.h"
#include "screens/stage/hud/ItemSlotSprite.h"
#include "screens/stage/hud/ProgressBars.h"
#include "screens/stage/items/ItemBuffTimerSprite.h"
#include "screens/stage/items/ItemImgPathHelper.h"
#include "screens/stage/items/ItemSprite.h"
#include "support/MixerTap.h"

using namespace UI;
using Status = Model::StageBase::_stage_status;

namespace {

class Items : public test::Play {
protected:
    static Data::User& user() { return Data::User::getInstance(); }

    bool isOn(Status status) const { return game().getCurrentStage().isStatus(status); }

    long animationCount() const {
        return std::ranges::count_if(findAll<BaseSceneAnimation>(), [](const BaseSceneAnimation* animation) {
            return animation->attr().kind == Utils::ANIMATION_TYPE::Item;
        });
    }

    // Serving the one man at the front releases the bubble, and the nineteen women behind him keep
    // the round from ending early. The bubble is about 0.6 seconds old on return.
    ItemBubbleSprite& earnBubble(_item_id item) {
        std::vector customers(20, kWoman);
        customers.front() = kMan;
        start(kPlainStage, customers, item);
        serve(_game_gender::Man);
        // ASSERT_TRUE cannot be used here, since it returns void and this function returns a
        // reference.
        EXPECT_TRUE(waitUntil([this] { return find<ItemBubbleSprite>() != nullptr; }, 2));
        wait(0.6f);
        return get<ItemBubbleSprite>();
    }
};

struct Effect {
    _item_id item;
    Status status;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Effect; without it
// a failing case would be printed as raw bytes.
void PrintTo(const Effect& effect, std::ostream* out) {
    *out << "item " << static_cast<int>(effect.item);
}

class LastingItems : public Items, public testing::WithParamInterface<Effect> {};

TEST_P(LastingItems, ShowFromTheTapOnTheirBubbleUntilTheyRunOut) {
    tap(earnBubble(GetParam().item));
    EXPECT_FALSE(find<ItemBubbleSprite>());
    EXPECT_EQ(reportsOf("Use item pop from pool"), 1);
    EXPECT_TRUE(isOn(GetParam().status));
    EXPECT_GT(animationCount(), 0);
    EXPECT_EQ(get<ItemBuffTimerSprite>().getId(), GetParam().item);

    wait(2);
    EXPECT_GT(get<engine::RadialProgress>().percentage(), 10);
    // Customers are served while the item runs down, so that the round goes on. The missing result
    // layer then proves that the status ended by itself and not with the game.
    dev::serveUntil(*this, [this] { return !isOn(GetParam().status); });
    EXPECT_FALSE(find<GameResultLayer>());
    EXPECT_EQ(animationCount(), 0);
    EXPECT_FALSE(find<ItemBuffTimerSprite>());
}

INSTANTIATE_TEST_SUITE_P(Each, LastingItems,
                         testing::Values(Effect{_item_id::DoubleScore, Status::DoubleScore},
                                         Effect{_item_id::HappyCandy, Status::Happy},
                                         Effect{_item_id::ManDoorPlate, Status::ManDoorPlate},
                                         Effect{_item_id::WomanDoorPlate, Status::WomanDoorPlate},
                                         Effect{_item_id::ManTransformDoor, Status::ManTransformDoor},
                                         Effect{_item_id::WomanTransformDoor, Status::WomanTransformDoor},
                                         Effect{_item_id::FrozenIce, Status::Frozen}));

TEST_F(Items, TheCapsuleIsUsedWithoutAnIcon) {
    // The capsule works at once and has no duration, so its use is reported but no timer appears.
    tap(earnBubble(_item_id::RestoreHP));
    EXPECT_EQ(reportsOf("Use item pop from pool"), 1);
    EXPECT_FALSE(find<ItemBuffTimerSprite>());
}

TEST_F(Items, ABubbleThatIsLeftAloneFloatsAway) {
    earnBubble(_item_id::DoubleScore);
    // With the 0.6 seconds spent in earnBubble, the bubble is still there at about 4.6 seconds and
    // gone at about 5.
    wait(4);
    EXPECT_TRUE(find<ItemBubbleSprite>());
    wait(0.4f);
    EXPECT_FALSE(find<ItemBubbleSprite>());
    EXPECT_FALSE(isOn(Status::DoubleScore));
}

TEST_F(Items, IconsCloseTheGapThatAnEndedItemLeaves) {
    start(kPlainStage, {kMan});
    for (const _item_id item : {_item_id::DoubleScore, _item_id::FrozenIce, _item_id::ManTransformDoor})
        game().useItem(item);
    const auto icons = findAll<ItemBuffTimerSprite>();
    ASSERT_EQ(icons.size(), 3u);
    // Positions are copied because the middle icon goes away with its item; after that just the
    // outer two are touched.
    const engine::Point first = icons[0]->position();
    const engine::Point second = icons[1]->position();
    EXPECT_EQ(second - first, (engine::Point{74, 0}));

    ASSERT_TRUE(waitUntil([this] { return !isOn(Status::Frozen); }));
    EXPECT_EQ(icons[0]->position(), first);
    // The third icon moves 74 points left into the place of the frozen one, while the first stays
    // where it was.
    EXPECT_EQ(icons[2]->position(), second);
}

TEST_F(Items, AnEndedItemsLoopDoesNotComeBackWithTheOtherSounds) {
    test::MixerTap speaker;
    ItemBuffTimerSprite& icon = show(ItemBuffTimerSprite::create(_item_id::ManDoorPlate));
    EXPECT_TRUE(speaker.hearsSound());
    icon.removeFromParent();
    // Resuming wakes paused sounds, so the loop must have been stopped for good when its icon was
    // removed; a paused one would be heard again here.
    Utils::AudioManager::sharedAudioManager().resumeAllEffects();
    EXPECT_FALSE(speaker.hearsSound());
}

TEST_F(Items, EachOfTheFirstRoundsOpensASlot) {
    for (const std::size_t round : {0, 1, 2, 3}) {
        start({static_cast<int>(round), 2}, {kMan});
        // Rounds 0, 1, 2 and 3 give 0, 1, 2 and 2 slots.
        EXPECT_EQ(findAll<ItemSlotSprite>().size(), std::min<std::size_t>(round, 2));
        EXPECT_EQ(find("m_duckitem") != nullptr, round >= 2);
        // The stage is popped, and two frames pass, so that its slots are not counted in the next
        // round.
        Controller::SceneManager::sharedSceneManager().popScene();
        frames(2);
    }
}

TEST_F(Items, ASlotChargesAndReportsOnlyAUseThatHappens) {
    user().setDiamond(18);
    start(kStageWithSlots, {kMan, kWoman});
    tap("m_happyitem");
    EXPECT_TRUE(isOn(Status::Happy));
    // The candy costs 5, 18 - 5 = 13, and the ducks below cost 8, 13 - 8 = 5.
    EXPECT_EQ(user().getDiamond(), 13);

    wait(3);
    tap("m_duckitem");
    EXPECT_EQ(user().getDiamond(), 5);
    EXPECT_EQ(reportsOf("Use item from bar"), 2);

    // The 5 diamonds left do not cover another 8. Two taps in a row must still show a single
    // arrow.
    tap("m_duckitem");
    tap("m_duckitem");
    EXPECT_EQ(findAll<ArrowTipsSprite>().size(), 1u);

    // The ducks have cleared the floor.
    ASSERT_TRUE(waitForResult(5));
    // The candy's price of 5 could be paid exactly, so it is the finished round that prevents the
    // use. The report count starts afresh after each look, hence 0 and not 2.
    tap("m_happyitem");
    EXPECT_EQ(user().getDiamond(), 5);
    EXPECT_EQ(reportsOf("Use item from bar"), 0);
    wait(1);
    EXPECT_FALSE(find<ArrowTipsSprite>());
}

TEST_F(Items, EveryIconNameAndBarExists) {
    // Walks the numbers from 0 to LuckyBag, so an item added after that one is not covered until
    // the bound is moved.
    for (int number = 0; number <= static_cast<int>(_item_id::LuckyBag); ++number) {
        const auto item = static_cast<_item_id>(number);
        EXPECT_TRUE(engine::Sprite::fromFrame(ItemImgPathHelper::imgPathById(item)));
        EXPECT_TRUE(engine::Sprite::fromFrame(ItemImgPathHelper::bigImgPathById(item)));
        EXPECT_NE(ItemImgPathHelper::getName(item), "");
    }
    // An item without a picture gives a null name rather than a frame that does not exist.
    EXPECT_EQ(ItemImgPathHelper::imgPathById(_item_id::None), nullptr);
    EXPECT_EQ(ItemImgPathHelper::bigImgPathById(_item_id::FullLevelPet_Lv1), nullptr);

    EXPECT_TRUE(engine::create<GameProgressBar>());
    EXPECT_TRUE(engine::create<CoinProgressBar>());
    EXPECT_TRUE(engine::create<ScoreProgressBar>());
}

} // namespace
