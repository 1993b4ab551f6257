#include "engine/render/SpriteFrame.h"

#include "engine/core/CheckedValues.h"
#include "engine/core/FollowedFile.h"
#include "engine/core/Log.h"
#include "engine/core/MissingAsset.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "engine/io/Plist.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// A sheet describes its frames in whole pixels from the top left. A frame's part of the texture has to lie within it,
// and no size be empty or larger than a texture can be: what is drawn from a frame, and particles, divide by its size.
Ref<SpriteFrame> readFrame(Texture& texture, std::string_view name, const Plist& entry) {
    const PixelSize whole = texture.pixelSize();
    const std::string rectPlace = fmt::format("the rect of the frame {}", name);
    const Rect pixels = entry["rect"].checkedWholeRect(0, kMaxTextureSide, rectPlace);
    const std::string rectShown = checked::quoted(entry["rect"].asString());
    if (!(pixels.size.width >= 1 && pixels.size.height >= 1))
        throw BadEntry(fmt::format("{} is {}, which holds no pixel", rectPlace, rectShown));
    if (!(pixels.maxX() <= float(whole.width) && pixels.maxY() <= float(whole.height)))
        throw BadEntry(fmt::format("{} is {}, not within the {} x {} pixels of its texture", rectPlace, rectShown,
                                   whole.width, whole.height));
    const Point wholePixels =
        entry["size"].checkedWholePoint(1, kMaxTextureSide, fmt::format("the size of the frame {}", name));
    const Point marginPixels = entry["offset"].checkedWholePoint(-kMaxTextureSide, kMaxTextureSide,
                                                                 fmt::format("the offset of the frame {}", name));

    const float density = texture.density();
    const Rect rect{pixels.origin / density, pixels.size / density};
    const Size size = Size{wholePixels.x, wholePixels.y} / density;
    const Point margin = marginPixels / density;
    return makeRef<SpriteFrame>(texture, rect, Point{margin.x, size.height - margin.y - rect.size.height}, size);
}

// Whether the picture holds a JPEG's bytes under a PNG's name: its frames then need not fit it, and it is at fault, not
// the sheet.
bool isJpegNamedPng(std::string_view path) {
    constexpr std::string_view kJpegMark = "\xFF\xD8";
    return path.ends_with(".png") && files::readUnobserved(path, kJpegMark.size()).value_or("") == kJpegMark;
}

bool isSheet(const Plist& plist) {
    return plist && plist["texture"] && plist["frames"];
}

// The baker writes the texture first; a sheet that is written otherwise is read all the same when it is added.
constexpr std::size_t kSheetHeadBytes = 256;
constexpr std::string_view kSheetMark = "<key>texture</key>";

} // namespace

SpriteFrame& SpriteFrame::fromFile(std::string_view path) {
    return *make<SpriteFrame>(TextureCache::shared().load(path));
}

SpriteFrame* SpriteFrame::fromFileIfPresent(std::string_view path) {
    Texture* whole = TextureCache::shared().loadIfPresent(path);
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

const SpriteFrameCache::Sheet& SpriteFrameCache::load(std::string_view plistPath) {
    if (const auto loaded = m_sheets.find(plistPath); loaded != m_sheets.end())
        return loaded->second;
    try {
        const Sheet& sheet = read(plistPath);
        m_refusedSheets.erase(std::string(plistPath));
        return sheet;
    } catch (const MissingAsset& missing) {
        m_refusedSheets.insert_or_assign(std::string(plistPath), missing);
        throw;
    }
}

const SpriteFrameCache::Sheet& SpriteFrameCache::read(std::string_view plistPath) {
    const FollowedFile reading(plistPath);
    const Plist plist = Plist::load(plistPath);
    if (!isSheet(plist))
        throw MissingAsset(plistPath, "not a sprite sheet");

    Sheet sheet{std::filesystem::path(plistPath).replace_filename(plist["texture"].asString()), {}};
    // The picture is at fault, not the sheet that names it, unless it is a file that the chain which led here is still
    // reading: the sheet itself, or the group that lists it.
    Texture& texture = [&]() -> Texture& {
        const FollowedFile picture(sheet.texturePath, plistPath, "texture");
        try {
            return TextureCache::shared().load(sheet.texturePath);
        } catch (const MissingAsset& missing) {
            throw missing.namedIn(fmt::format("{}, its key texture", plistPath));
        }
    }();
    for (const auto& member : plist["frames"].members()) {
        // Named, not bound: the lambda below reads them, which clang 14 does not allow of a structured binding.
        const std::string& name = member.first;
        const Plist& entry = member.second;
        try {
            sheet.frames.emplace(name, readChecked(plistPath, [&] { return readFrame(texture, name, entry); }));
        } catch (const MissingAsset& damaged) {
            if (isJpegNamedPng(sheet.texturePath))
                throw MissingAsset(
                    sheet.texturePath,
                    fmt::format("a JPEG's bytes, not a PNG's, which its frames do not fit: {}", damaged.detail()))
                    .namedIn(fmt::format("{}, its key texture", plistPath));
            throw;
        }
    }
    return m_sheets.emplace(plistPath, std::move(sheet)).first->second;
}

void SpriteFrameCache::addSheet(std::string_view plistPath) {
    for (const auto& [name, frame] : load(plistPath).frames)
        m_sheetOfFrame[name] = plistPath;
}

bool SpriteFrameCache::addSheetIfPresent(std::string_view plistPath) {
    try {
        addSheet(plistPath);
        return true;
    } catch (const MissingAsset& missing) {
        if (isFirstTelling(missing.file()))
            log::error("{}", missing.what());
        return false;
    }
}

std::string SpriteFrameCache::sheetHolding(std::string_view name) {
    if (const auto added = m_sheetOfFrame.find(name); added != m_sheetOfFrame.end())
        return added->second;
    const ByName<std::string>& installed = installedSheets();
    const auto holder = installed.find(name);
    return holder == installed.end() ? std::string() : holder->second;
}

// Only the property lists are read, not the pictures, and nothing is reported: a sheet that cannot be read here is
// named by the load that needs it. Where two sheets hold one name, the first by path gives it.
const SpriteFrameCache::ByName<std::string>& SpriteFrameCache::installedSheets() {
    if (m_installedSheetOfFrame)
        return *m_installedSheetOfFrame;
    ByName<std::string>& index = m_installedSheetOfFrame.emplace();
    for (const std::string& path : files::listAssets(".plist")) {
        const auto head = files::readUnobserved(path, kSheetHeadBytes);
        if (!head || head->find(kSheetMark) == std::string::npos)
            continue;
        const Plist plist = Plist::parse(files::readUnobserved(path).value_or(""));
        if (!isSheet(plist))
            continue;
        for (const auto& [name, entry] : plist["frames"].members())
            index.emplace(name, path);
    }
    return index;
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
    try {
        return findOrThrow(name);
    } catch (const MissingAsset& missing) {
        if (isFirstTelling(missing.file()))
            log::error("{}", missing.what());
        return nullptr;
    }
}

SpriteFrame& SpriteFrameCache::frame(std::string_view name) {
    if (SpriteFrame* found = findOrThrow(name))
        return *found;
    // A sheet that the index could not read is named by its own load.
    const std::string conventional = sheetOf(name);
    if (files::exists(conventional)) {
        const Sheet& sheet = load(conventional);
        if (const auto found = sheet.frames.find(name); found != sheet.frames.end())
            return *found->second;
    }
    throwIfRefused(conventional);
    const std::string sheet = sheetHolding(name);
    throw MissingAsset(name, fmt::format("looked for in {}", sheet.empty() ? "the installed sheets" : sheet));
}

// A sheet that is gone leaves no trace in the index of the installed ones: that it was asked for and could not be read
// is what says that its frames are looked for in vain because of it, not because a name is wrong.
void SpriteFrameCache::throwIfRefused(std::string_view plistPath) const {
    if (const auto refused = m_refusedSheets.find(plistPath); refused != m_refusedSheets.end())
        throw refused->second;
}

SpriteFrame* SpriteFrameCache::findOrThrow(std::string_view name) {
    if (const auto loose = m_looseFrames.find(name); loose != m_looseFrames.end())
        return loose->second;
    const std::string sheetPath = sheetHolding(name);
    if (sheetPath.empty())
        return nullptr;
    const Sheet& sheet = load(sheetPath);
    const auto frame = sheet.frames.find(name);
    return frame == sheet.frames.end() ? nullptr : frame->second.get();
}

SpriteFrame* SpriteFrameCache::findPicture(std::string_view name) {
    try {
        return findPictureOrThrow(name);
    } catch (const MissingAsset& missing) {
        if (isFirstTelling(missing.file()))
            log::error("{}", missing.what());
        return nullptr;
    }
}

SpriteFrame* SpriteFrameCache::findPictureOrThrow(std::string_view name) {
    if (SpriteFrame* frame = findOrThrow(name))
        return frame;
    if (files::exists(name))
        return &SpriteFrame::fromFile(name);
    const std::string sheet = sheetOf(name);
    if (!files::exists(sheet)) {
        throwIfRefused(sheet);
        return nullptr;
    }
    addSheet(sheet);
    return findOrThrow(name);
}

namespace {

[[noreturn]] void throwMissingPicture(std::string_view name) {
    throw MissingAsset(name, fmt::format("or its sheet {}", SpriteFrameCache::sheetOf(name)));
}

} // namespace

SpriteFrame& SpriteFrameCache::picture(std::string_view name) {
    if (SpriteFrame* found = findPictureOrThrow(name))
        return *found;
    throwMissingPicture(name);
}

bool SpriteFrameCache::hasPicture(std::string_view name) {
    if (find(name))
        return true;
    if (files::exists(name))
        return Image::inspect(files::read(name).value_or("")).size.has_value();
    const std::string sheet = sheetOf(name);
    return files::exists(sheet) && addSheetIfPresent(sheet) && find(name);
}

void SpriteFrameCache::checkPicture(std::string_view name) {
    if (findOrThrow(name))
        return;
    if (files::exists(name)) {
        const std::optional<std::string> bytes = files::read(name);
        if (!bytes)
            throw MissingAsset(name, files::whyUnread(name));
        if (const auto inspection = Image::inspect(*bytes); !inspection.size)
            throw MissingAsset(name, inspection.fault);
        return;
    }
    if (const std::string sheet = sheetOf(name); files::exists(sheet)) {
        addSheet(sheet);
        if (findOrThrow(name))
            return;
    }
    throwMissingPicture(name);
}

std::string SpriteFrameCache::sheetOf(std::string_view name) {
    return std::filesystem::path(name).parent_path().concat(".plist");
}

} // namespace engine
