// Hosts whatever covers a game: the fog, the pause menu, the result, announcements, tips and offers. There is at most
// one of each kind. An event that a method returns belongs to the overlay, and ends with it.
#pragma once

#include "data/Cost.h"
#include "data/StageInfo.h"
#include "engine/scene/Layer.h"
#include "korvlib/events/Event.h"

#include <string>

namespace UI {

class FogLayer;
class GameResultLayer;

class MessageLayer : public engine::Layer, public Korvlib::EventTarget {
public:
    enum class Overlay {
        Counter = 292,
        Pause = 293,
        Result = 294,
        Fog = 295,
        Resurgence = 296,
        CoinRecharge = 297,
        DiamondRecharge = 298,
        GuideTips = 299,
        BossTransition = 300,
        GameOver = 301,
    };

    // The owner handles the buttons of these two. The pause menu is built once, while the game prepares, and shown
    // as often as the game pauses; building it throws MissingAsset.
    void createPauseLayer(engine::Object* owner);
    void showPauseLayer();
    void removePauseLayer() { removeChildByTag(Overlay::Pause); }
    GameResultLayer* createResultLayer(engine::Object* owner, bool success, int score);
    void removeResultLayer() { removeChildByTag(Overlay::Result); }

    // The result panel counts too.
    bool isPauseLayerExist() const { return childByTag(Overlay::Pause) || childByTag(Overlay::Result); }

    Korvlib::Event<int>& openFog(Data::StageInfo stage);
    Korvlib::Event<int>& closeFog(Data::StageInfo stage);
    Korvlib::Event<bool>& showBossTransLayer();
    Korvlib::Event<bool>& showGameOverLayer();

    void addGuideTips(engine::Node* tips);
    void removeGuideTips() { removeChildByTag(Overlay::GuideTips); }

    // The bathers cheer for a full pool.
    void showMaffickAnimation();

    void showCounter(bool show);

    void showResurgence(const Data::Cost& cost);
    void showCoinRechargeConfirmLayer(int missing);
    void showDiamondRechargeConfirmLayer(int missing);

    Korvlib::Event<bool> resurgenceYesEvent;
    Korvlib::Event<bool> resurgenceNoEvent;
    Korvlib::Event<bool> counterAnimationEndEvent;
    Korvlib::Event<bool> coinRechargeYesEvent;
    Korvlib::Event<bool> coinRechargeNoEvent;
    Korvlib::Event<bool> diamondRechargeYesEvent;
    Korvlib::Event<bool> diamondRechargeNoEvent;
    Korvlib::Event<int> maffickEndEvent;

private:
    void present(engine::Node* overlay, Overlay kind);
    FogLayer& presentFog(Data::StageInfo stage);
    void ask(Overlay kind, const std::string& title, const std::string& question, const std::string& yesText,
             Korvlib::Event<bool>& yes, Korvlib::Event<bool>& no);
    void onMaffickEnd() { maffickEndEvent.fire(0); }

    engine::Ref<engine::Node> m_pauseMenu;
};

} // namespace UI
