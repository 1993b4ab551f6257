// The names under which things appear in reports. Collected statistics depend on them, misspellings included.
#include "platform/analytics/LogHelper.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace Utils {

namespace {

// A name is found by its distance from DoubleScore, so the order must match that of the ids. A
// name inserted in the middle would shift all that follow it.
constexpr auto kItemNames = std::to_array<std::string_view>({
    "DoubleScore",        "HappyCandy",         "ManDoorPlate",       "WomanDoorPlate",     "ManTransformDoor",
    "WomanTransformDoor", "FrozenIce",          "RestoreHP",          "DuckTransform",      "TimeMachine",
    "LuckyBag",           "FullLevelPet_Lv1",   "FullLevelPet_Lv2",   "FullLevelPet_Lv3",   "FullLevelPet_Lv4",
    "HighScoreStart_Lv1", "HighScoreStart_Lv2", "HighScoreStart_Lv3", "HighScoreStart_Lv4", "MistakeShield_Lv1",
    "MistakeShield_Lv2",  "MistakeShield_Lv3",  "ScoreAddition_Lv1",  "ScoreAddition_Lv2",  "ScoreAddition_Lv3",
    "ScoreAddition_Lv4",  "CoinAddition_Lv1",   "CoinAddition_Lv2",   "CoinAddition_Lv3",   "CoinAddition_Lv4",
});
constexpr auto kPetNames =
    std::to_array<std::string_view>({"Eggy", "Lion", "Nicy", "Pandy", "Mudhorse", "Koala", "Ben", "Mimi"});
constexpr auto kFoodNames =
    std::to_array<std::string_view>({"Strawberry", "Lollipops", "Donuts", "Chocolate", "Pudding", "Cake", "Fruit",
                                     "Hamburger", "Noodles", "Chicken", "Steak", "Crab"});
constexpr auto kStageNames =
    std::to_array<std::string_view>({"Stage01", "Stage02", "Stage03", "Stage04", "Stage05", "Stage06", "Stage07",
                                     "Stage08", "Stage09", "Stage10", "Stage11", "Stage12"});

// `names` begins with the name of `first`.
template <class Id>
std::string_view nameOf(Id id, Id first, std::span<const std::string_view> names, std::string_view unknown) {
    // An id below the first gives a negative difference, which becomes a huge unsigned index, so
    // the single comparison rejects both ends. Two past DoubleScore gives index 2, "ManDoorPlate";
    // a stage of -1 gives the unknown name.
    const auto index = static_cast<std::size_t>(static_cast<std::int64_t>(id) - static_cast<std::int64_t>(first));
    return index < names.size() ? names[index] : unknown;
}

} // namespace

std::string_view LogHelper::getItemName(_item_id item) {
    return nameOf(item, _item_id::DoubleScore, kItemNames, "Unkown Item");
}

std::string_view LogHelper::getPetName(_pet_id pet) {
    return nameOf(pet, _pet_id::Eggy, kPetNames, "Unkown Pet");
}

std::string_view LogHelper::getPetFoodName(_pet_food_id food) {
    return nameOf(food, _pet_food_id::Strawberry, kFoodNames, "Unkown PetFood");
}

// Indices 0 to 11 give "Stage01" to "Stage12"; 12 is already unknown.
std::string_view LogHelper::getStageName(int stage) {
    return nameOf(stage, 0, kStageNames, "Unkown Stage");
}

// Returns a view into `name`, so the result lives no longer than the caller's text.
std::string_view LogHelper::clearClassName(std::string_view name) {
    if (!name.ends_with('E'))
        return name;
    // In the mangled form a nested name ends in E and its parts are preceded by their lengths.
    // Without the E, the last digit of "N10Controller9MainScene" is the 9, and what follows it is
    // the class.
    name.remove_suffix(1);
    const std::size_t lastDigit = name.find_last_of("0123456789");
    return lastDigit == std::string_view::npos ? name : name.substr(lastDigit + 1);
}

} // namespace Utils
