// The textures of files, by path, so that each is loaded once. Dropping one takes nothing from the nodes that use it,
// and asking for it again while they do gives that same texture. What a screen loads ahead of showing it is kept for
// each keeper that asked (a resource group, a screen's late pictures) until the last of them lets go of it, however
// long nothing shows it.
#pragma once

#include "engine/render/Texture.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class TextureCache {
public:
    static TextureCache& shared();

    // Throws MissingAsset, naming the file and what is wrong with it, when it is missing or not a whole picture.
    Texture& load(std::string_view path, float density = kAssetDensity);

    // The same for a picture that the caller can do without: null, with the refusal's one line in the log.
    Texture* loadIfPresent(std::string_view path, float density = kAssetDensity);

    // Loads as load() does, and keeps the texture for `keeper` until that keeper lets go of it, which neither remove()
    // nor removeUnused() overrides: for a picture loaded ahead of being shown, so that it is not read from disk again
    // while its screen plays. A keeper that keeps a picture again still counts once. The texture expects its use
    // (Texture::expectUse), so a picture that an earlier screen showed is ready for that screen's first frame.
    Texture& keep(std::string_view path, std::string_view keeper, float density = kAssetDensity);

    // `keeper` no longer needs the texture; once no keeper is left, it is dropped as remove() drops it.
    void letGo(std::string_view path, std::string_view keeper);
    bool isKept(std::string_view path) const;

    // For a texture that no file holds. It takes the place of one of the same name.
    void add(std::string name, Texture& texture);

    // Null when it is not in the cache.
    Texture* find(std::string_view name) const;

    // Drops the texture, unless a keeper keeps it.
    void remove(std::string_view path);
    // Drops every texture that nothing but the cache holds, except those kept.
    void removeUnused();

private:
    std::map<std::string, Ref<Texture>, std::less<>> m_textures;
    std::map<std::string, std::set<std::string, std::less<>>, std::less<>> m_keepers; // None is left empty.
};

} // namespace engine
