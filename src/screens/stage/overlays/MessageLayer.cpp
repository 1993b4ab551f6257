/*
 * Puts the stage's overlays on screen, nearly all through present(), which keeps at most one of
 * each kind by using the kind as the child's tag. The show and open methods build an overlay,
 * start it or leave it to start itself, and hand its outcome on, either by returning the overlay's
 * own event or by connecting it to one of this layer's. Overlays that do not remove themselves
 * stay until replaced or taken away by tag.
 */
#include "screens/stage/overlays/MessageLayer.h"

#include "korvlib/screen/ScreenHelper.h"
#include "korvlib/text/StringHelper.h"
#include "platform/audio/AudioManager.h"
#include "screens/stage/boss/BossTransitionLayer.h"
#include "screens/stage/overlays/CounterLayer.h"
#include "screens/stage/overlays/FogLayer.h"
#include "screens/stage/overlays/GameOverLayer.h"
#include "screens/stage/overlays/PauseLayer.h"
#include "screens/stage/result/GameResultLayer.h"
#include "ui/animation/Decorations.h"
#include "ui/popups/PopUpLayers.h"

namespace UI {

using namespace engine;

namespace {

// "Game over" lies at this depth, so that the result or a question opened later, or already open,
// covers it.
constexpr int kBackdropZOrder = 0;
constexpr int kOverlayZOrder = 1;

constexpr float kFogCloseDelay = 1;
constexpr float kBossTransitionDelay = 1;

std::string resurgenceQuestion(const Data::Cost& cost) {
    switch (cost.type) {
    case Data::_cost_type::Coin: return localized("content_resurgence", "::coin::", cost.amount);
    case Data::_cost_type::Diamond: return localized("content_resurgence", "::diamond::", cost.amount);
    case Data::_cost_type::Free: return localized("content_resurgence_free", cost.amount);
    case Data::_cost_type::None: break;
    }
    return {};
}

} // namespace

void MessageLayer::present(Node* overlay, Overlay kind) {
    // An overlay of the same kind gives way to the new one, and events connected to the old one go
    // with it.
    removeChildByTag(kind);
    addChild(overlay, kind == Overlay::GameOver ? kBackdropZOrder : kOverlayZOrder, kind);

    // The pause menu takes all touches, so it must stay in sight when something else opens meanwhile.
    if (Node* menu = childByTag(Overlay::Pause); menu && menu != overlay) {
        // Taking the menu out and adding it again at the same depth puts it last in order, above
        // the newcomer. The false keeps its actions and schedules from being cleaned up on the
        // way.
        removeChild(menu, false);
        addChild(menu, kOverlayZOrder, Overlay::Pause);
    }
}

void MessageLayer::createPauseLayer(Object* owner) {
    m_pauseMenu = &PauseLayer::createWithOwner(owner);
}

void MessageLayer::showPauseLayer() {
    // createPauseLayer() must have run first, as the menu is made once there and shown again from
    // here.
    present(m_pauseMenu, Overlay::Pause);
}

GameResultLayer* MessageLayer::createResultLayer(Object* owner, bool success, int score) {
    GameResultLayer* panel =
        success ? GameResultLayer::createSuccessResultLayer(owner) : GameResultLayer::createFailedResultLayer(owner);
    present(panel, Overlay::Result);
    if (panel) {
        panel->setScore(score);
        panel->doAnimation();
    }
    return panel;
}

FogLayer& MessageLayer::presentFog(Data::StageInfo stage) {
    FogLayer* fog = FogLayer::create(stage);
    present(fog, Overlay::Fog);
    return *fog;
}

Korvlib::Event<int>& MessageLayer::openFog(Data::StageInfo stage) {
    FogLayer& fog = presentFog(stage);
    fog.doOpenAnimation();
    // The event belongs to the curtain, which removes itself after firing it. Connect to it
    // straight away and do not keep the reference.
    return fog.openDoneEvent;
}

Korvlib::Event<int>& MessageLayer::closeFog(Data::StageInfo stage) {
    FogLayer& fog = presentFog(stage);
    fog.doCloseAnimationDelay(kFogCloseDelay);
    // A closed curtain stays up after this event, until the next openFog() or closeFog() replaces
    // it under the same tag.
    return fog.closeDoneEvent;
}

Korvlib::Event<bool>& MessageLayer::showBossTransLayer() {
    auto* transition = BossTransitionLayer::create();
    transition->doAnimationDelay(kBossTransitionDelay);
    present(transition, Overlay::BossTransition);
    return transition->endEvent;
}

Korvlib::Event<bool>& MessageLayer::showGameOverLayer() {
    auto* gameOver = make<GameOverLayer>();
    present(gameOver, Overlay::GameOver);
    return gameOver->endEvent;
}

void MessageLayer::addGuideTips(Node* tips) {
    if (tips)
        present(tips, Overlay::GuideTips);
}

void MessageLayer::showMaffickAnimation() {
    RemoveSelfArmatrue* crowd = RemoveSelfArmatrue::create("allpeople");
    // With no armature to wait for, the celebration counts as finished at once, so whatever
    // follows it still happens.
    if (!crowd)
        return onMaffickEnd();
    // Added without a tag, so it neither replaces an overlay nor is replaced by one.
    addChild(crowd);
    // Raised from the bottom edge by a third of its height: a crowd 600 high sits 200 up.
    crowd->setPosition(Utils::ScreenHelper::getBottomCenterPoint() + Point{0, crowd->contentSize().height / 3});
    crowd->animation().playByIndex(0);
    crowd->finishedEvent.connect(this, &MessageLayer::onMaffickEnd);
    Utils::AudioManager::sharedAudioManager().playEffect(AUDIO_ID::RankBumpUp);
}

void MessageLayer::showCounter(bool show) {
    if (!show)
        return removeChildByTag(Overlay::Counter);
    // A counter already there, even one that has run out, is started over instead of replaced, and
    // its end event stays connected as it was.
    if (auto* running = childByTag<CounterLayer>(Overlay::Counter)) {
        running->setVisible(true);
        return running->startDoCounterAnimation();
    }
    auto* counter = make<CounterLayer>();
    counter->endEvent.connect(this, counterAnimationEndEvent);
    // No start call is needed here, because a new counter starts itself when it enters the scene.
    present(counter, Overlay::Counter);
}

// The answers are passed on through the two events given, so callers listen to this layer and need
// not know the pop-up.
void MessageLayer::ask(Overlay kind, const std::string& title, const std::string& question, const std::string& yesText,
                       Korvlib::Event<bool>& yes, Korvlib::Event<bool>& no) {
    ConfirmLayer* popUp = ConfirmLayer::createFromLayoutIfPresent(title, question, yesText, localized("cancel"));
    if (!popUp)
        return;
    popUp->yesEvent.connect(this, yes);
    popUp->noEvent.connect(this, no);
    present(popUp, kind);
}

void MessageLayer::showResurgence(const Data::Cost& cost) {
    // A question already open stays as it is, with its first cost. The recharge questions below
    // are instead replaced by a newer one, which brings the amount up to date.
    if (childByTag(Overlay::Resurgence))
        return;
    const std::string revive = localized("title_resurgence");
    // The same text serves as the title and as the label of the yes button.
    ask(Overlay::Resurgence, revive, resurgenceQuestion(cost), revive, resurgenceYesEvent, resurgenceNoEvent);
}

void MessageLayer::showCoinRechargeConfirmLayer(int missing) {
    ask(Overlay::CoinRecharge, localized("buy_tips"), localized("coin_not_enough", missing), localized("confirm"),
        coinRechargeYesEvent, coinRechargeNoEvent);
}

void MessageLayer::showDiamondRechargeConfirmLayer(int missing) {
    ask(Overlay::DiamondRecharge, localized("buy_tips"), localized("diamond_not_enough", missing), localized("confirm"),
        diamondRechargeYesEvent, diamondRechargeNoEvent);
}

} // namespace UI
