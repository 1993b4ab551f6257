// A round gauge that only shows a value: a track, a sector of a second picture over it, and a knob that turns with the
// sector's edge. It has the track's size, is anchored at its centre, and fades as a whole.
#pragma once

#include "engine/scene/RadialProgress.h"
#include "engine/scene/Sprite.h"

#include <string_view>

namespace engine {

class DialGauge : public Node {
public:
    // From three picture files. Never null: throws MissingAsset when one is missing.
    static DialGauge* create(std::string_view trackFile, std::string_view progressFile, std::string_view knobFile);

    DialGauge(Sprite& track, RadialProgress& progress, Sprite& knob);

    // Kept within 0 to 1.
    void setValue(float value);
    float value() const { return m_value; }

    // Mirrors every part, so that the gauge fills anticlockwise.
    void setMirrored(bool mirrored);

    Sprite& track() const { return *m_track; }
    RadialProgress& progress() const { return *m_progress; }
    Sprite& knob() const { return *m_knob; }

private:
    Ref<Sprite> m_track;
    Ref<RadialProgress> m_progress;
    Ref<Sprite> m_knob;
    float m_value = 0;
};

} // namespace engine
