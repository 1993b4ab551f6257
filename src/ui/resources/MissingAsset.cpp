#include "ui/resources/MissingAsset.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteFrame.h"

#include <fmt/format.h>

namespace UI {

MissingAsset::MissingAsset(std::string_view file)
    : std::runtime_error(fmt::format("{} is missing or damaged", file)), m_file(file) {}

engine::SpriteFrame& requiredFrame(std::string_view name) {
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::shared();
    return required(frames.findPicture(name), fmt::format("{} (or its sheet {})", name, frames.sheetOf(name)));
}

void reportMissing(std::string_view screen, const MissingAsset& missing) {
    engine::log::error("{} does not open: {}", screen, missing.what());
}

} // namespace UI
