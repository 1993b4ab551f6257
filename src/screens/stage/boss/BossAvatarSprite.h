// The boss at the top of the screen: a face that takes its bruises, in a ring that shows the strength it has left.
#pragma once

#include "data/GameTypes.h"
#include "engine/scene/Sprite.h"

namespace engine {
class DialGauge;
}

namespace UI {

enum class _boss_status_ { Healthy = 1, Hurt = 2, BadlyHurt = 3 };

class BossAvatarSprite : public engine::Sprite {
public:
    // Never null: throws MissingAsset when a picture of the gauge, or the healthy face, is missing.
    static BossAvatarSprite* create(int roundIndex);
    bool init(int roundIndex);

    void doEntrance();
    void doMarches();

    void onBossHit(const Data::BossHeartData& hit);
    void changeBloodSlot(int percent);
    void changeBossStatus(_boss_status_ status);

private:
    static engine::DialGauge* createPotentiometer();
    static engine::SpriteFrame* faceOf(int roundIndex, _boss_status_ status);

    void shake(_game_gender from);
    void showDamage(int damage);

    engine::DialGauge* m_gauge = nullptr;
    engine::Sprite* m_face = nullptr;
    int m_roundIndex = 0;
};

} // namespace UI
