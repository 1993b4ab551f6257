// Shows a sector of a picture, swept clockwise from twelve o'clock, or the other way when reversed.
#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class RadialProgress : public Node {
public:
    // A null frame shows nothing.
    explicit RadialProgress(SpriteFrame* frame);

    // Kept within 0 to 100.
    void setPercentage(float percentage);
    float percentage() const { return m_percentage; }

    // The sector's tip, from (0, 0) to (1, 1) of the picture.
    void setMidpoint(Point midpoint) { m_midpoint = midpoint; }
    void setReversed(bool reversed) { m_reversed = reversed; }

protected:
    void draw(const DrawContext& context) override;

private:
    Ref<SpriteFrame> m_frame;
    float m_percentage = 0;
    Point m_midpoint = kAnchorCenter;
    bool m_reversed = false;
};

} // namespace engine
