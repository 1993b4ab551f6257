// One flower of the flower valley, inside a ring that shrinks. A touch on it stops the ring and is announced. It
// removes itself when the ring has shrunk to nothing, or after the animation of its result.
#pragma once

#include "engine/scene/Layer.h"
#include "korvlib/events/Event.h"
#include "rules/minigames/FlowerValleyGame.h"

namespace UI {

class LateArmature;

class FlowerLayer : public engine::Layer, public Korvlib::EventTarget {
public:
    static constexpr float kInnerRadius = Model::FlowerWave::kInnerRadius;

    explicit FlowerLayer(const Model::FlowerWave& wave);

    engine::Point center() const { return m_center; }
    float ringRadius() const { return m_currentRadius; }

    // How far the ring is from the flower's rim, in whole points.
    float getDis() const;

    // What a flower shows is a late asset of the valley (LateAsset), which the valley checks when it opens.
    void playSuccessAnimation();
    void playFailAnimation();

    void update(float seconds) override;
    bool onTouchBegan(engine::Touch& touch) override;

    Korvlib::Event<FlowerLayer*> touchedEvent;

private:
    void updateTexture();
    void playResult(const LateArmature& armature);

    engine::Point m_center;
    float m_currentRadius;
    float m_speed; // A frame.
    engine::Node* m_texture;
    engine::Node* m_ring;
};

} // namespace UI
