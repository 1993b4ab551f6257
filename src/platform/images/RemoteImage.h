// A texture that lives on a web server, such as a banner, and the two caches that spare it a second download:
//
//     RemoteImage* image = cache.getImage(url);
//     if (!image)
//         image = cache.loadImage(url);
//     image->loadedEvent.connect(this, &Banner::onRemoteImageDone);
//     image->getTextureAsync();
//
// UI thread only.
#pragma once

#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "korvlib/events/Event.h"

#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace engine {
struct HttpResponse;
}

namespace UI {

class RemoteImage : public engine::Object {
public:
    explicit RemoteImage(std::string url) : m_url(std::move(url)) {}

    const std::string& getUrl() const { return m_url; }

    // Null until loaded.
    engine::Texture* getTexture() const { return m_texture; }
    void setTexture(engine::Texture* texture) { m_texture = texture; }

    // The bytes of the last download.
    const std::string& getBuff() const { return m_buff; }
    void setBuff(std::string bytes) { m_buff = std::move(bytes); }

    // Fires loadedEvent at once when the texture is there. Otherwise the image stays alive until its download ends.
    void getTextureAsync();

    Korvlib::Event<RemoteImage*> loadedEvent;
    Korvlib::Event<RemoteImage*> failedEvent;

private:
    void HttpRequestComplete(const engine::HttpResponse& response);

    std::string m_url;
    engine::Ref<engine::Texture> m_texture;
    std::string m_buff;
    bool m_downloading = false;
};

class RemoteImageCache : public Korvlib::EventTarget {
public:
    static RemoteImageCache& sharedRemoteImageCache();

    // From memory, where it may still be on its way, or from the disc. Null when it is in neither.
    RemoteImage* getImage(const std::string& url);

    // A new image without a texture. Once loaded it is saved to the disc; if it fails, it is forgotten.
    RemoteImage* loadImage(const std::string& url);

    // From memory only.
    void clear(const std::string& url) { m_images.erase(url); }
    void clearAllCache() { m_images.clear(); }

private:
    void remoteImageLoaded(RemoteImage* image);
    void remoteImageFailed(RemoteImage* image);

    std::map<std::string, engine::Ref<RemoteImage>> m_images;
};

// A server chooses the address, so a file is named by its digest and kept in a folder apart from the save.
class RemoteImageDiscCache {
public:
    static std::filesystem::path getFilePath(const std::string& url);

    // Null when there is no file, or no picture in it.
    static RemoteImage* getImage(const std::string& url);
    static void saveImage(const RemoteImage& image);
};

} // namespace UI
