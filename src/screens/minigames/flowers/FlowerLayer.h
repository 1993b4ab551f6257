// One flower of the flower valley, inside a ring that shrinks. A touch on it stops the ring and is announced. It
// removes itself when the ring has shrunk to nothing, or after the animation of its result.
#pragma once

#include "engine/scene/Layer.h"
#include "korvlib/events/Event.h"

namespace Model {
struct FlowerWave;
}

namespace UI {

class FlowerLayer : public engine::Layer, public Korvlib::EventTarget {
public:
    static constexpr float kInnerRadius = 50;

    explicit FlowerLayer(const Model::FlowerWave& wave);

    // Throws MissingAsset for the first picture that a flower may need and that is missing. Flowers open long after
    // their game, so the game checks them when it opens.
    static void checkPictures();

    engine::Point center() const { return m_center; }
    float ringRadius() const { return m_currentRadius; }

    // How far the ring is from the flower's rim, in whole points.
    float getDis() const;

    void playSuccessAnimation() { playResult("flower"); }
    void playFailAnimation() { playResult("flower_error"); }

    void update(float seconds) override;
    bool onTouchBegan(engine::Touch& touch) override;

    Korvlib::Event<FlowerLayer*> touchedEvent;

private:
    void updateTexture();
    void playResult(std::string_view armatureName);

    engine::Point m_center;
    float m_currentRadius;
    float m_speed; // A frame.
    engine::Node* m_texture;
    engine::Node* m_ring;
};

} // namespace UI
