/*
 * Looks up an item's small and big icon in a table indexed by id, and its name among the localized
 * strings. Each lookup first asks for the items' sheet to be loaded, so a returned frame name can
 * be used directly.
 */
#include "screens/stage/items/ItemImgPathHelper.h"

#include "korvlib/text/StringHelper.h"
#include "ui/resources/ResourceManager.h"
#include "ui/resources/SharedAssets.h"

#include <fmt/format.h>

#include <array>

namespace UI {

namespace {

struct Icons {
    // The null defaults are the answer for an id outside the table, so callers must test the path
    // before using it.
    const char* small = nullptr;
    const char* big = nullptr;
};

// By item id.
constexpr std::array<Icons, 11> kIcons{{
    {"img/Items/icon_double_score.png", "img/Items/icon_double_score_big.png"},
    {"img/Items/icon_happy.png", "img/Items/icon_happy_big.png"},
    {"img/Items/icon_man_tablet.png", "img/Items/icon_man_tablet_big.png"},
    {"img/Items/icon_woman_tablet.png", "img/Items/icon_woman_tablet_big.png"},
    {"img/Items/icon_maledoor.png", "img/Items/icon_maledoor_big.png"},
    {"img/Items/icon_femaledoor.png", "img/Items/icon_femaledoor_big.png"},
    {"img/Items/icon_lce.png", "img/Items/icon_lce_big.png"},
    {"img/Items/icon_capsule.png", "img/Items/icon_capsule_big.png"},
    {"img/Items/icon_duck.png", "img/Items/icon_duck_big.png"},
    {"img/Items/icon_hourglass.png", "img/Items/icon_hourglass_big.png"},
    {"img/Items/icon_luckbag.png", "img/Items/icon_luckbag_big.png"},
}};

// The sheet is requested before the id is checked, so even an id without icons triggers the load.
// A negative id turns into a huge index and gets the null pair.
Icons iconsOf(_item_id id) {
    Utils::ResourceUtils::loadTexturePackerIfPresent(kItemsSheet);
    const auto index = static_cast<std::size_t>(id);
    return index < kIcons.size() ? kIcons[index] : Icons{};
}

} // namespace

const char* ItemImgPathHelper::imgPathById(_item_id id) {
    return iconsOf(id).small;
}

const char* ItemImgPathHelper::bigImgPathById(_item_id id) {
    return iconsOf(id).big;
}

std::string ItemImgPathHelper::getName(_item_id id) {
    Utils::ResourceUtils::loadTexturePackerIfPresent(kItemsSheet);
    // The key is built from the number of the id, so id 3 asks for "item_name_3". There is no
    // range check: an item without an icon can still have a name.
    return localized(fmt::format("item_name_{}", static_cast<int>(id)));
}

} // namespace UI
