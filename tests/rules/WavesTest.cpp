/*
 * Checks how waves are drawn: which customer a slot becomes, when an item wave falls due, and how
 * endless stages go on with generated waves after the configured ones. The draws come from one
 * shared random stream, so their order is part of the behaviour, and a draw added or moved changes
 * everything after it. The last test pins that order by replaying the stream from test::restart(),
 * first on the wave wrappers and then on a whole EverStage.
 */
#include "korvlib/random/Random.h"
#include "rules/customers/NormalCustomer.h"
#include "rules/customers/TroubleCustomer.h"
#include "rules/items/ItemBase.h"
#include "rules/stages/EverStage.h"
#include "rules/waves/EverWaves.h"
#include "rules/waves/WaveParsers.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace Model {

using Korvlib::Json;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

namespace {

// Fills one wave with 200 equal slots and returns the distinct types they became, so that a type
// with a fair weight is all but sure to show up. The rates are weights, and `troubleAddition` is
// added to the trouble rate when the customers are drawn.
std::set<int> typesDrawnFor(int slot, int troubleRate, int richRate, int troubleAddition = 0) {
    const CustomerRegularWave wave(1, 0, troubleRate, richRate, CustomerList(200, static_cast<_customer_type>(slot)),
                                   {});
    std::set<int> types;
    for (const _customer_type type : wave.getTopDoorCustomers(troubleAddition, 0))
        types.insert(static_cast<int>(type));
    return types;
}

// Counts both doors together, so the result does not depend on how a wave shares its customers
// between them.
std::size_t crowdOf(const CustomerRegularWave& wave) {
    return wave.getTopDoorCustomers(0, 0).size() + wave.getBottomDoorCustomers(0, 0).size();
}

} // namespace

TEST(Waves, ASlotIsDrawnAmongItsOwnTypeARichOneAndTrouble) {
    EXPECT_THAT(typesDrawnFor(18, 0, 0), ElementsAre(18));
    EXPECT_THAT(typesDrawnFor(18, 50, 50), ElementsAre(18, 34, 67));
    // The trouble rate becomes 5 - 10 = -5, which weighs nothing, so no 67 appears.
    EXPECT_THAT(typesDrawnFor(17, 5, 50, -10), ElementsAre(17, 33));
    EXPECT_THAT(typesDrawnFor(33, 0, 0), ElementsAre(33));
    // A rich slot has no weight of its own beyond the rich rate: 1 against 0 makes it trouble each
    // time. With both rates at 0, as above, it keeps its type.
    EXPECT_THAT(typesDrawnFor(33, 1, 0), ElementsAre(67));
}

TEST(Waves, ATroubleSlotNeverTurnsRich) {
    EXPECT_THAT(typesDrawnFor(67, 0, 0), ElementsAre(67));
    EXPECT_THAT(typesDrawnFor(67, 10, 100), ElementsAre(67));
}

TEST(Waves, AnItemWaveDrawsFromItsWindowAndItsLastWeights) {
    // Item 2 is listed twice and its last weight, 0, replaces the 50, which leaves only item 6 to
    // draw.
    const Json file = Json::parse(R"([
        {"around_into_customers": "15-17", "possible_item_ids": [[2, 50], [6, 1], [2, 0]], "door_ids": [1]}])");
    std::set<int> thresholds;
    for (int draw = 0; draw < 50; ++draw) {
        // The threshold is drawn while parsing, so the file is parsed anew for each draw. Both
        // ends of the window can come up.
        const ItemWave wave = ItemWaveParser::getWaves(file).at(0);
        thresholds.insert(wave.getCustomerIndex());
        EXPECT_EQ(wave.getItemId(), _item_id::FrozenIce);
        EXPECT_EQ(wave.getItemDoorId(), _item_door_id::Second);
    }
    EXPECT_THAT(thresholds, ElementsAre(15, 16, 17));
    EXPECT_ANY_THROW(ItemWaveParser::getWaves(Json::parse(R"([{"door_ids": [0]}])")));
}

TEST(Waves, ABonusWaveHasFourDoors) {
    const auto waves = BonusWaveParser::getWaves(Json::parse(R"([{"delay": 9, "left_door": [131]}])"));
    EXPECT_THAT(waves.at(0).getLeftDoorCustomers(), ElementsAre(_customer_type::BonusTrouble));
    EXPECT_THAT(waves.at(0).getRightDoorCustomers(), ElementsAre());
}

TEST(EverWaves, DelaysAndCrowdsFollowTheirCurves) {
    const std::pair<int, int> delays[] = {{1, 300},   {2, 1768},  {4, 1674},  {5, 1638}, {10, 1591},
                                          {20, 1640}, {30, 1202}, {40, 1309}, {60, 994}, {100, 1033}};
    for (const auto& [index, delay] : delays)
        EXPECT_EQ(CustomerEverWaveHelper::getDelay(index), delay) << index;

    // Wave numbers start at 1, and 0 throws.
    const std::pair<int, std::size_t> crowds[] = {{1, 1}, {10, 1}, {11, 2}, {20, 3}, {30, 5}};
    for (const auto& [index, crowd] : crowds)
        EXPECT_EQ(crowdOf(CustomerEverWaveHelper::createCustomerWave(index)), crowd) << index;
    EXPECT_ANY_THROW(CustomerEverWaveHelper::createCustomerWave(0));
}

TEST(EverWaves, ConfiguredWavesComeFirstAndAGeneratedOneKeepsItsDraws) {
    ItemEverWaveWrapper waves({ItemWave(7, {3, 3}, {{_item_id::RestoreHP, 1}}, {_item_door_id::First})});
    EXPECT_EQ(waves.getCurWave().getCustomerIndex(), 3);
    // There is nothing before the first wave. The failed step leaves the position alone, or the ++
    // below would land on the configured wave again.
    EXPECT_ANY_THROW(--waves);

    const int threshold = (++waves).getCurWave().getCustomerIndex();
    EXPECT_THAT(threshold, AllOf(Ge(55), Le(65)));
    // A generated wave is drawn once and kept. Drawing on each read would shift the threshold
    // while customers are being counted towards it.
    for (int again = 0; again < 10; ++again)
        EXPECT_EQ(waves.getCurWave().getCustomerIndex(), threshold);
    EXPECT_THAT((++waves).getCurWave().getCustomerIndex(), AllOf(Ge(95), Le(105)));
}

TEST(EverWaves, BothFirstGeneratedWavesAreDrawnWhenTheStageIsBuilt) {
    using Korvlib::Random;
    // The seeded stream as an endless stage must use it: customer wave 1, then item wave 1, then the game goes on.
    CustomerEverWaveHelper::createCustomerWave(1);
    const ItemWave item = ItemEverWaveHelper::createItemWave(1);
    // The next number serves as a marker: a later run that draws it too has used up just as much
    // of the stream. This first run has no restart before it, so it relies on the test beginning
    // with the stream as test::restart() leaves it.
    const int next = Random::draw();

    test::restart();
    const CustomerRegularWave configured(1, 500, 0, 0, {_customer_type::NormalMan}, {});
    // Three configured waves come first, yet the generated customer wave 1 is drawn here already.
    // This wrapper has to be built before the item one, or the two would swap their parts of the
    // stream.
    CustomerEverWaveWrapper customerWaves({configured, configured, configured});
    ItemEverWaveWrapper itemWaves({});
    EXPECT_EQ(Random::draw(), next);
    const ItemWave& first = itemWaves.getCurWave();
    EXPECT_EQ(first.getCustomerIndex(), item.getCustomerIndex());
    EXPECT_EQ(first.getItemId(), item.getItemId());
    EXPECT_EQ(first.getItemDoorId(), item.getItemDoorId());
    EXPECT_EQ(customerWaves.getCurWave().getDelay(), 500) << "the file's waves still come first";

    test::restart();
    const EverStage configuredStage({0, 4}, {configured}, {});
    // The stage's constructor alone must use up the same draws in the same order, even with a
    // configured customer wave.
    EXPECT_EQ(Random::draw(), next);

    // Customers served one by one find the stage's first item wave as it was drawn after its first customer wave.
    test::restart();
    EverStage stage({0, 4}, {}, {});
    Korvlib::EventTarget listener;
    std::vector<CustomerBase*> arrived;
    int served = 0;
    std::optional<std::pair<int, _item_id>> bubble;
    const auto arrive = [&](CustomerBase* customer) {
        arrived.push_back(customer);
        if (auto* bather = dynamic_cast<NormalCustomer*>(customer)) {
            bather->poolItemEvent.connect(
                &listener, [&](const Data::PoolItemEventData& drop) { bubble.emplace(served, drop.item->getId()); });
        }
    };
    stage.topDoorCustomerEvent.connect(&listener, arrive);
    stage.bottomDoorCustomerEvent.connect(&listener, arrive);
    // Ten minutes of game time at most, so a stage that never drops an item ends in the failed
    // assertion below and not in an endless loop.
    for (int elapsed = 0; elapsed < 600'000 && !bubble; elapsed += 100) {
        stage.updateMS(100);
        // The list is swapped for an empty one first, so an arrival during the handling could not
        // upset the loop; it would wait for the next round.
        for (CustomerBase* customer : std::exchange(arrived, {})) {
            customer->onEntanceAnimationDone(false);
            if (auto* trouble = dynamic_cast<TroubleCustomer*>(customer)) {
                trouble->Clicked(false);
            } else {
                // Counted before the customer enters the pool, because the item event reads
                // `served` and the threshold includes the customer who brings the item. Trouble
                // customers are clicked away and do not count.
                ++served;
                customer->IntoPool(customer->getGender());
            }
            customer->clear(false);
        }
    }
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->first, item.getCustomerIndex());
    EXPECT_EQ(bubble->second, item.getItemId());
}

} // namespace Model
