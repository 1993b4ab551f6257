// What is kept on the device. GlobalDataOnline.cpp has what the server reports.
#include "player/GlobalData.h"

#include "engine/core/Singleton.h"
#include "player/SqliteHelper.h"
#include "rules/pets/PetFactory.h"

#include <fmt/printf.h>

#include <algorithm>
#include <utility>

namespace Data {

namespace {

// The keys from here to the stage log are used without a player id, so players who share the
// device share these values.
constexpr std::string_view kUidKey = "GLOBAL_DATA_USER_ID";
constexpr std::string_view kSocialTypeKey = "GLOBAL_SOCIAL_TYPE_KEY";
constexpr std::string_view kSocialIdKey = "GLOBAL_SOCIAL_ID_KEY";
constexpr std::string_view kDailySignInGivenKey = "DAILY_SIGN_IN_GIVEN_KEY";
constexpr std::string_view kStageLogKey = "STAGE_LOG_KEY";

// Per user. Saves hold the chosen buff under the items' pattern as it stands, "%d" and all.
constexpr std::string_view kItemKeyPattern = "GLOBAL_DATA_ITEM_%d_KEY";
constexpr std::string_view kBuffKey = kItemKeyPattern;
constexpr std::string_view kPetFoodKeyPattern = "GLOBAL_DATA_PET_FOOD_%d_KEY";
constexpr std::string_view kMaxStageIndexKey = "maxStageIndex";

Utils::SqliteHelper& store() {
    return Utils::SqliteHelper::shareSqliteHelper();
}

std::string keyOf(_item_id item) {
    // Item 3 gives "GLOBAL_DATA_ITEM_3_KEY". The number comes from the enum, so renumbering the
    // items would attach saved counts to the wrong ones.
    return fmt::sprintf(kItemKeyPattern, static_cast<int>(item));
}

std::string keyOf(_pet_food_id food) {
    return fmt::sprintf(kPetFoodKeyPattern, static_cast<int>(food));
}

} // namespace

GlobalData& GlobalData::sharedGlobalData() {
    return engine::singleton<GlobalData>();
}

GlobalData::GlobalData() {
    // Has to be read before initUserData runs, which builds the buff's key from this id.
    m_player.uid = store().getUint(kUidKey);
    m_player.socialType = static_cast<std::uint8_t>(store().getUint(kSocialTypeKey));
    m_player.socialId = store().getUint(kSocialIdKey);
    m_soapTimer.tickEvent.connect(this, &GlobalData::soapTick);
    initUserData();
}

GlobalData::~GlobalData() = default;

void GlobalData::setUid(std::uint32_t uid) {
    // Only the id changes here. The buff and the free counts in memory still belong to the
    // previous id until initUserData or resetUserData runs.
    m_player.uid = uid;
    store().setUint(kUidKey, uid);
}

void GlobalData::setSocialId(std::uint8_t type, std::uint32_t id) {
    m_player.socialType = type;
    m_player.socialId = id;
    store().setUint(kSocialTypeKey, type);
    store().setUint(kSocialIdKey, id);
}

// The constructor calls this, when the store cannot yet ask the shared instance for the player id.
void GlobalData::initUserData() {
    const std::string key = Utils::SqliteHelper::parseKey(getUid(), kBuffKey);
    m_buff = static_cast<_item_id>(store().getInt(key, static_cast<int>(_item_id::None)));
    // Emptied, not filled: getItemFreeCount reads each count again when it is next asked for.
    m_itemFreeCounts.clear();
}

void GlobalData::resetUserData() {
    // Clears memory only; the stored counts and buff remain. The next getPet then creates the
    // starting pet again.
    m_itemFreeCounts.clear();
    m_buff = _item_id::None;
    m_pet.reset();
}

Model::PetBase& GlobalData::getPet() {
    // Until a pet has been set, a level 1 Eggy stands in, created on first use and without firing
    // onPlayerInfoChanged. Do not keep the returned reference across setPet or resetUserData,
    // which replace the pet.
    if (!m_pet)
        m_pet = Model::PetFactory::createPet(_pet_id::Eggy, 1);
    return *m_pet;
}

void GlobalData::setPet(_pet_id id, int level) {
    m_pet = Model::PetFactory::createPet(id, level);
    // A payment waiting in KavloSdkWrapper listens to this event too and goes ahead when it fires.
    onPlayerInfoChanged.fire(this);
}

void GlobalData::setPetDiscount(std::uint32_t discount) {
    m_petDiscount = std::min(discount, kMaxPetDiscount);
}

int GlobalData::getItemFreeCount(_item_id item) {
    // try_emplace tells a count that was never read from one that is 0, so the store is asked once
    // per item until the map is cleared.
    const auto [entry, isNew] = m_itemFreeCounts.try_emplace(item);
    if (isNew)
        entry->second = store().getUserInt(keyOf(item));
    return entry->second;
}

int GlobalData::useItem(_item_id item, int count) {
    // A negative count adds items. The difference is taken in 64 bits so that it cannot overflow;
    // 2147483647 less -1 turns negative in the cast to int, and so nothing is saved.
    const auto left = static_cast<int>(std::int64_t{getItemFreeCount(item)} - count);
    if (left >= 0) {
        m_itemFreeCounts[item] = left;
        store().setUserInt(keyOf(item), left);
    }
    // A negative result means that there were too few and nothing was used: 3 owned and 5 wanted
    // returns -2, with the count still 3.
    return left;
}

std::uint32_t GlobalData::getPetFoodCount(_pet_food_id food) const {
    return store().getUserUint(keyOf(food));
}

void GlobalData::setPetFoodCount(_pet_food_id food, std::uint32_t count) {
    store().setUserUint(keyOf(food), count);
}

void GlobalData::increasePetFood(_pet_food_id food, std::uint32_t count) {
    store().incrUserUint(keyOf(food), count);
}

void GlobalData::decreasePetFood(_pet_food_id food, std::uint32_t count) {
    const std::uint32_t owned = getPetFoodCount(food);
    // Taking off no more than is owned keeps the unsigned result from wrapping: 3 owned less 5
    // leaves 0.
    setPetFoodCount(food, owned - std::min(owned, count));
}

void GlobalData::saveGift(const StructGift& gift) {
    // Gifts of other types are passed over without a sign, so the caller has to deal with them.
    if (gift.type == GiftType::Item)
        recevieItem(static_cast<_item_id>(gift.id), gift.count);
    else if (gift.type == GiftType::PetFood)
        increasePetFood(static_cast<_pet_food_id>(gift.id), gift.count);
}

void GlobalData::saveGifts(const std::vector<StructGift>& gifts) {
    for (const StructGift& gift : gifts)
        saveGift(gift);
}

void GlobalData::setBuff(_item_id buff) {
    // exchange returns the old buff, so the store is written only when the choice has changed.
    if (std::exchange(m_buff, buff) != buff)
        store().setUserInt(kBuffKey, static_cast<int>(buff));
}

void GlobalData::unLockItemBox(int index) {
    // Boxes open strictly in order. With 2 unlocked, index 2 raises the number to 3, while 1 and 3
    // change nothing.
    if (index == m_player.unlockedItemBoxes)
        ++m_player.unlockedItemBoxes;
}

void GlobalData::stageGuideFinish(int stage) {
    // The flags of all stages share one stored word, so it is read, changed in one place and
    // written back whole.
    HexData guides{m_stageGuides.get()};
    guides.setValueAtIndex(stage, true);
    m_stageGuides.set(guides.word);
}

std::uint32_t GlobalData::getMaxStageIndex() const {
    return store().getUserUint(kMaxStageIndexKey);
}

void GlobalData::setMaxStageIndex(std::uint32_t index) {
    // Written without comparing, so a caller that wants to keep the highest index has to check
    // getMaxStageIndex first.
    store().setUserUint(kMaxStageIndexKey, index);
}

std::string GlobalData::getStageLog() const {
    return store().getString(kStageLogKey).value_or("");
}

void GlobalData::writeStageLog(std::string_view log) {
    store().setString(kStageLogKey, log);
}

bool GlobalData::isDailySignInGiven() const {
    return store().getBool(kDailySignInGivenKey);
}

void GlobalData::setDailySignInGiven(bool given) {
    store().setBool(kDailySignInGivenKey, given);
    std::ranges::replace(m_dailySignInStatuses, _gift_status_::Available, _gift_status_::Taken);
}

void GlobalData::setDailySignInData(bool given, std::vector<_gift_status_> statuses) {
    store().setBool(kDailySignInGivenKey, given);
    // These statuses replace the old ones as they come, without the change from Available to Taken
    // that setDailySignInGiven makes.
    m_dailySignInStatuses = std::move(statuses);
}

} // namespace Data
