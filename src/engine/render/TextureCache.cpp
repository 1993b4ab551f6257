/*
 * Maps paths and names to shared textures, and separately records which keepers hold which path.
 * Loading looks in the map, then among the textures that the renderer knows, and reads the file
 * last. The keeper record does not own textures: remove() and removeUnused() consult it through
 * isKept() before they drop anything.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/core/MissingAsset.h"
#include "engine/core/Singleton.h"
#include "engine/render/Renderer.h"

namespace engine {

TextureCache& TextureCache::shared() {
    return singleton<TextureCache>();
}

Texture& TextureCache::load(std::string_view path, float density) {
    if (Texture* cached = find(path))
        return *cached;

    // A texture dropped from the map may live on in a node; taking that one avoids a second copy,
    // and `density` then has no effect.
    Texture* texture = Renderer::shared().findTexture(path);
    if (!texture)
        texture = &Texture::fromFile(path, density);
    m_textures.emplace(path, texture);
    return *texture;
}

Texture* TextureCache::loadIfPresent(std::string_view path, float density) {
    try {
        return &load(path, density);
    } catch (const MissingAsset& missing) {
        if (isFirstTelling(missing.file()))
            log::error("{}", missing.what());
        return nullptr;
    }
}

Texture& TextureCache::keep(std::string_view path, std::string_view keeper, float density) {
    Texture& texture = load(path, density);
    auto kept = m_keepers.find(path);
    if (kept == m_keepers.end())
        kept = m_keepers.emplace(path, std::set<std::string, std::less<>>{}).first;
    kept->second.emplace(keeper);
    texture.expectUse();
    return texture;
}

void TextureCache::letGo(std::string_view path, std::string_view keeper) {
    if (const auto kept = m_keepers.find(path); kept != m_keepers.end()) {
        if (const auto held = kept->second.find(keeper); held != kept->second.end())
            kept->second.erase(held);
        if (!kept->second.empty())
            return;
        // The entry goes first, since remove() does nothing while isKept() still finds the path.
        m_keepers.erase(kept);
    }
    remove(path);
}

bool TextureCache::isKept(std::string_view path) const {
    return m_keepers.contains(path);
}

void TextureCache::add(std::string name, Texture& texture) {
    m_textures[std::move(name)] = &texture;
}

Texture* TextureCache::find(std::string_view name) const {
    const auto cached = m_textures.find(name);
    return cached != m_textures.end() ? cached->second.get() : nullptr;
}

void TextureCache::remove(std::string_view path) {
    if (isKept(path))
        return;
    if (const auto cached = m_textures.find(path); cached != m_textures.end())
        m_textures.erase(cached);
}

void TextureCache::removeUnused() {
    // A count of 1 is the map's own reference; with one node using the texture it is 2, and the
    // entry stays.
    std::erase_if(m_textures,
                  [this](const auto& entry) { return entry.second->referenceCount() == 1 && !isKept(entry.first); });
}

} // namespace engine
