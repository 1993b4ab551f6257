/*
 * Loads the entries for items and buffs from configuration text, and makes the item objects. The
 * constructor loads both installed files through initItemConf and initItemBuffConf, which share
 * readEntries for the checks and differ in the ids they accept and in what they store. getItem and
 * getItemBuff look up the stored entries. createItem needs such an entry, since it takes the
 * item's duration from it, while createGameBuff works without one, from figures written in the
 * code.
 */
#include "rules/items/ItemFactory.h"

#include "engine/core/MissingAsset.h"
#include "engine/core/Singleton.h"
#include "korvlib/config/ConfEntries.h"
#include "korvlib/config/ConfigManager.h"
#include "rules/items/GameBuffs.h"
#include "rules/items/StageItems.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace Utils {

namespace {

using Korvlib::Json;

constexpr int kLargestPrice = 10'000'000;
// Ten minutes, the upper bound for an entry's DurationTime.
constexpr int kLongestMs = 600'000;

// Calls `store` with the id and the element of each entry, its id a whole number from `first` to `last` that no
// earlier entry gave. An entry that `store` or its id refuses is named, and what it would replace is kept. False when
// there is no list of entries; a "Config" that is there and no list is named too.
bool readEntries(std::string_view text, std::string_view source, std::string_view idKey, _item_id first, _item_id last,
                 const auto& store) {
    std::vector<Json> entries;
    try {
        entries = Korvlib::checkedList(Json::parse(text)["Config"], "Config");
    } catch (const Korvlib::BadEntry& bad) {
        engine::reportLeftOut(source, bad, "the configuration");
        // Nothing has been stored at this point, so the entries of an earlier text stay as they
        // were.
        return false;
    }
    Korvlib::UniqueIds ids;
    engine::LeftOutParts leftOut(source, "the entry");
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const std::string where = Korvlib::elementOf("Config", index);
        // The try is inside the loop so that one bad entry costs only itself, and the entries
        // after it are still read.
        try {
            const std::string idWhere = fmt::format("{}.{}", where, idKey);
            // The range is checked on the plain number, before the cast, so store only gets ids
            // from first to last.
            const int id =
                Korvlib::requiredInt(entries[index][idKey], static_cast<int>(first), static_cast<int>(last), idWhere);
            // Noted before store runs, so that a repeated id is refused before it can overwrite
            // the entry that came first in this text.
            ids.note(id, idWhere);
            store(static_cast<_item_id>(id), entries[index], where);
        } catch (const Korvlib::BadEntry& bad) {
            leftOut.add(bad);
        }
    }
    // True even if every single entry was refused: the result tells whether there was a list, not
    // whether anything was stored.
    return !entries.empty();
}

// Null for an id without an entry. The pointer leads into the map itself, whose elements do not
// move when others are added, but a later text that lists the same id changes what it points at.
template <class Value>
const Value* find(const std::map<_item_id, Value>& entries, _item_id id) {
    const auto entry = entries.find(id);
    return entry == entries.end() ? nullptr : &entry->second;
}

} // namespace

ItemFactory& ItemFactory::shareInstance() {
    return engine::singleton<ItemFactory>();
}

// An installed file that cannot be used is named, and the game goes on without its entries, as without the file, until
// the configuration service gives them.
ItemFactory::ItemFactory() {
    const std::string buffs = Korvlib::FileHelper::readAllContent(kItemBuffFile);
    m_installedBuffsUsable = initItemBuffConf(buffs, kItemBuffFile);
    if (!m_installedBuffsUsable)
        Korvlib::reportUnusableConf(kItemBuffFile, buffs);
    const std::string items = Korvlib::FileHelper::readAllContent(kItemFile);
    m_installedItemsUsable = initItemConf(items, kItemFile);
    if (!m_installedItemsUsable)
        Korvlib::reportUnusableConf(kItemFile, items);
}

// A price is multiplied by the shop's discount, and a duration added to the stage's clock.
bool ItemFactory::initItemConf(std::string_view text, std::string_view source) {
    // The range ends at the same id as that of the buffs, so an entry here can give a buff level
    // its price as well.
    return readEntries(text, source, "ItemId", _item_id::DoubleScore, _item_id::CoinAddition_Lv4,
                       [this](_item_id id, const Json& entry, const std::string& where) {
                           // Texts are merged: one loaded later replaces the ids it lists, and the
                           // others keep their entries. A refused number throws before the
                           // assignment, so an older entry is never half overwritten.
                           m_items[id] = {
                               id, Korvlib::requiredInt(entry["Coin"], 0, kLargestPrice, where + ".Coin"),
                               Korvlib::requiredInt(entry["Diamond"], 0, kLargestPrice, where + ".Diamond"),
                               Korvlib::requiredInt(entry["DurationTime"], 0, kLongestMs, where + ".DurationTime"),
                               entry["Desc"].asString()};
                       });
}

bool ItemFactory::initItemBuffConf(std::string_view text, std::string_view source) {
    return readEntries(text, source, "BuffId", _item_id::HighScoreStart_Lv1, _item_id::CoinAddition_Lv4,
                       [this](_item_id id, const Json& entry, const std::string&) {
                           // Only the description comes from the text; what a level adds to the
                           // game is set in createGameBuff.
                           m_buffs[id] = {id, entry["Desc"].asString()};
                       });
}

const Data::ItemData* ItemFactory::getItem(_item_id id) const {
    return find(m_items, id);
}

const Data::ItemBuffData* ItemFactory::getItemBuff(_item_id id) const {
    return find(m_buffs, id);
}

std::unique_ptr<Model::ItemBase> ItemFactory::createItem(_item_id id, _item_door_id door) const {
    using namespace Model;

    const Data::ItemData* item = getItem(id);
    // Without a stored entry there is no duration, so even an id that the switch knows gives null.
    if (!item)
        return nullptr;

    const std::int32_t duration = item->m_duration;
    switch (id) {
    case _item_id::DoubleScore: return std::make_unique<DoubleScoreItem>(door, duration);
    case _item_id::HappyCandy: return std::make_unique<HappyCandyItem>(door, duration);
    case _item_id::ManDoorPlate: return std::make_unique<ManDoorPlateItem>(door, duration);
    case _item_id::WomanDoorPlate: return std::make_unique<WomanDoorPlateItem>(door, duration);
    case _item_id::ManTransformDoor: return std::make_unique<ManTransformDoorItem>(door, duration);
    case _item_id::WomanTransformDoor: return std::make_unique<WomanTransformDoorItem>(door, duration);
    case _item_id::FrozenIce: return std::make_unique<FrozenIceItem>(door, duration);
    // The configured duration is not passed on for this item.
    case _item_id::RestoreHP: return std::make_unique<RestoreHPItem>(door);
    case _item_id::DuckTransform: return std::make_unique<DuckTransformItem>(door, duration);
    // A buff level can have an entry too and so get this far; createGameBuff makes those.
    default: return nullptr;
    }
}

std::unique_ptr<Model::GameBuffItem> ItemFactory::createGameBuff(_item_id id) {
    using namespace Model;

    // The unit of the figure depends on the buff: points for HighScoreStart, mistakes for
    // MistakeShield, and percent for ScoreAddition and CoinAddition. Each level carries its full
    // figure, not a step on top of the level below: ScoreAddition_Lv3 adds 15, not 5 + 10 + 15,
    // because a new level replaces the running one.
    switch (id) {
    case _item_id::HighScoreStart_Lv1: return std::make_unique<HighScoreStartItem>(id, 10'000);
    case _item_id::HighScoreStart_Lv2: return std::make_unique<HighScoreStartItem>(id, 20'000);
    case _item_id::HighScoreStart_Lv3: return std::make_unique<HighScoreStartItem>(id, 30'000);
    case _item_id::HighScoreStart_Lv4: return std::make_unique<HighScoreStartItem>(id, 50'000);
    case _item_id::MistakeShield_Lv1: return std::make_unique<MistakeShieldItem>(id, 1);
    case _item_id::MistakeShield_Lv2: return std::make_unique<MistakeShieldItem>(id, 2);
    case _item_id::MistakeShield_Lv3: return std::make_unique<MistakeShieldItem>(id, 3);
    case _item_id::ScoreAddition_Lv1: return std::make_unique<ScoreAdditionRateItem>(id, 5);
    case _item_id::ScoreAddition_Lv2: return std::make_unique<ScoreAdditionRateItem>(id, 10);
    case _item_id::ScoreAddition_Lv3: return std::make_unique<ScoreAdditionRateItem>(id, 15);
    case _item_id::ScoreAddition_Lv4: return std::make_unique<ScoreAdditionRateItem>(id, 20);
    case _item_id::CoinAddition_Lv1: return std::make_unique<CoinAdditionRateItem>(id, 50);
    case _item_id::CoinAddition_Lv2: return std::make_unique<CoinAdditionRateItem>(id, 100);
    case _item_id::CoinAddition_Lv3: return std::make_unique<CoinAdditionRateItem>(id, 200);
    case _item_id::CoinAddition_Lv4: return std::make_unique<CoinAdditionRateItem>(id, 300);
    default: return nullptr;
    }
}

} // namespace Utils
