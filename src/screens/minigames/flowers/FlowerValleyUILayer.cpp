/*
 * Gives the progress bar its pictures and places the pass mark at its share of the layer's width.
 */
#include "screens/minigames/flowers/FlowerValleyUILayer.h"

#include "ui/resources/SharedAssets.h"

namespace UI {

using namespace engine;

void FlowerValleyProgressBar::initSprites() {
    // The stencil and the bar share one frame, so their shapes match.
    SpriteFrame* fill = &frameOf(kFlowerValleySheet, "img/FlowerValley/progress_above.png");
    m_background = make<Sprite>();
    m_stencil = Sprite::fromFrame(*fill);
    m_bar = Sprite::fromFrame(*fill);
}

void FlowerValleyUILayer::bind(LayoutBinder& layout) {
    layout.member("m_progressBar", m_progressBar);
    layout.member("m_thumb", m_thumb);
    layout.member("m_passLabel", m_passLabel);
    layout.member("m_perfectLabel", m_perfectLabel);
}

void FlowerValleyUILayer::setAim(int aim) {
    // An aim of half of kFull puts the mark and its label in the middle; their heights stay as
    // laid out.
    const float x = static_cast<float>(aim) * contentSize().width / ProgressBarBase::kFull;
    m_thumb->setPositionX(x);
    m_passLabel->setPositionX(x);
}

} // namespace UI
