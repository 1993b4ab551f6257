/*
 * Fills the panel with a round's stored scores, and after a game merges the new score into them.
 * Both entry points set the round first, because loading and saving read it from m_level, then
 * load and redraw. The score array has one slot more than the board, so a new score competes with
 * the stored ones before the lowest is dropped.
 */
#include "screens/stage/result/EndlessRankLayer.h"

#include "engine/actions/Actions.h"
#include "engine/text/BitmapLabel.h"
#include "player/EndlessBoards.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

namespace UI {

using namespace engine;

namespace {

constexpr float kBlinkSeconds = 2;
constexpr int kBlinks = 3;

} // namespace

void EndlessRankLayer::bind(LayoutBinder& layout) {
    for (std::size_t place = 0; place < kPlaces; ++place)
        layout.member(fmt::format("m_score{}", place), m_places[place]);
    layout.member("m_textLayer", m_textLayer);
    layout.member("m_score", m_score);
    layout.member("m_startButton", m_startButton);
    layout.member("m_restartButton", m_restartButton);
    layout.handler("onBtnStartUpInside", this, &EndlessRankLayer::onBtnStartUpInside);
    layout.handler("onBtnRestartUpInside", this, &EndlessRankLayer::onBtnRestartUpInside);
    layout.handler("onBtnBackUpInside", this, &EndlessRankLayer::onBtnBackUpInside);
}

void EndlessRankLayer::changeToStart(int level) {
    setLevel(level, false);
    loadScore();
    updateView();
}

void EndlessRankLayer::changeToEnd(int level, int score) {
    setLevel(level, true);
    m_score->setString(std::to_string(score));
    loadScore();
    // loadScore() leaves this sixth slot free. With 50, 40, 30, 20, 10 stored and 25 scored,
    // sorting gives 50, 40, 30, 25, 20, 10: 25 blinks in fourth place and 10 is not saved.
    m_scores.back() = score;
    std::ranges::sort(m_scores, std::greater{});
    updateView();
    blinkScore(score);
    saveScore();
}

void EndlessRankLayer::setLevel(int level, bool afterGame) {
    m_level = level;
    m_startButton->setVisible(!afterGame);
    m_restartButton->setVisible(afterGame);
    m_textLayer->setVisible(afterGame);
}

void EndlessRankLayer::loadScore() {
    std::ranges::copy(Utils::EndlessBoards::load(m_level), m_scores.begin());
}

void EndlessRankLayer::saveScore() const {
    Utils::EndlessBoards::Board board{};
    std::copy_n(m_scores.begin(), kPlaces, board.begin());
    Utils::EndlessBoards::save(m_level, board);
}

void EndlessRankLayer::updateView() {
    for (std::size_t place = 0; place < kPlaces; ++place)
        m_places[place]->setString(std::to_string(m_scores[place]));
}

void EndlessRankLayer::blinkScore(int score) {
    // Of equal scores the first place blinks. A score that sorted into the sixth slot gives 5,
    // which has no label, so nothing blinks.
    const auto place = static_cast<std::size_t>(std::ranges::find(m_scores, score) - m_scores.begin());
    if (place < kPlaces)
        m_places[place]->runAction(act::repeatForever(act::blink(kBlinkSeconds, kBlinks)));
}

} // namespace UI
