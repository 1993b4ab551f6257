// The thermometer: a needle swings over a cold and a hot zone, and a touch must stop it between them. A success brings
// the next, faster wave; after a failure or a time-out the game waits for "retry".
#pragma once

#include "engine/scene/Layer.h"
#include "korvlib/events/Event.h"
#include "rules/minigames/GaugeGames.h"
#include "screens/minigames/gauges/GaugeHost.h"

namespace UI {

class ThermometerLayer : public engine::Layer {
public:
    explicit ThermometerLayer(const Model::ThermometerStageConfig& config);

    // Starts a swing from the right, at a pace that would cross the dial in that time.
    void updateThumb(float milliseconds);

    // Stops the needle, and judges no touch until the next wave.
    void timeOut();

    void update(float seconds) override;
    bool onTouchBegan(engine::Touch& touch) override;

    Korvlib::Event<bool> resultEvent;

private:
    float getSpeed(float angle) const;
    void calcResult(float angle);

    float m_hotDegrees;
    float m_coldDegrees;
    engine::Node* m_thumb = nullptr;
    bool m_swingsClockwise = false;
    float m_baseSpeed = 0; // Degrees a frame.
    bool m_timedOut = false;
};

} // namespace UI

namespace Controller {

class ThermometerScene : public engine::Layer, public Korvlib::EventTarget {
public:
    // A new scene around a new game. Null, with the file named in the log, when one of its files is missing.
    static engine::Scene* scene();

    ThermometerScene();

    void update(float seconds) override { m_game.update(seconds); }

private:
    void initGame();
    void retry();
    void onTimeout();
    void onSubmitResult(bool success);
    void resumeGame();

    gaugeHost::ResultBursts m_bursts;
    Model::ThermometerGame m_game;
    UI::ThermometerLayer* m_gauge = nullptr;
};

} // namespace Controller
