#include "ui/resources/MissingAsset.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteFrame.h"

#include <fmt/format.h>

namespace UI {

MissingAsset::MissingAsset(std::string_view file)
    : std::runtime_error(fmt::format("{} is missing or damaged", file)), m_file(file) {}

namespace {

std::string pictureOrSheet(std::string_view name) {
    return fmt::format("{} (or its sheet {})", name, engine::SpriteFrameCache::sheetOf(name));
}

} // namespace

engine::SpriteFrame& requiredFrame(std::string_view name) {
    return required(engine::SpriteFrameCache::shared().findPicture(name), pictureOrSheet(name));
}

void requirePicture(std::string_view name) {
    if (!engine::SpriteFrameCache::shared().hasPicture(name))
        throw MissingAsset(pictureOrSheet(name));
}

void reportMissing(std::string_view screen, const MissingAsset& missing) {
    engine::log::error("{} does not open: {}", screen, missing.what());
}

} // namespace UI
