#include "ui/resources/MissingAsset.h"

#include "engine/core/Log.h"

namespace UI {

void reportMissing(std::string_view screen, const engine::MissingAsset& missing) {
    engine::log::error("{} does not open: {}", screen, missing.what());
}

} // namespace UI
