// A picture within a texture, and the cache of named ones that sprite sheets fill. A frame never changes, so it is
// shared freely.
#pragma once

#include "engine/render/Texture.h"

#include <map>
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

    // A whole picture file, through the texture cache. Never null: throws MissingAsset when it is missing.
    static SpriteFrame* fromFile(std::string_view path);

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

    // Repeats are cheap and not counted. Where two sheets hold one name, the one added last gives it. False, with an
    // error in the log, when the sheet is missing or malformed.
    bool addSheet(std::string_view plistPath);

    // Lets go of the sheet's frames and texture. If one of its frames is asked for after all, it is loaded again.
    void removeSheet(std::string_view plistPath);

    // Frames that belong to no sheet.
    void add(std::string name, SpriteFrame* frame);
    void remove(const std::string& name) { m_looseFrames.erase(name); }

    // Null when no sheet ever held the name.
    SpriteFrame* find(std::string_view name);

    // The same for a frame that has to be there: throws MissingAsset, naming the frame and the sheet that it was looked
    // for in, when no loaded sheet has it.
    SpriteFrame& frame(std::string_view name);

    // For names in data files: a frame, if need be from the sheet named after its folder ("img/Common.plist" for
    // "img/Common/a.png"), or else a picture file. Null when it is none of these.
    SpriteFrame* findPicture(std::string_view name);

    // The same for a picture that has to be there: throws MissingAsset, naming the file and the sheet.
    SpriteFrame& picture(std::string_view name);

    // The sheet that findPicture() looks in for the name: "img/Common.plist" for "img/Common/a.png".
    static std::string sheetOf(std::string_view name);

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    struct Sheet {
        std::string texturePath;
        ByName<Ref<SpriteFrame>> frames;
    };

    const Sheet* load(std::string_view plistPath);

    ByName<Sheet> m_sheets;
    ByName<std::string> m_sheetOfFrame;
    ByName<Ref<SpriteFrame>> m_looseFrames;
};

} // namespace engine
