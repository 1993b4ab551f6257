// A round's five best endless scores (Utils::EndlessBoards), with the buttons to play or go back.
#pragma once

#include "engine/layout/LayoutBinder.h"
#include "engine/scene/Layer.h"
#include "korvlib/events/Event.h"
#include "player/EndlessBoards.h"

#include <array>
#include <cstddef>

namespace engine {
class BitmapLabel;
}

namespace UI {

class EndlessRankLayer : public engine::Layer, public engine::LayoutBindable, public Korvlib::EventTarget {
public:
    static constexpr std::size_t kPlaces = Utils::EndlessBoards::kPlaces;

    // Before a game of that round, and after one, whose score is entered and stored.
    void changeToStart(int level);
    void changeToEnd(int level, int score);

    void bind(engine::LayoutBinder& layout) override;

    Korvlib::Event<bool> startEvent;
    Korvlib::Event<bool> restartEvent;
    Korvlib::Event<int> backEvent; // With the round.

private:
    void setLevel(int level, bool afterGame);
    void loadScore();
    void saveScore() const;
    void updateView();
    void blinkScore(int score);

    void onBtnStartUpInside() { startEvent.fire(true); }
    void onBtnRestartUpInside() { restartEvent.fire(true); }
    void onBtnBackUpInside() { backEvent.fire(m_level); }

    std::array<engine::BitmapLabel*, kPlaces> m_places{};
    engine::Node* m_textLayer = nullptr;
    engine::BitmapLabel* m_score = nullptr;
    engine::Node* m_startButton = nullptr;
    engine::Node* m_restartButton = nullptr;

    std::array<int, kPlaces + 1> m_scores{}; // The last is room for a new one.
    int m_level = 0;
};

} // namespace UI
