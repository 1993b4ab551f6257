#include "platform/images/ImageNotificationCenter.h"

#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "engine/scene/RenderTexture.h"
#include "platform/images/ImageDownload.h"
#include "platform/images/gif/Gif.h"
#include "platform/images/gif/GifUtils.h"

#include <any>
#include <utility>

using engine::Sprite;

namespace {

constexpr const char* kDefaultPicture = "default.png";

std::string pathOf(const std::string& fileName) {
    return engine::files::dataFolder() / fileName;
}

Sprite* decodeSprite(const std::string& path) {
    const std::string bytes = engine::files::read(path).value_or("");
    if (GifUtils::isGifFile(bytes))
        return InstantGif::create(bytes, path);
    engine::Texture* texture = UI::decodeTexture(bytes);
    return texture ? Sprite::fromTexture(texture) : nullptr;
}

void show(Sprite* sprite, const imgstruct& request) {
    if (!sprite)
        return;
    const engine::Size room = request.holder->contentSize();
    if (request.useMask)
        sprite = ImageNotificationCenter::createMaskedSprite(*sprite, request.maskFile);
    else
        sprite->setScale(room.width / sprite->contentSize().width);
    sprite->setPosition(room.center());
    request.holder->addChild(sprite);
}

} // namespace

ImageNotificationCenter& ImageNotificationCenter::sharedImageNotificationCenter() {
    return engine::singleton<ImageNotificationCenter>();
}

Sprite* ImageNotificationCenter::getSpriteFromWriteablePath(const std::string& fileName) {
    if (!engine::files::exists(pathOf(fileName)))
        return nullptr;
    // Pictures come from the network at any time; without the stand-in, an undecodable one shows nothing.
    Sprite* sprite = decodeSprite(pathOf(fileName));
    return sprite ? sprite : Sprite::fromFileIfPresent(kDefaultPicture);
}

Sprite* ImageNotificationCenter::createMaskedSprite(Sprite& sprite, const std::string& maskFile) {
    // Without its mask, the picture shows square.
    Sprite* mask = Sprite::fromFileIfPresent(maskFile);
    if (!mask)
        return &sprite;

    const engine::Size size = sprite.contentSize();
    mask->setScaleX(size.width / mask->contentSize().width);
    mask->setScaleY(size.height / mask->contentSize().height);
    mask->setPosition(size.center());
    mask->setBlend(engine::kBlendReplace);
    sprite.setPosition(size.center());
    sprite.setBlend(engine::kBlendInside);

    auto* canvas = engine::make<engine::RenderTexture>(size);
    canvas->paint(*mask);
    canvas->paint(sprite);

    Sprite* masked = Sprite::fromTexture(canvas->texture());
    masked->setFlipY(true);
    return masked;
}

void ImageNotificationCenter::showSavedImage(const imgstruct& request) {
    show(decodeSprite(pathOf(request.fileName)), request);
}

// A holder that dies with its observer may come back to remove it, so that happens while the centre is still whole.
ImageNotificationCenter::~ImageNotificationCenter() {
    m_observers.removeObserver(this);
}

std::string ImageNotificationCenter::addObserver(imgstruct request) {
    std::string name = std::to_string(m_observerCount++);
    m_observers.addObserver(
        this, name, [this, name, request = std::move(request)](const std::any&) { imageLoaded(name, request); });
    return name;
}

void ImageNotificationCenter::imageLoaded(const std::string& name, const imgstruct& request) {
    show(getSpriteFromWriteablePath(request.fileName), request);
    removeObserver(name);
    if (request.callback)
        request.callback();
}
