// The chest that a beaten boss leaves. It drops in when the layer enters and bursts into coins, which the player
// gathers by touching them or swiping over them. It takes every touch that reaches it.
#pragma once

#include "data/GameTypes.h"
#include "engine/scene/Layer.h"
#include "korvlib/events/Event.h"
#include "ui/resources/ResourceManager.h"

#include <deque>

namespace engine {
class Sprite;
}

namespace UI {

class StageBalanceChestLayer : public engine::Layer, public Korvlib::EventTarget {
public:
    // Null when the chest's picture is missing.
    static StageBalanceChestLayer* create(const Data::_coin_numbers_& coins) {
        return engine::create<StageBalanceChestLayer>(coins);
    }

    bool init(const Data::_coin_numbers_& coins);

    void onEnter() override;
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;

    // Of each type, so far.
    const Data::_coin_numbers_& getPickedCoins() const { return m_picked; }

    Korvlib::Event<Data::_coin_type_> coinPickedEvent;
    Korvlib::Event<bool> chestDoneEvent;

private:
    void initVecNumbers(const Data::_coin_numbers_& coins);
    void doChestEntrance();
    void openChest();
    void createCoin();
    void tryGuide();
    void openChestDone();
    void doCheckCoinAtPoint(engine::Point point);
    void plusCoin(Data::_coin_type_ type);

    Utils::LoadedArmature m_coinArmature{"armature/GameScene/boss/bossgold"};
    Utils::LoadedArmature m_guideArmature{"armature/GameScene/extends/guide"};
    engine::Sprite* m_chest = nullptr;
    engine::Node* m_coinContainer = nullptr;
    std::deque<Data::_coin_type_> m_coinsToThrow;
    Data::_coin_numbers_ m_picked;
};

} // namespace UI
