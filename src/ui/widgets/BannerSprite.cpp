/*
 * Shows a picture from the shared image cache: setData finds or creates the cache's entry and asks
 * for its texture, and onRemoteImageDone puts that texture on the sprite.
 */
#include "ui/widgets/BannerSprite.h"

#include "platform/images/RemoteImage.h"
#include "platform/web/AppWebView.h"

namespace UI {

namespace {

constexpr engine::Size kSizeInLayouts{527, 93};

} // namespace

void BannerSprite::setData(const std::string& imageUrl, std::string linkUrl) {
    m_linkUrl = std::move(linkUrl);

    RemoteImageCache& cache = RemoteImageCache::sharedRemoteImageCache();
    RemoteImage* image = cache.getImage(imageUrl);
    if (!image)
        image = cache.loadImage(imageUrl);
    // Connected before the texture is asked for, so an event fired during that call still arrives.
    image->loadedEvent.connect(this, &BannerSprite::onRemoteImageDone);
    image->getTextureAsync();
}

void BannerSprite::click() const {
    if (!m_linkUrl.empty())
        AppWebView::openWebViewInSystemBrowser(m_linkUrl);
}

void BannerSprite::onNodeLoaded(engine::Node*) {
    setContentSize(kSizeInLayouts);
}

void BannerSprite::onRemoteImageDone(RemoteImage* image) {
    setTexture(image->getTexture());
}

} // namespace UI
