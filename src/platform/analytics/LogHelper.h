// The only place where the game reports analytics. Each operation stands for one event of the game, and words it for
// the connected analytics::Kit. A balance is read when the report is made, so report after the change. UI thread
// only, except for logout() and pay().
#pragma once

#include "data/ItemTypes.h"

#include <functional>
#include <string_view>

namespace Data {
struct PetItem;
}

namespace Utils {

class LogHelper {
public:
    // Where buyPet() finds a pet's prices. Until one is set, it reports nothing.
    static void setPetTable(std::function<Data::PetItem(_pet_id)> lookUp);

    static void login();
    static void logout();

    // Amounts are in yuan. A start without an order id is not reported.
    static void payStart(int amount, const char* orderId);
    static void pay(int amount);

    static void gainCoinDailySignIn(int amount);
    static void gainCoinGame(int amount);
    static void gainCoinPetLottery(int amount);
    static void gainCoinChest(int amount);
    static void gainCoinMail(int amount);
    static void gainDiamondDailySignIn(int amount);
    static void gainDiamondPetLottery(int amount);
    static void gainDiamondChest(int amount);
    static void gainDiamondMail(int amount);

    static void loseCoinResurgence(int amount, int times);
    static void loseDiamondResurgence(int amount, int times);
    static void loseDiamondPetLottery(int amount);

    static void gainItemMail(_item_id item, int count);
    static void gainItemChest(_item_id item, int count);
    static void gainItemPetLottery(_item_id item, int count);
    static void gainItemDailySignIn(_item_id item, int count);
    static void useBarItem(_item_id item);
    static void usePopItem(_item_id item);

    // At its configured price; an item that has none is not reported.
    static void buyItem(_item_id item);
    static void loseCoinItem(int price, _item_id item);
    static void loseDiamondItem(int price, _item_id item);

    static void buyPet(_pet_id pet);
    static void loseCoinPet(int price, _pet_id pet);
    static void loseDiamondPet(int price, _pet_id pet);
    static void loseCoinPetLevelUp(int price, _pet_id pet, int level);
    static void loseDiamondPetLevelUp(int price, _pet_id pet, int level);
    static void loseCoinPetFoodFriend(int price, _pet_food_id food);
    static void loseDiamondPetFoodFriend(int price, _pet_food_id food);
    static void loseCoinPetFoodMine(int price, _pet_food_id food);
    static void loseDiamondPetFoodMine(int price, _pet_food_id food);

    // `stage` is the index of the round, not a stage id: only rounds have names.
    static void stageStart(int stage);
    static void stageComplete(int stage);
    static void stageFailedByPauseBtn(int stage);
    static void stageFailedByHeartLose(int stage);
    static void stageFailedByExplode(int stage);

    // An event without a name is not reported.
    static void onEvent(const char* name, const char* label = nullptr);
    static void buttonEvent(std::string_view label);

    // Takes the names that typeid gives the two scenes.
    static void replaceFromScene(std::string_view from, std::string_view to);

    static std::string_view getItemName(_item_id item);
    static std::string_view getPetName(_pet_id pet);
    static std::string_view getPetFoodName(_pet_food_id food);
    static std::string_view getStageName(int stage);

    // "N10Controller9MainSceneE" gives "MainScene". A name that is not nested stays as it is.
    static std::string_view clearClassName(std::string_view name);
};

} // namespace Utils
