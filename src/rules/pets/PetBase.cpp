/*
 * Works out from a pet's level how much it adds to item times and to the score and coin rates, and
 * what the next level costs. The constructor calculates the additions once and pairs each with the
 * provider's getter that it goes to; affectTo() and removeAffect() then run through that list. The
 * level is not changed afterwards, so a pet of another level is another object.
 */
#include "rules/pets/PetBase.h"

namespace Model {

namespace {

constexpr int kLastEarlyLevel = 25;
constexpr int kLastMiddleLevel = 50;

constexpr int kFirstFlatPriceLevel = 25;
constexpr int kFirstDiamondLevel = 60;
constexpr std::uint32_t kCoinsPerLevel = 100;
constexpr std::uint32_t kFlatCoins = 3000;
constexpr std::uint32_t kFlatDiamonds = 30;

// Milliseconds that an item gains with each stair, which grow shorter as the pet grows.
constexpr int kEarlyStep = 300;
constexpr int kMiddleStep = 200;
constexpr int kLateStep = 100;
constexpr int kLevelsPerStair = 5;

// From `addition` at `level`, one step more for every stair.
struct Stairs {
    int level;
    int addition;

    // Whole-number division holds the value for five levels. From -3 with a step of 300, level 1
    // gives 4 / 5 = 0 and level 2 gives 5 / 5 = 1, so 300.
    int at(int petLevel, int step) const { return (petLevel - level) / kLevelsPerStair * step + addition; }
};

bool isLevel(int level) {
    return level >= 1 && level <= PetBase::kMaxLevel;
}

// The stairs of the five items are a level apart, so that each level-up lengthens one of them.
int itemAddition(int level, Stairs early, Stairs middle, Stairs late) {
    if (!isLevel(level))
        return 0;
    if (level <= kLastEarlyLevel)
        return early.at(level, kEarlyStep);
    return level <= kLastMiddleLevel ? middle.at(level, kMiddleStep) : late.at(level, kLateStep);
}

// One percent a level at first, then one for every two.
int rateAddition(int level, int slowerFromLevel) {
    if (!isLevel(level))
        return 0;
    // Level 25 gives 24. After that the start decides which levels gain: from 25, levels 26 and 27
    // give 24 and 25; from 26, both give 25 and level 28 gives 26.
    return level <= kLastEarlyLevel ? level - 1 : (level - slowerFromLevel) / 2 + slowerFromLevel - 1;
}

} // namespace

int PetBase::doorPlateAdditionByLevel(int level) {
    return itemAddition(level, {-3, 0}, {26, 1700}, {51, 2600});
}

int PetBase::frozenIceAdditionByLevel(int level) {
    return itemAddition(level, {-2, 0}, {22, 1500}, {47, 2500});
}

int PetBase::happyCandyAddtionByLevel(int level) {
    return itemAddition(level, {-1, 0}, {23, 1500}, {48, 2500});
}

int PetBase::transformDoorAdditionByLevel(int level) {
    return itemAddition(level, {0, 0}, {24, 1500}, {49, 2500});
}

int PetBase::doubleScoreAdditionByLevel(int level) {
    // Level 25 still gives (25 - 1) / 5 * 300 = 1200, and level 26 begins the middle stairs at
    // 1500.
    return itemAddition(level, {1, 0}, {25, 1500}, {50, 2500});
}

int PetBase::scoreAdditionByLevel(int level) {
    return rateAddition(level, kLastEarlyLevel);
}

int PetBase::coinAdditionByLevel(int level) {
    return rateAddition(level, kLastEarlyLevel + 1);
}

PetBase::PetBase(_pet_id id, int level)
    : m_id(id),
      m_level(level), m_levelBonuses{{
                          {&IPetAffectableProvider::getDoorPlateTime, doorPlateAdditionByLevel(level)},
                          {&IPetAffectableProvider::getFrozenIceTime, frozenIceAdditionByLevel(level)},
                          {&IPetAffectableProvider::getHappyCandyTime, happyCandyAddtionByLevel(level)},
                          {&IPetAffectableProvider::getTransformDoorTime, transformDoorAdditionByLevel(level)},
                          {&IPetAffectableProvider::getDoubleScoreTime, doubleScoreAdditionByLevel(level)},
                          {&IPetAffectableProvider::getScoreAdditionRate, scoreAdditionByLevel(level)},
                          {&IPetAffectableProvider::getCoinAdditionRate, coinAdditionByLevel(level)},
                      }} {}

Data::Cost PetBase::getLevelUpCost() const {
    // There is no level to buy at 120 or outside the range, and the price is 0 coins.
    if (!isLevel(m_level) || m_level == kMaxLevel)
        return {Data::_cost_type::Coin, 0};
    // Tested before the flat coin price, since level 60 would pass that test too.
    if (m_level >= kFirstDiamondLevel)
        return {Data::_cost_type::Diamond, kFlatDiamonds};
    if (m_level >= kFirstFlatPriceLevel)
        return {Data::_cost_type::Coin, kFlatCoins};
    // Level 1 costs 100 coins to leave, and level 24 costs 2400.
    return {Data::_cost_type::Coin, kCoinsPerLevel * static_cast<std::uint32_t>(m_level)};
}

void PetBase::affectTo(IPetAffectableProvider& provider) {
    affectPetSpecialTo(provider);
    for (Bonus& bonus : m_levelBonuses)
        bonus.affectTo(provider);
}

// Takes out what affectTo() put in, so it needs the same pet and the same provider.
void PetBase::removeAffect(IPetAffectableProvider& provider) {
    removeAffectPetSpecial(provider);
    for (Bonus& bonus : m_levelBonuses)
        bonus.removeFrom(provider);
}

} // namespace Model
