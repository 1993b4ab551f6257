// A picture that stretches to the node's content size while its corners keep their shape. It is anchored at its centre
// and starts with the picture's size. The factories never give null: those that take a file or a frame's name throw
// MissingAsset when it is missing.
#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <optional>
#include <string_view>

namespace engine {

// The widths of the borders that do not stretch.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

// Without insets, the middle third stretches. Borders that do not fit into `size` shrink.
void drawSliced(const DrawContext& context, const SpriteFrame& frame, std::optional<Insets> insets, Size size);

class NineSlice : public Node {
public:
    static NineSlice* fromFile(std::string_view path);
    static NineSlice* fromFrame(SpriteFrame& frame);
    static NineSlice* fromFrame(std::string_view frameName);

    // `centre` is the part that stretches, in points from the picture's top left.
    static NineSlice* fromFrame(std::string_view frameName, const Rect& centre);

    NineSlice();

    // Only the first picture gives the node its size.
    void setFrame(SpriteFrame& frame);
    void setFrame(std::string_view frameName); // Throws MissingAsset when no installed sheet has it.

    // False, and no change, when there is no picture.
    bool setFrameIfPresent(SpriteFrame* frame);
    SpriteFrame* frame() const { return m_frame; }

    void setInsets(Insets insets) { m_insets = insets; }

protected:
    void draw(const DrawContext& context) override;

private:
    Ref<SpriteFrame> m_frame;
    std::optional<Insets> m_insets;
};

} // namespace engine
