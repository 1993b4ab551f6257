/*
 * Sends drawing into a texture by making it the renderer's target for the length of a callback;
 * clearing, painting a node and reading back all go through that one paint. As a node it first
 * refreshes the texture from its children, if it has some, and then draws the texture as a single
 * picture.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

int toPixels(float points, float density) {
    // At least one pixel a side: 10.3 points at density 2 give 21 pixels, and 0 points give 1.
    return std::clamp(static_cast<int>(std::lround(points * density)), 1, kMaxTextureSide);
}

} // namespace

RenderTexture::RenderTexture(Size size, float density)
    : m_texture(Texture::blank({toPixels(size.width, density), toPixels(size.height, density)}, density)) {}

void RenderTexture::clear(Color color) {
    paint([color](const DrawContext&) { Renderer::shared().clear(color); });
}

void RenderTexture::paint(Node& node) {
    paint([&node](const DrawContext& context) { node.visit(context); });
}

void RenderTexture::paint(const std::function<void(const DrawContext&)>& drawing) {
    Renderer::shared().pushTarget(*m_texture);
    drawing({});
    Renderer::shared().popTarget();
}

Image RenderTexture::toImage() {
    Image image;
    // The pixels are read while the texture is still the target.
    paint([&image](const DrawContext&) { image = Renderer::shared().readPixels(); });
    return image;
}

void RenderTexture::drawWithChildren(const DrawContext& own, const DrawContext&) {
    if (!children().empty()) {
        paint([this](const DrawContext& context) {
            Renderer::shared().clear(kTransparent);
            // The children get the texture's fresh context, so this node's transform and tint
            // apply only once, when the picture is drawn below.
            Node::drawWithChildren(context, context);
        });
    }
    const Size size = m_texture->size();
    // A negative height in the texture rectangle turns the picture upright.
    Renderer::shared().drawRect(own, *m_texture, {-size.center(), size}, {{0, 1}, {1, -1}});
}

} // namespace engine
