// Everything that a boss adds to a stage: its portrait, the border of muck, the soap thrown at it and the frost and
// gloom that it throws back. The stage layer owns it and connects the boss stage's events to it.
#pragma once

#include "data/GameTypes.h"
#include "engine/scene/Layer.h"
#include "korvlib/events/Event.h"

namespace UI {

class BossAvatarSprite;
class BossDisposalLayer;
class BossShitsLayer;

class BossUILayer : public engine::Layer, public Korvlib::EventTarget {
public:
    // Never null: throws MissingAsset when a picture is missing. The layer comes when the boss's fog has lifted, and
    // its soap with each hit, long after the stage was prepared: what it and its pieces show are late assets of the
    // boss's stage (LateAsset), which the stage's preparation checks.
    static BossUILayer* create(int roundIndex);

    // Gives back the files that the boss's stage checked as it was prepared. The scene does so as it goes, unless the
    // scene that follows it is a boss's stage too: that one checked the same files as it was prepared, before this one
    // went, and fights with them.
    static void releaseFiles();

    BossUILayer() = default;
    bool init(int roundIndex);

    void doEntrance();
    void doMarches();

    void setPoolPosition(engine::Point men, engine::Point women);
    engine::Point getPoolPosition(_game_gender pool) const;

    // A served customer hits when its soap lands; a trouble-maker who is thrown out hits at once.
    void onCustomerObtainSlot(const Data::BossHeartData& hit);
    void onBossHitSlot(const Data::BossHeartData& hit);
    void onIceBoundStart(_game_gender pool);
    void onDarkIncreaseSlot(int level);

    BossDisposalLayer* showDisposalLayer(const Data::_coin_numbers_& coins);

    Korvlib::Event<_game_gender> coldBlastArrivedEvent;

private:
    BossAvatarSprite* m_avatar = nullptr;
    BossShitsLayer* m_border = nullptr;
    engine::Point m_manPoolPosition;
    engine::Point m_womanPoolPosition;
};

} // namespace UI
