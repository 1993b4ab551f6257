#include "engine/render/SpriteFrame.h"

#include "engine/core/Log.h"
#include "engine/core/MissingAsset.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "engine/io/Plist.h"
#include "engine/render/TextureCache.h"

#include <cmath>

namespace engine {

namespace {

// What is wrong with a frame of a sheet, if anything: its part of the texture has to lie within it, and no size be
// negative or larger than a texture can be.
std::string frameFault(const Texture& texture, const Plist& entry) {
    const PixelSize whole = texture.pixelSize();
    const Rect pixels = entry["rect"].asRect();
    const Size size = entry["size"].asSize();
    const Point margin = entry["offset"].asPoint();
    const float largest = kMaxTextureSide;
    if (!(pixels.minX() >= 0 && pixels.minY() >= 0 && pixels.size.width >= 0 && pixels.size.height >= 0 &&
          pixels.maxX() <= float(whole.width) && pixels.maxY() <= float(whole.height)))
        return fmt::format("its rect \"{}\" is not within the {} x {} pixels of its texture", entry["rect"].asString(),
                           whole.width, whole.height);
    if (!(size.width >= 0 && size.height >= 0 && size.width <= largest && size.height <= largest))
        return fmt::format("its size \"{}\" is out of range: 0 to {}", entry["size"].asString(), kMaxTextureSide);
    if (!(std::abs(margin.x) <= largest && std::abs(margin.y) <= largest))
        return fmt::format("its offset \"{}\" is out of range", entry["offset"].asString());
    return {};
}

// A sheet describes its frames in pixels from the top left.
Ref<SpriteFrame> readFrame(Texture& texture, const Plist& entry) {
    const float density = texture.density();
    const Rect pixels = entry["rect"].asRect();
    const Rect rect{pixels.origin / density, pixels.size / density};
    const Size size = entry["size"].asSize() / density;
    const Point margin = entry["offset"].asPoint() / density;
    return makeRef<SpriteFrame>(texture, rect, Point{margin.x, size.height - margin.y - rect.size.height}, size);
}

} // namespace

SpriteFrame* SpriteFrame::fromFile(std::string_view path) {
    Texture* whole = TextureCache::shared().load(path);
    if (!whole)
        throw MissingAsset(path);
    return make<SpriteFrame>(*whole);
}

SpriteFrame* SpriteFrame::fromFileIfPresent(std::string_view path) {
    Texture* whole = TextureCache::shared().load(path);
    return whole ? make<SpriteFrame>(*whole) : nullptr;
}

Rect SpriteFrame::uv() const {
    const Size whole = texture->size();
    return {{rect.origin.x / whole.width, rect.origin.y / whole.height},
            {rect.size.width / whole.width, rect.size.height / whole.height}};
}

SpriteFrameCache& SpriteFrameCache::shared() {
    return singleton<SpriteFrameCache>();
}

const SpriteFrameCache::Sheet* SpriteFrameCache::load(std::string_view plistPath) {
    if (const auto loaded = m_sheets.find(plistPath); loaded != m_sheets.end())
        return &loaded->second;

    const Plist plist = Plist::load(plistPath);
    if (!plist)
        return nullptr;
    if (!plist["texture"] || !plist["frames"]) {
        log::error("{}: not a sprite sheet", plistPath);
        return nullptr;
    }

    Sheet sheet{std::filesystem::path(plistPath).replace_filename(plist["texture"].asString()), {}};
    Texture* texture = TextureCache::shared().load(sheet.texturePath);
    if (!texture)
        return nullptr;
    for (const auto& [name, entry] : plist["frames"].members()) {
        if (const std::string fault = frameFault(*texture, entry); !fault.empty()) {
            log::error("{}: the frame {} is damaged: {}", plistPath, name, fault);
            return nullptr;
        }
        sheet.frames.emplace(name, readFrame(*texture, entry));
    }
    return &m_sheets.emplace(plistPath, std::move(sheet)).first->second;
}

bool SpriteFrameCache::addSheet(std::string_view plistPath) {
    const Sheet* sheet = load(plistPath);
    if (!sheet)
        return false;
    for (const auto& [name, frame] : sheet->frames)
        m_sheetOfFrame[name] = plistPath;
    return true;
}

void SpriteFrameCache::removeSheet(std::string_view plistPath) {
    if (const auto loaded = m_sheets.find(plistPath); loaded != m_sheets.end()) {
        TextureCache::shared().remove(loaded->second.texturePath);
        for (const auto& [name, frame] : loaded->second.frames)
            keepUntilFrameEnd(frame);
        m_sheets.erase(loaded);
    }
}

void SpriteFrameCache::add(std::string name, SpriteFrame* frame) {
    m_looseFrames[std::move(name)] = frame;
}

SpriteFrame* SpriteFrameCache::find(std::string_view name) {
    if (const auto loose = m_looseFrames.find(name); loose != m_looseFrames.end())
        return loose->second;

    const auto source = m_sheetOfFrame.find(name);
    const Sheet* sheet = source == m_sheetOfFrame.end() ? nullptr : load(source->second);
    if (!sheet)
        return nullptr;
    const auto frame = sheet->frames.find(name);
    return frame == sheet->frames.end() ? nullptr : frame->second.get();
}

SpriteFrame& SpriteFrameCache::frame(std::string_view name) {
    if (SpriteFrame* found = find(name))
        return *found;
    const auto source = m_sheetOfFrame.find(name);
    throw MissingAsset(
        name, fmt::format("looked for in {}", source == m_sheetOfFrame.end() ? "the loaded sheets" : source->second));
}

SpriteFrame* SpriteFrameCache::findPicture(std::string_view name) {
    if (SpriteFrame* frame = find(name))
        return frame;
    if (files::exists(name))
        return SpriteFrame::fromFileIfPresent(name);
    const std::string sheet = sheetOf(name);
    return files::exists(sheet) && addSheet(sheet) ? find(name) : nullptr;
}

namespace {

[[noreturn]] void throwMissingPicture(std::string_view name) {
    throw MissingAsset(name, fmt::format("or its sheet {}", SpriteFrameCache::sheetOf(name)));
}

} // namespace

SpriteFrame& SpriteFrameCache::picture(std::string_view name) {
    if (SpriteFrame* found = findPicture(name))
        return *found;
    throwMissingPicture(name);
}

bool SpriteFrameCache::hasPicture(std::string_view name) {
    if (find(name))
        return true;
    if (files::exists(name))
        return Image::inspect(files::read(name).value_or("")).size.has_value();
    const std::string sheet = sheetOf(name);
    return files::exists(sheet) && addSheet(sheet) && find(name);
}

void SpriteFrameCache::checkPicture(std::string_view name) {
    if (find(name))
        return;
    if (files::exists(name)) {
        if (const auto inspection = Image::inspect(files::read(name).value_or("")); !inspection.size)
            throw MissingAsset(name, inspection.fault);
        return;
    }
    if (!hasPicture(name))
        throwMissingPicture(name);
}

std::string SpriteFrameCache::sheetOf(std::string_view name) {
    return std::filesystem::path(name).parent_path().concat(".plist");
}

} // namespace engine
