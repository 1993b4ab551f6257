#include "engine/render/TextureCache.h"

#include "engine/core/Singleton.h"
#include "engine/render/Renderer.h"

namespace engine {

TextureCache& TextureCache::shared() {
    return singleton<TextureCache>();
}

Texture* TextureCache::load(std::string_view path, float density) {
    if (const auto cached = m_textures.find(path); cached != m_textures.end())
        return cached->second;

    Texture* texture = Renderer::shared().findTexture(path);
    if (!texture)
        texture = Texture::fromFile(path, density);
    if (texture)
        m_textures.emplace(path, texture);
    return texture;
}

void TextureCache::remove(std::string_view path) {
    if (const auto cached = m_textures.find(path); cached != m_textures.end())
        m_textures.erase(cached);
}

void TextureCache::removeUnused() {
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

} // namespace engine
