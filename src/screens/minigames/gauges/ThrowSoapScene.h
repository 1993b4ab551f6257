// Soap throwing: a held touch swings an energy bar up and down, and must let go within its green band. Each wave allows
// one throw; the "next wave" item brings the next, faster one.
#pragma once

#include "engine/scene/Layer.h"
#include "korvlib/events/Event.h"
#include "rules/minigames/GaugeGames.h"
#include "screens/minigames/gauges/GaugeHost.h"

#include <vector>

namespace UI {

class EnergyBarLayer : public engine::Layer {
public:
    explicit EnergyBarLayer(const Model::EnergyBarStageConfig& config);

    // Empties the bar for a new throw, which would fill it in that time.
    void updateThumb(float milliseconds);

    // From 0 to 1.
    float getHealthPercent() const { return m_healthPercent; }

    void pauseBar();

    // Stops the bar, and judges no throw until the next wave: neither the one held now nor a new one.
    void timeOut();

    void update(float seconds) override;
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;

    Korvlib::Event<bool> pausedEvent;
    Korvlib::Event<bool> resumedEvent;
    Korvlib::Event<bool> nextWaveEvent;
    Korvlib::Event<bool> resultEvent;

private:
    engine::Node* createBackground() const;
    void menuNextWaveCallback();
    void setHealthPercent(float percent);
    void calcResult();

    float m_lightArea;
    float m_heavyArea;
    engine::Node* m_cover;
    float m_level = 0;
    float m_healthPercent = 0;
    float m_speed = 0; // Both a frame.
    float m_velocity = 0;
    bool m_swinging = false;
    bool m_resultGiven = false;

    // Only a touch that began in this wave throws its soap: a finger held across a time-out, while another taps
    // "retry" or "next wave", is not the throw of the wave that follows.
    std::vector<const engine::Touch*> m_touchesOfWave;
};

} // namespace UI

namespace Controller {

class ThrowSoapScene : public engine::Scene, public Korvlib::EventTarget {
public:
    // Null, with the file named in the log, when one of its files is missing.
    static ThrowSoapScene* create();

    ThrowSoapScene();

    void update(float seconds) override { m_game.update(seconds); }

private:
    void initGame();
    void slotCreateEnergyBar(float actionTime);
    void slotTimeout();
    void slotSubmitResult(bool success);

    gaugeHost::ResultBursts m_bursts;
    Model::ThrowSoapGame m_game;
    UI::EnergyBarLayer* m_gauge = nullptr;
};

} // namespace Controller
