#include "ui/resources/MissingAsset.h"

#include "korvlib/text/StringHelper.h"
#include "ui/popups/ToolTipLayer.h"

namespace UI {

void reportMissing(std::string_view screen, const engine::MissingAsset& missing) {
    missing.report(screen);
    ToolTipLayer::show(localized("tip_files_missing"));
}

} // namespace UI
