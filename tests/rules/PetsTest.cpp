/*
 * Checks what a pet does to the values of a game. createPet makes a pet of a kind and a level,
 * affectTo puts its bonus on the game's values and removeAffect takes it off again; the tests read
 * those values directly, without playing.
 */
#include "rules/RegularGame.h"
#include "rules/pets/PetFactory.h"

#include <gtest/gtest.h>

#include <array>

namespace Model {

TEST(Pets, LevelTables) {
    using Row = std::array<int, 7>;
    // A row holds five durations and two rates, in the order they are read below. Up to level 25 a
    // level puts 300 on one duration, in turn: 4 times by level 5, 24 times by level 25, which is
    // 7200 in all. From level 50 to 120 the sum grows from 12'500 to 19'500, 100 a level.
    const std::pair<int, Row> cases[] = {
        {0, {}},
        {1, {}},
        {2, {300, 0, 0, 0, 0, 1, 1}},
        {5, {300, 300, 300, 300, 0, 4, 4}},
        {25, {1500, 1500, 1500, 1500, 1200, 24, 24}},
        {26, {1700, 1500, 1500, 1500, 1500, 24, 25}},
        {50, {2500, 2500, 2500, 2500, 2500, 36, 37}},
        {51, {2600, 2500, 2500, 2500, 2500, 37, 37}},
        {120, {3900, 3900, 3900, 3900, 3900, 71, 72}},
        {121, {}},
    };
    // One game serves all rows and removeAffect is not called, yet the bonus of the pet before
    // must be gone: level 121 reads 0 right after the 3900 of level 120.
    RegularGame game({});
    for (const auto& [level, expected] : cases) {
        const auto pet = PetFactory::createPet(_pet_id::Eggy, level);
        pet->affectTo(game);
        const Row additions{game.getDoorPlateTime().getValue(),   game.getFrozenIceTime().getValue(),
                            game.getHappyCandyTime().getValue(),  game.getTransformDoorTime().getValue(),
                            game.getDoubleScoreTime().getValue(), game.getScoreAdditionRate().getValue(),
                            game.getCoinAdditionRate().getValue()};
        EXPECT_EQ(additions, expected) << level;
    }
}

TEST(Pets, EachKindsBonusComesAndGoes) {
    RegularGame game({});
    const struct {
        _pet_id pet;
        // A reference to the game's own value, since a copy would not show what affectTo changes.
        Affectable<int>& value;
        int affected;
    } cases[] = {
        {_pet_id::Eggy, game.getDoorPlateTime(), 300},
        {_pet_id::Lion, game.getResurgenceCoinBaseCost(), 350},
        {_pet_id::Lion, game.getResurgenceDiamondBaseCost(), 7},
        {_pet_id::Nicy, game.getRichRate(), 10},
        {_pet_id::Pandy, game.getTroubleRate(), -10},
        {_pet_id::Mudhorse, game.getCustomerNormalTime(), 2000},
        {_pet_id::Koala, game.getHighScoreStart(), 30'000},
        {_pet_id::Ben, game.getHeartLimit(), 2},
        {_pet_id::Mimi, game.getResurgenceFreeTimes(), 1},
    };
    for (const auto& [id, value, affected] : cases) {
        const auto pet = PetFactory::createPet(id, 2);
        pet->affectTo(game);
        EXPECT_EQ(value.getValue(), affected);
        pet->removeAffect(game);
        EXPECT_EQ(value.getValue(), value.getBaseValue());
    }
}

TEST(Pets, LevelUpCosts) {
    using enum Data::_cost_type;
    // Levels 25 and 59 cost the same, level 60 is paid in diamonds, and level 120 is the last,
    // with no next one to pay for.
    const std::pair<int, Data::Cost> cases[] = {
        {24, {Coin, 2400}}, {25, {Coin, 3000}}, {59, {Coin, 3000}}, {60, {Diamond, 30}}, {120, {Coin, 0}}};
    for (const auto& [level, cost] : cases)
        EXPECT_EQ(PetFactory::createPet(_pet_id::Ben, level)->getLevelUpCost(), cost) << level;
}

TEST(Pets, AnUnknownPetIsTheFirstAtLevelOne) {
    // The level asked for is dropped along with the unknown kind.
    const auto pet = PetFactory::createPet(static_cast<_pet_id>(9), 40);
    EXPECT_EQ(pet->getId(), _pet_id::Eggy);
    EXPECT_EQ(pet->getLevel(), 1);
}

} // namespace Model
