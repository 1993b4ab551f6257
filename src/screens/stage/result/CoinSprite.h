// A coin from the boss's chest. It flies to a random spot, spins, blinks and removes itself, and is gone ten seconds
// after it was thrown in any case; one that is picked before then shows what it is worth. The sprite itself stays where
// the coin was thrown from.
#pragma once

#include "data/GameTypes.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Armature;
}

namespace UI {

inline constexpr const char* kBossSheet = "img/BossUI.plist";

class CoinSprite : public engine::Sprite {
public:
    // Null unless the coin's armature is loaded.
    static CoinSprite* create(Data::_coin_type_ type) { return engine::create<CoinSprite>(type); }

    bool init(Data::_coin_type_ type);

    void setClicked();
    bool isClicked() const { return m_clicked; }
    Data::_coin_type_ getType() const { return m_type; }

    // Where it can be picked. Small coins are as easy to hit as large ones.
    engine::Size getSize() const;
    engine::Point getWorldPoint() const;

private:
    void doParabolaAction();
    void doBlinkAction();
    void doFadeOutAction();
    void doPopScoreAction();

    engine::Armature* m_armature = nullptr;
    engine::Sprite* m_scoreSprite = nullptr;
    Data::_coin_type_ m_type{};
    bool m_clicked = false;
};

} // namespace UI
