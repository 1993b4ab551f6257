// An item's icons and its name, for every screen that shows one. Asking for any of them loads the items' sheet.
#pragma once

#include "data/ItemTypes.h"

#include <string>

namespace UI {

class ItemImgPathHelper {
public:
    // Frame names; null for an item that has no icon.
    static const char* imgPathById(_item_id id);
    static const char* bigImgPathById(_item_id id);

    static std::string getName(_item_id id);
};

} // namespace UI
