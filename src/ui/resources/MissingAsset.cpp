/*
 * Logs which screen stays closed and for what file, then shows the player a tip about it.
 */
#include "ui/resources/MissingAsset.h"

#include "engine/core/Log.h"
#include "korvlib/text/StringHelper.h"
#include "ui/popups/ToolTipLayer.h"

namespace UI {

void reportMissing(std::string_view screen, const MissingAsset& missing) {
    engine::log::error("{} does not open: {}", screen, missing.what());
    ToolTipLayer::show(localized("tip_files_missing"));
}

} // namespace UI
