// The textures of files, by path, so that each is loaded once. Dropping one takes nothing from the nodes that use it,
// and asking for it again while they do gives that same texture.
#pragma once

#include "engine/render/Texture.h"

#include <map>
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

    // For a texture that no file holds. It takes the place of one of the same name.
    void add(std::string name, Texture& texture);

    // Null when it is not in the cache.
    Texture* find(std::string_view name) const;

    void remove(std::string_view path);
    void removeUnused();

private:
    std::map<std::string, Ref<Texture>, std::less<>> m_textures;
};

} // namespace engine
