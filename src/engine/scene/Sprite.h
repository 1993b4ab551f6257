// A node that shows a picture, anchored at its centre. It takes the size of its frame, and keeps the frame's texture
// alive. The factories give null, and log an error, when the file or the frame is missing.
#pragma once

#include "engine/render/Blend.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace engine {

class Sprite : public Node {
public:
    static Sprite* fromFile(std::string_view path);
    static Sprite* fromFrame(std::string_view frameName);
    static Sprite* fromFrame(SpriteFrame* frame);
    static Sprite* fromTexture(Texture* texture);

    // An empty sprite, which shows nothing.
    Sprite();

    // These leave the sprite as it is, and answer false, when there is no such picture.
    bool setFrame(SpriteFrame* frame);
    bool setFrame(std::string_view frameName);
    bool setFile(std::string_view path);
    bool setTexture(Texture* texture);

    // Shows part of the current texture, in points from its top left. With a repeating texture it may be larger.
    void setTextureRect(const Rect& rect);
    void clearFrame();

    // Null for an empty sprite.
    SpriteFrame* frame() const { return m_frame; }
    Texture* texture() const { return m_frame ? m_frame->texture.get() : nullptr; }

    // Turns the picture upside down within the sprite's box; children stay as they are.
    void setFlipY(bool flip) { m_flipY = flip; }

    void setBlend(Blend blend) { m_blend = blend; }

protected:
    void draw(const DrawContext& context) override;

private:
    Ref<SpriteFrame> m_frame;
    Blend m_blend;
    bool m_flipY = false;
};

} // namespace engine
