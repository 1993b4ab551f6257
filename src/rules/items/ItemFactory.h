// What each item costs and how long it lasts, from the item files or the configuration service, and the making of items
// from that. An id that is not configured makes nothing.
#pragma once

#include "data/ItemTypes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Model {
class GameBuffItem;
class ItemBase;
} // namespace Model

namespace Data {

struct ItemData {
    _item_id m_iid = _item_id::None;
    int m_costCoin = 0;
    int m_costDiamond = 0;
    std::int32_t m_duration = 0; // milliseconds
    std::string m_desc;
};

struct ItemBuffData {
    _item_id m_buffId = _item_id::None;
    std::string m_desc;
};

} // namespace Data

namespace Utils {

class ItemFactory {
public:
    static constexpr std::string_view kItemFile = "conf/item/item.conf";
    static constexpr std::string_view kItemBuffFile = "conf/item/itemBuff.conf";

    static ItemFactory& shareInstance();

    // Reads the two files.
    ItemFactory();

    // Each replaces the entries that the JSON text names, and keeps the others. False when the text has no list of
    // them. An entry with a value that cannot be used (an id that names no item or buff or that an earlier entry of
    // the text gave, a price that is not a whole number from 0 to ten million, a duration that is not one from 0 to
    // ten minutes) is left out, and named in the log with `source`: the item or buff keeps what it had. So is a
    // "Config" that is no list.
    bool initItemConf(std::string_view text, std::string_view source = "the item configuration");
    bool initItemBuffConf(std::string_view text, std::string_view source = "the item buff configuration");

    // Null when not configured.
    const Data::ItemData* getItem(_item_id id) const;
    const Data::ItemBuffData* getItemBuff(_item_id id) const;

    const std::map<_item_id, Data::ItemData>& getItems() const { return m_items; }

    // Whether the installed files, which the factory reads as it is made, gave entries.
    bool installedItemsUsable() const { return m_installedItemsUsable; }
    bool installedBuffsUsable() const { return m_installedBuffsUsable; }

    // Null unless `id` is a configured stage item.
    std::unique_ptr<Model::ItemBase> createItem(_item_id id, _item_door_id door) const;

    // Needs no configuration. Null unless `id` is a game buff.
    static std::unique_ptr<Model::GameBuffItem> createGameBuff(_item_id id);

private:
    std::map<_item_id, Data::ItemData> m_items;
    std::map<_item_id, Data::ItemBuffData> m_buffs;
    bool m_installedItemsUsable = false;
    bool m_installedBuffsUsable = false;
};

} // namespace Utils
