// Plays a stage as a person would: by what is on screen, a moment late, and with one finger. It taps tips away, skips
// tutorials and buys nothing.
#pragma once

#include "engine/core/Geometry.h"
#include "screens/stage/customers/BaseCustomerSprite.h"
#include "screens/stage/layers/RegularStageLayer.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace dev {

class Game;

class AutoPlayer {
public:
    struct Style {
        float pace = 0.5f; // The seconds that a drag takes. Taps take a part of that.
        bool idle = false; // Gets as far as the stage's start, and then only watches.
    };

    struct Result {
        bool won = false;
        int score = 0;
        float seconds = 0;
    };

    // What play() throws when the stage gets nowhere.
    class Stalled : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    std::function<void()> afterFrame; // For drawing, or measuring.

    AutoPlayer(Game& game, Style style) : m_game(game), m_style(style) {}

    // Plays the game scene that is on screen, from wherever it has got to, until it is won or lost. Throws Stalled
    // when it stalls. A player is good for one stage.
    Result play();

private:
    struct Sighting {
        engine::Ref<UI::BaseCustomerSprite> customer;
        int frame;
    };

    void act();
    void dismissGuides();
    bool breakIce();
    bool switchLightOn();
    bool popBubble();
    void serve(const UI::BaseCustomerSprite& customer);

    void watchFloor();
    const Sighting* mostUrgent() const;
    engine::Point uncoveredPointNear(engine::Point centre) const;

    void tap(engine::Point point, float paces);
    void pass(int frames);
    int framesOf(float paces) const;

    Game& m_game;
    Style m_style;
    engine::Ref<UI::RegularStageLayer> m_stage; // Null until it has been seen running.
    std::vector<Sighting> m_sightings;          // The oldest first.
    engine::Ref<engine::Node> m_bubble;
    int m_nextBubbleSearch = 0;
    int m_frame = 0;
    std::optional<bool> m_won;
};

} // namespace dev
