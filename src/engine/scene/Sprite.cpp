/*
 * Shows a sprite frame, and funnels the ways of naming a picture into one: paths, frame names and
 * textures are first turned into a SpriteFrame, which setFrame then stores along with its size.
 * Drawing hands the frame to the renderer and, for blends that wipe what lies beneath, also covers
 * the margins that the sheet left out.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"

namespace engine {

namespace {

// A sheet leaves out a picture's transparent margins, but under a masking blend they have an effect too.
void drawMargins(const DrawContext& context, const SpriteFrame& frame, Blend blend) {
    const Rect kept{frame.offset, frame.rect.size};
    const Point far{frame.size.width, frame.size.height};
    // The strips are bottom, top, left and right. For a 100 by 80 picture with 70 by 60 kept at
    // (10, 5), they are y 0 to 5, y 65 to 80, x 0 to 10 and x 80 to 100. They overlap in the
    // corners, where wiping twice changes nothing.
    for (const Rect& margin : {Rect::between({}, {far.x, kept.minY()}), Rect::between({0, kept.maxY()}, far),
                               Rect::between({}, {kept.minX(), far.y}), Rect::between({kept.maxX(), 0}, far)}) {
        if (!margin.empty())
            Renderer::shared().fillRect({context.transform, kTransparent}, margin, blend);
    }
}

} // namespace

Sprite* Sprite::fromFile(std::string_view path) {
    return fromFrame(SpriteFrame::fromFile(path));
}

Sprite* Sprite::fromFrame(std::string_view frameName) {
    return fromFrame(SpriteFrameCache::shared().frame(frameName));
}

Sprite* Sprite::fromFrame(SpriteFrame& frame) {
    auto* sprite = make<Sprite>();
    sprite->setFrame(frame);
    return sprite;
}

Sprite* Sprite::fromFileIfPresent(std::string_view path) {
    return fromFrameIfPresent(SpriteFrame::fromFileIfPresent(path));
}

Sprite* Sprite::fromFrameIfPresent(SpriteFrame* frame) {
    return frame ? fromFrame(*frame) : nullptr;
}

Sprite* Sprite::fromTexture(Texture* texture) {
    return texture ? fromFrame(*make<SpriteFrame>(*texture)) : nullptr;
}

Sprite::Sprite() {
    setAnchor(kAnchorCenter);
}

void Sprite::setFrame(SpriteFrame& frame) {
    m_frame = &frame;
    // This is the full size, margins included, and it replaces a size set earlier.
    setContentSize(frame.size);
}

bool Sprite::setFrameIfPresent(SpriteFrame* frame) {
    if (!frame)
        return false;
    setFrame(*frame);
    return true;
}

void Sprite::setFrame(std::string_view frameName) {
    setFrame(SpriteFrameCache::shared().frame(frameName));
}

void Sprite::setFile(std::string_view path) {
    setFrame(SpriteFrame::fromFile(path));
}

bool Sprite::setFileIfPresent(std::string_view path) {
    return setFrameIfPresent(SpriteFrame::fromFileIfPresent(path));
}

bool Sprite::setTexture(Texture* texture) {
    return setFrameIfPresent(texture ? make<SpriteFrame>(*texture) : nullptr);
}

void Sprite::setTextureRect(const Rect& rect) {
    // The new frame is cut from the whole texture, so the rectangle does not count from the part
    // shown now. Without a texture only the box changes.
    if (texture())
        setFrame(*make<SpriteFrame>(*texture(), rect));
    else
        setContentSize(rect.size);
}

void Sprite::clearFrame() {
    // The content size stays as it was.
    m_frame = nullptr;
}

void Sprite::draw(const DrawContext& context) {
    if (!m_frame)
        return;
    DrawContext shown = context;
    // The flip acts before the sprite's own transform and maps y to height minus y: at height 80,
    // 0 becomes 80. The margins use the same context, so they turn with the picture.
    if (m_flipY)
        shown.transform = shown.transform * Transform{1, 0, 0, -1, 0, m_frame->size.height};

    Renderer::shared().drawFrame(shown, *m_frame, m_blend);
    // Both factors multiply what is beneath by zero where the source is transparent, so left-out
    // margins would otherwise leave it standing.
    if (m_blend.destination == BlendFactor::Zero || m_blend.destination == BlendFactor::SourceAlpha)
        drawMargins(shown, *m_frame, m_blend);
}

} // namespace engine
