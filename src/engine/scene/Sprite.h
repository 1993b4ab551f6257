// A node that shows a picture, anchored at its centre. It takes the size of its frame, and keeps the frame's texture
// alive. A picture asked for by its file, its frame's name or its frame has to be there: without it, the factories and
// setters throw MissingAsset. Those named "IfPresent" are for a picture that the caller can do without, and take a
// frame that may be null.
#pragma once

#include "engine/render/Blend.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace engine {

class Sprite : public Node {
public:
    // Never null.
    static Sprite* fromFile(std::string_view path);
    static Sprite* fromFrame(std::string_view frameName);
    static Sprite* fromFrame(SpriteFrame& frame);

    // Null, with an error in the log, when the file is missing.
    static Sprite* fromFileIfPresent(std::string_view path);

    // Null when the frame or the texture is.
    static Sprite* fromFrameIfPresent(SpriteFrame* frame);
    static Sprite* fromTexture(Texture* texture);

    // An empty sprite, which shows nothing.
    Sprite();

    void setFrame(std::string_view frameName);
    void setFrame(SpriteFrame& frame);
    void setFile(std::string_view path);

    // These leave the sprite as it is, and answer false, when there is no such picture.
    bool setFrameIfPresent(SpriteFrame* frame);
    bool setFileIfPresent(std::string_view path);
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
