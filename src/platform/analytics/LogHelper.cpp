/*
 * Turns events of the game into calls on the connected analytics kit. The public operations choose
 * a reason, an item or pet name and a currency, then pass through small helpers such as gain(),
 * lose() and gainItem() to report(), which makes the call or drops it when no kit is connected.
 * Coin and diamond reports also carry the player's balance, read from GlobalData at that moment.
 * Nothing is queued or repeated, so events from before a kit is connected are lost.
 */
#include "platform/analytics/LogHelper.h"

#include "data/PetRecords.h"
#include "engine/core/Singleton.h"
#include "platform/analytics/Kit.h"
#include "player/GlobalData.h"
#include "rules/items/ItemFactory.h"

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

namespace Utils {

namespace {

using analytics::Kit;

constexpr std::string_view kItemType = "ITEM";
constexpr std::string_view kCurrency = "CNY";
constexpr std::string_view kPaymentType = "kavlo_sdk";

// These reasons are shared by coin, diamond and item reports, so one source of rewards is worded
// alike in all of them.
constexpr std::string_view kDailySignIn = "DailySignIn";
constexpr std::string_view kPetLottery = "PetLottery";
constexpr std::string_view kChest = "Chest";
constexpr std::string_view kMail = "Mail";

enum class Money { Coin, Diamond };

// Kept as a singleton so that the static operations can reach it. The function is empty until
// setPetTable() runs.
struct PetTable {
    std::function<Data::PetItem(_pet_id)> lookUp;
};

// The parameter types are deduced from the Kit method alone; type_identity_t keeps the arguments
// out of deduction, so they simply convert, as an unsigned balance does to int64. The local
// shared_ptr keeps the kit alive through the call. Arguments are evaluated before the check for a
// kit, so names and balances are looked up even when nothing is connected.
template <class... Parameters>
void report(void (Kit::*operation)(Parameters...), std::type_identity_t<Parameters>... arguments) {
    if (const auto kit = analytics::connectedKit())
        (*kit.*operation)(arguments...);
}

std::string_view nameOf(Money money) {
    return money == Money::Coin ? "Coin" : "Diamond";
}

std::uint32_t balanceOf(Money money) {
    const Data::GlobalData& player = Data::GlobalData::sharedGlobalData();
    return money == Money::Coin ? player.getCoin() : player.getDiamond();
}

// The amount is the change and the balance is what the player holds afterwards. With 100 coins and
// a reward of 20, credit first and then call, so that 20 and 120 are reported.
void gain(Money money, std::string_view reason, int amount) {
    report(&Kit::gainCoin, reason, amount, balanceOf(money), nameOf(money));
}

// The amount is passed on as given, not negated: a price of 30 is reported as 30, and the choice
// of Kit method marks it as a loss. A string built for the reason lives until this call returns,
// so a view of it is enough here.
void lose(Money money, std::string_view reason, int amount) {
    report(&Kit::loseCoin, reason, amount, balanceOf(money), nameOf(money));
}

void gainItem(_item_id item, int count, std::string_view reason) {
    report(&Kit::getItem, LogHelper::getItemName(item), kItemType, count, reason);
}

void useItem(_item_id item, std::string_view reason) {
    report(&Kit::consumeItem, LogHelper::getItemName(item), kItemType, 1, reason);
}

std::string resurgenceReason(int times) {
    return fmt::format("Resurgence x{}", times);
}

// Level 3 for the Lion gives "Lion upgrade to 3"; the level is printed as the caller passes it.
std::string upgradeReason(_pet_id pet, int level) {
    return fmt::format("{} upgrade to {}", LogHelper::getPetName(pet), level);
}

std::string friendFeedingReason(_pet_food_id food) {
    return fmt::format("FeedFriendPet_{}", LogHelper::getPetFoodName(food));
}

std::string ownFeedingReason(_pet_food_id food) {
    return fmt::format("FeedMyPet_{}", LogHelper::getPetFoodName(food));
}

} // namespace

void LogHelper::setPetTable(std::function<Data::PetItem(_pet_id)> lookUp) {
    engine::singleton<PetTable>().lookUp = std::move(lookUp);
}

// The account is named first, then its type and both balances are sent, so that these follow the
// login they belong to.
void LogHelper::login() {
    const Data::GlobalData& player = Data::GlobalData::sharedGlobalData();
    report(&Kit::login, std::to_string(player.getUid()));
    report(&Kit::setAccountType, player.isUserLogin() ? 1 : 0);
    for (const Money money : {Money::Coin, Money::Diamond})
        report(&Kit::setCoinNum, balanceOf(money), nameOf(money));
}

void LogHelper::logout() {
    report(&Kit::logout);
}

void LogHelper::payStart(int amount, const char* orderId) {
    // A string_view must not be made from a null pointer, so the check comes before the
    // conversion.
    if (orderId)
        report(&Kit::onCharge, orderId, amount, kCurrency, kPaymentType);
}

// Uses nothing but the amount and constants, and no player data, which lets it run off the UI
// thread. Keep it so.
void LogHelper::pay(int amount) {
    report(&Kit::onChargeOnlySuccess, amount, kCurrency, kPaymentType);
}

void LogHelper::gainCoinDailySignIn(int amount) {
    gain(Money::Coin, kDailySignIn, amount);
}

void LogHelper::gainCoinGame(int amount) {
    gain(Money::Coin, "Game", amount);
}

void LogHelper::gainCoinPetLottery(int amount) {
    gain(Money::Coin, kPetLottery, amount);
}

void LogHelper::gainCoinChest(int amount) {
    gain(Money::Coin, kChest, amount);
}

void LogHelper::gainCoinMail(int amount) {
    gain(Money::Coin, kMail, amount);
}

void LogHelper::gainDiamondDailySignIn(int amount) {
    gain(Money::Diamond, kDailySignIn, amount);
}

void LogHelper::gainDiamondPetLottery(int amount) {
    gain(Money::Diamond, kPetLottery, amount);
}

void LogHelper::gainDiamondChest(int amount) {
    gain(Money::Diamond, kChest, amount);
}

void LogHelper::gainDiamondMail(int amount) {
    gain(Money::Diamond, kMail, amount);
}

void LogHelper::loseCoinResurgence(int amount, int times) {
    lose(Money::Coin, resurgenceReason(times), amount);
}

void LogHelper::loseDiamondResurgence(int amount, int times) {
    lose(Money::Diamond, resurgenceReason(times), amount);
}

void LogHelper::loseDiamondPetLottery(int amount) {
    lose(Money::Diamond, kPetLottery, amount);
}

void LogHelper::gainItemMail(_item_id item, int count) {
    gainItem(item, count, kMail);
}

void LogHelper::gainItemChest(_item_id item, int count) {
    gainItem(item, count, kChest);
}

void LogHelper::gainItemPetLottery(_item_id item, int count) {
    gainItem(item, count, kPetLottery);
}

void LogHelper::gainItemDailySignIn(_item_id item, int count) {
    gainItem(item, count, kDailySignIn);
}

void LogHelper::useBarItem(_item_id item) {
    useItem(item, "Use item from bar");
}

// The item goes straight from the pool into use, so one gain is paired with one use and the two
// counts cancel out.
void LogHelper::usePopItem(_item_id item) {
    gainItem(item, 1, "Pop from pool");
    useItem(item, "Use item pop from pool");
}

// Sends two reports, the purchase and the loss of the money, so a caller must not add
// loseCoinItem() or loseDiamondItem() for the same purchase.
void LogHelper::buyItem(_item_id item) {
    const Data::ItemData* config = ItemFactory::shareInstance().getItem(item);
    if (!config)
        return;
    // A diamond price wins over a coin price: 5 diamonds and 300 coins are reported as 5 Diamond.
    // With no diamond price the coin price is used, even if it is 0.
    const Money money = config->m_costDiamond > 0 ? Money::Diamond : Money::Coin;
    const int price = money == Money::Diamond ? config->m_costDiamond : config->m_costCoin;
    report(&Kit::buyItem, getItemName(item), kItemType, 1, price, nameOf(money));
    lose(money, getItemName(item), price);
}

void LogHelper::loseCoinItem(int price, _item_id item) {
    lose(Money::Coin, getItemName(item), price);
}

void LogHelper::loseDiamondItem(int price, _item_id item) {
    lose(Money::Diamond, getItemName(item), price);
}

void LogHelper::buyPet(_pet_id pet) {
    const auto& lookUp = engine::singleton<PetTable>().lookUp;
    // Calling an empty std::function would throw.
    if (!lookUp)
        return;
    // Diamonds take precedence as in buyItem(), but only the loss of money is reported, under the
    // pet's name.
    if (const Data::PetItem config = lookUp(pet); config.diamond > 0)
        loseDiamondPet(config.diamond, pet);
    else
        loseCoinPet(config.coin, pet);
}

void LogHelper::loseCoinPet(int price, _pet_id pet) {
    lose(Money::Coin, getPetName(pet), price);
}

void LogHelper::loseDiamondPet(int price, _pet_id pet) {
    lose(Money::Diamond, getPetName(pet), price);
}

void LogHelper::loseCoinPetLevelUp(int price, _pet_id pet, int level) {
    lose(Money::Coin, upgradeReason(pet, level), price);
}

void LogHelper::loseDiamondPetLevelUp(int price, _pet_id pet, int level) {
    lose(Money::Diamond, upgradeReason(pet, level), price);
}

void LogHelper::loseCoinPetFoodFriend(int price, _pet_food_id food) {
    lose(Money::Coin, friendFeedingReason(food), price);
}

void LogHelper::loseDiamondPetFoodFriend(int price, _pet_food_id food) {
    lose(Money::Diamond, friendFeedingReason(food), price);
}

void LogHelper::loseCoinPetFoodMine(int price, _pet_food_id food) {
    lose(Money::Coin, ownFeedingReason(food), price);
}

void LogHelper::loseDiamondPetFoodMine(int price, _pet_food_id food) {
    lose(Money::Diamond, ownFeedingReason(food), price);
}

// The number sent is the index itself while the name counts from one: stage 0 is reported as 0
// with "Stage01".
void LogHelper::stageStart(int stage) {
    report(&Kit::beginLevel, stage, getStageName(stage));
}

void LogHelper::stageComplete(int stage) {
    report(&Kit::completeLevel, getStageName(stage));
}

void LogHelper::stageFailedByPauseBtn(int stage) {
    report(&Kit::failLevel, getStageName(stage), "PauseBtn");
}

void LogHelper::stageFailedByHeartLose(int stage) {
    report(&Kit::failLevel, getStageName(stage), "HeartLose");
}

void LogHelper::stageFailedByExplode(int stage) {
    report(&Kit::failLevel, getStageName(stage), "Explode");
}

// Only a null label selects the plain event; an empty one is still sent as a label.
void LogHelper::onEvent(const char* name, const char* label) {
    if (name && label)
        report(&Kit::onLabelledEvent, name, label);
    else if (name)
        report(&Kit::onEvent, name);
}

void LogHelper::buttonEvent(std::string_view label) {
    report(&Kit::onLabelledEvent, "buttonEvent", label);
}

// The scene that is left becomes the event's id and the one entered its label. Both are views into
// the arguments, which must outlive the call.
void LogHelper::replaceFromScene(std::string_view from, std::string_view to) {
    report(&Kit::onLabelledEvent, clearClassName(from), clearClassName(to));
}

} // namespace Utils
