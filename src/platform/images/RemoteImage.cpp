#include "platform/images/RemoteImage.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "korvlib/bytes/Digest.h"
#include "platform/images/ImageDownload.h"

namespace UI {

namespace {

constexpr const char* kCacheFolder = "remote-images";

} // namespace

void RemoteImage::getTextureAsync() {
    if (m_texture) {
        loadedEvent.fire(this);
    } else if (!std::exchange(m_downloading, true)) {
        downloadImage(m_url, [self = engine::Ref(this)](const engine::HttpResponse& response) {
            self->HttpRequestComplete(response);
        });
    }
}

void RemoteImage::HttpRequestComplete(const engine::HttpResponse& response) {
    m_downloading = false;
    setBuff(response.body);
    setTexture(decodeTexture(m_buff));
    (m_texture ? loadedEvent : failedEvent).fire(this);
}

RemoteImageCache& RemoteImageCache::sharedRemoteImageCache() {
    return engine::singleton<RemoteImageCache>();
}

RemoteImage* RemoteImageCache::getImage(const std::string& url) {
    const auto found = m_images.find(url);
    return found != m_images.end() ? found->second.get() : RemoteImageDiscCache::getImage(url);
}

RemoteImage* RemoteImageCache::loadImage(const std::string& url) {
    auto* image = engine::make<RemoteImage>(url);
    image->loadedEvent.connect(this, &RemoteImageCache::remoteImageLoaded);
    image->failedEvent.connect(this, &RemoteImageCache::remoteImageFailed);
    m_images[url] = image;
    return image;
}

// The event fires again for everyone who asks for the texture, and saving once is enough.
void RemoteImageCache::remoteImageLoaded(RemoteImage* image) {
    image->loadedEvent.disconnect(this);
    RemoteImageDiscCache::saveImage(*image);
}

void RemoteImageCache::remoteImageFailed(RemoteImage* image) {
    clear(image->getUrl());
}

std::filesystem::path RemoteImageDiscCache::getFilePath(const std::string& url) {
    std::filesystem::path path = engine::files::dataFolder() / kCacheFolder / Korvlib::md5(url);
    engine::log::debug("path {}", path.string());
    return path;
}

RemoteImage* RemoteImageDiscCache::getImage(const std::string& url) {
    engine::Texture* texture = decodeTexture(engine::files::read(getFilePath(url).string()).value_or(""));
    if (!texture)
        return nullptr;
    auto* image = engine::make<RemoteImage>(url);
    image->setTexture(texture);
    return image;
}

void RemoteImageDiscCache::saveImage(const RemoteImage& image) {
    if (!engine::files::write(getFilePath(image.getUrl()), image.getBuff()))
        engine::log::warning("A downloaded picture could not be saved");
}

} // namespace UI
