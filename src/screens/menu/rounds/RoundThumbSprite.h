// A card of the round chooser: a round, or a banner in its place. It lets touches pass, so that a drag that starts on
// it still moves the row.
#pragma once

#include "engine/input/Touch.h"
#include "engine/layout/LayoutBinder.h"
#include "engine/scene/Sprite.h"
#include "korvlib/events/Event.h"
#include "screens/menu/rounds/RoundEntry.h"

namespace engine {
class BitmapLabel;
}

namespace UI {

class BannerSprite;

class RoundThumbSprite : public engine::Sprite,
                         public engine::TouchDelegate,
                         public engine::Tappable,
                         public engine::LayoutBindable,
                         public engine::LayoutListener {
public:
    // An entry that names no round changes nothing.
    void setRoundInfo(const RoundEntry& entry);

    void addBannerSprite(BannerSprite* banner);
    void bannerClick();

    void setTouchEnable(bool enabled) { m_touchEnabled = enabled; }

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;
    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

    // With the card's tag.
    Korvlib::Event<int> touchedEvent;

private:
    bool containTouchPoint(const engine::Touch& touch) const { return containsWorldPoint(touch.location()); }

    engine::Sprite* m_spriteThumb = nullptr;
    engine::Sprite* m_spriteLock = nullptr;
    engine::BitmapLabel* m_labelScore = nullptr;
    engine::BitmapLabel* m_roundName = nullptr;

    bool m_touchEnabled = true;
    bool m_isClick = false;
};

} // namespace UI
