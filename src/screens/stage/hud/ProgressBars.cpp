/*
 * Builds the sprites of a bar from a single picture, and gives three kinds of bar their sheet,
 * frame and fill area.
 */
#include "screens/stage/hud/ProgressBars.h"

#include "ui/resources/SharedAssets.h"

namespace UI {

using namespace engine;

namespace {

constexpr Rect kGameFill{{2, 0.5f}, {262, 21}};
// Shared by the coin and the score bar, so a change here affects both.
constexpr Rect kPlayerInfoFill{{1.5f, 1.5f}, {200, 15}};
constexpr const char* kPlayerInfoSheet = "img/PlayerInfo.plist";

} // namespace

void SingleFrameProgressBar::initSprites() {
    SpriteFrame* picture = &frameOf(m_sheet, m_frameName);
    m_stencil = Sprite::fromFrame(*picture);
    m_bar = Sprite::fromFrame(*picture);
    // No picture is set for the background, so it has to take its size from the bar.
    m_background = make<Sprite>();
    m_background->setContentSize(m_bar->contentSize());
}

GameProgressBar::GameProgressBar()
    : SingleFrameProgressBar("img/Gameing.plist", "img/Gameing/progress_above.png", kGameFill) {}

CoinProgressBar::CoinProgressBar()
    : SingleFrameProgressBar(kPlayerInfoSheet, "img/PlayerInfo/fg_progress_coin.png", kPlayerInfoFill) {}

ScoreProgressBar::ScoreProgressBar()
    : SingleFrameProgressBar(kPlayerInfoSheet, "img/PlayerInfo/fg_progress_score.png", kPlayerInfoFill) {}

} // namespace UI
