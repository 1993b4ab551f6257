// A picture within a texture, and the cache of named ones that sprite sheets fill. A frame never changes, so it is
// shared freely. A frame is found by its name whether or not its sheet was added: the cache knows which installed sheet
// holds which frame, from the sheets' property lists, and loads a sheet's texture only when one of its frames is asked
// for.
#pragma once

#include "engine/core/MissingAsset.h"
#include "engine/render/Texture.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct SpriteFrame : Object {
    // The empty frame, which shows nothing.
    SpriteFrame() = default;
    explicit SpriteFrame(Texture& whole) : SpriteFrame(whole, {{}, whole.size()}) {}
    SpriteFrame(Texture& source, Rect part) : SpriteFrame(source, part, {}, part.size) {}
    SpriteFrame(Texture& source, Rect part, Point partOffset, Size fullSize)
        : texture(&source), rect(part), offset(partOffset), size(fullSize) {}

    // A whole picture file, through the texture cache. Throws MissingAsset when it is missing.
    static SpriteFrame& fromFile(std::string_view path);

    // The same, for a picture that the caller can do without: null, with an error in the log, when it is missing.
    static SpriteFrame* fromFileIfPresent(std::string_view path);

    // Texture coordinates, from the top left.
    Rect uv() const;

    const Ref<Texture> texture{};
    const Rect rect{};    // In points from the texture's top left. A sheet leaves out transparent margins.
    const Point offset{}; // Of `rect`, from the bottom left of the whole picture.
    const Size size{};    // Of the whole picture.
};

class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();

    // Repeats are cheap and not counted. Where two sheets hold one name, the one added last gives it. Throws
    // MissingAsset, naming the plist or its picture, when the sheet is missing or malformed.
    void addSheet(std::string_view plistPath);

    // The same for a sheet that the caller can do without: false, with an error in the log the first time that the
    // file is told in the run.
    bool addSheetIfPresent(std::string_view plistPath);

    // Lets go of the sheet's frames and texture. If one of its frames is asked for after all, it is loaded again.
    void removeSheet(std::string_view plistPath);

    // Frames that belong to no sheet.
    void add(std::string name, SpriteFrame* frame);
    void remove(const std::string& name) { m_looseFrames.erase(name); }

    // Null when no sheet that was added or is installed holds the name, or, with an error in the log the first time
    // that the sheet is told in the run, when the sheet that holds it cannot be loaded.
    SpriteFrame* find(std::string_view name);

    // Null when no sheet holds the name; throws MissingAsset, naming the sheet or its picture, when the one that does
    // cannot be loaded.
    SpriteFrame* findOrThrow(std::string_view name);

    // The same for a frame that has to be there: throws MissingAsset, naming the sheet or its picture when they cannot
    // be loaded, and otherwise the frame and the sheet that it was looked for in.
    SpriteFrame& frame(std::string_view name);

    // For names in data files: a frame, if need be from the sheet named after its folder ("img/Common.plist" for
    // "img/Common/a.png"), or else a picture file. Null when it is none of these, or, with an error in the log the
    // first time that the file is told in the run, when the sheet or the picture that holds it cannot be loaded.
    SpriteFrame* findPicture(std::string_view name);

    // The same, but throws MissingAsset, naming the sheet or the picture, when the one that holds it cannot be loaded:
    // for a reader that names the file at fault rather than the picture that it looked for. A sheet that is gone is
    // known to hold the name only once it has been asked for in the run, and refused.
    SpriteFrame* findPictureOrThrow(std::string_view name);

    // The same for a picture that has to be there: throws MissingAsset, naming the file and the sheet.
    SpriteFrame& picture(std::string_view name);

    // Whether findPicture() would find the name, without making a texture of a picture file: for a picture that is
    // shown only later, if at all, and so should not be decoded ahead. A sheet that it has to look in is loaded.
    bool hasPicture(std::string_view name);

    // The same for a picture that has to be there: throws MissingAsset as picture() does.
    void checkPicture(std::string_view name);

    // The sheet that findPicture() looks in for the name: "img/Common.plist" for "img/Common/a.png".
    static std::string sheetOf(std::string_view name);

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    struct Sheet {
        std::string texturePath;
        ByName<Ref<SpriteFrame>> frames;
    };

    const Sheet& load(std::string_view plistPath);
    const Sheet& read(std::string_view plistPath);
    // Throws the refusal of the sheet, if it was asked for in this run and could not be loaded.
    void throwIfRefused(std::string_view plistPath) const;

    // The sheet that was added last with the frame, or else the installed sheet that holds it; empty for none.
    std::string sheetHolding(std::string_view name);
    const ByName<std::string>& installedSheets();

    ByName<Sheet> m_sheets;
    ByName<std::string> m_sheetOfFrame;
    std::optional<ByName<std::string>> m_installedSheetOfFrame; // Read when first needed.
    ByName<Ref<SpriteFrame>> m_looseFrames;
    ByName<MissingAsset> m_refusedSheets; // The last refusal of each sheet that could not be loaded.
};

} // namespace engine
