// A bouncing arrow that draws the eye to something. It points up, unless it stands on its hands.
#pragma once

#include "engine/scene/Sprite.h"

namespace UI {

class ArrowTipsSprite : public engine::Sprite {
public:
    static constexpr const char* kPicture = "img/GameScene/common/arrow_tips.png";

    static ArrowTipsSprite* create() { return engine::make<ArrowTipsSprite>(); }

    ArrowTipsSprite();

    // After that many bounces it removes itself. With 0 or less it never does.
    void setRepeat(int bounces) { m_repeat = bounces; }
    void setHandStand(bool upsideDown);

    void doAction();

private:
    void countRound();

    int m_repeat = kForever;
    int m_roundsDone = 0;
    bool m_handStand = false;
};

} // namespace UI
