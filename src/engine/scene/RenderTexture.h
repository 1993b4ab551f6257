// A texture to draw into, transparent at first. In a plain sprite its picture is upside down, and it outlives this
// object for as long as a sprite uses it. As a node it shows the picture upright, centred on its position; when it has
// children, it is cleared each frame and they are drawn into it instead of onto the screen.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <functional>

namespace engine {

class RenderTexture : public Node {
public:
    explicit RenderTexture(Size size, float density = kAssetDensity);

    void clear(Color color = kTransparent);

    // Draws over what is there, with the origin at the lower left.
    void paint(Node& node);
    void paint(const std::function<void(const DrawContext&)>& drawing);

    Texture* texture() const { return m_texture; }

    // Upright, with colours premultiplied by their alpha.
    Image toImage();

protected:
    void drawWithChildren(const DrawContext& own, const DrawContext& forChildren) override;

private:
    Ref<Texture> m_texture;
};

} // namespace engine
