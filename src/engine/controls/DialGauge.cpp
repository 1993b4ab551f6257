/*
 * Stacks three parts about one centre and drives two of them from a single value: 0.25 fills 25
 * percent of the sector and turns the knob by 90 degrees.
 */
#include "engine/controls/DialGauge.h"

#include <algorithm>

namespace engine {

DialGauge* DialGauge::create(std::string_view trackFile, std::string_view progressFile, std::string_view knobFile) {
    Sprite* track = Sprite::fromFile(trackFile);
    SpriteFrame* progress = &SpriteFrame::fromFile(progressFile);
    Sprite* knob = Sprite::fromFile(knobFile);
    return make<DialGauge>(*track, *make<RadialProgress>(progress), *knob);
}

DialGauge::DialGauge(Sprite& track, RadialProgress& progress, Sprite& knob)
    : m_track(&track), m_progress(&progress), m_knob(&knob) {
    setAnchor(kAnchorCenter);
    setCascadeOpacity(true);
    // Must come before the loop, which places the parts at the centre of this size.
    Node::setContentSize(track.contentSize());
    for (Node* part : std::initializer_list<Node*>{&track, &progress, &knob}) {
        part->setAnchor(kAnchorCenter);
        part->setPosition(contentSize().center());
        addChild(part);
    }
    setValue(0);
}

void DialGauge::setValue(float value) {
    m_value = std::clamp(value, 0.f, 1.f);
    m_progress->setPercentage(m_value * 100);
    // The angle takes the sign of the knob's horizontal scale, so a mirrored gauge at 0.25 turns
    // it to -90.
    m_knob->setRotation(std::copysign(m_value * 360, m_knob->scaleX()));
}

void DialGauge::setMirrored(bool mirrored) {
    for (Node* part : std::initializer_list<Node*>{m_track, m_progress, m_knob})
        part->setScaleX(mirrored ? -1 : 1);
    // Turns the knob again for its new sign.
    setValue(m_value);
}

} // namespace engine
