/*
 * Two action sequences start together when the helper enters the scene. The flash turns fully
 * white in 0.5 s, at which point fadeOutStageFinish switches the layer being drawn, and fades
 * again until 1 s, when fadeInStageFinish ends the pause and gives the scene the incoming layer.
 * The bonus animation shows from 0.25 s to 0.75 s, so it spans the switch.
 */
#include "screens/stage/scene/StageChangeHelper.h"

#include "engine/actions/Actions.h"
#include "screens/stage/boss/BonusStageChangeAnimation.h"
#include "screens/stage/scene/GameScene.h"

namespace Controller {

using namespace engine;

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kAnimationDelaySeconds = 0.25f;
constexpr float kAnimationSeconds = 0.5f;

} // namespace

StageChangeHelper::StageChangeHelper(GameScene& scene, UI::StageLayer& incoming, UI::StageLayer& outgoing)
    : m_scene(scene), m_incoming(&incoming), m_outgoing(&outgoing), m_drawn(&outgoing),
      m_flash(make<ColorLayer>(kWhite)), m_animation(UI::BonusStageChangeAnimation::create()) {
    for (Node* child : {m_flash, m_animation}) {
        child->setVisible(false);
        addChild(child);
    }
}

void StageChangeHelper::onEnter() {
    StageLayer::onEnter();
    startChangeStage();
}

void StageChangeHelper::startChangeStage() {
    m_scene.pauseModel(GameScene::PauseReason::StageChange);

    m_flash->stopAllActions();
    // Zero opacity is set before the flash becomes visible, so that it does not start out as a
    // white frame.
    m_flash->setOpacity(0);
    m_flash->setVisible(true);
    m_flash->runAction(
        act::sequence({act::fadeIn(kFadeSeconds), act::call(this, &StageChangeHelper::fadeOutStageFinish),
                       act::fadeOut(kFadeSeconds), act::call(this, &StageChangeHelper::fadeInStageFinish)}));

    m_animation->stopAllActions();
    m_animation->setVisible(false);
    m_animation->runAction(
        act::sequence({act::wait(kAnimationDelaySeconds), act::show(), act::wait(kAnimationSeconds), act::hide()}));
}

void StageChangeHelper::fadeInStageFinish() {
    m_scene.resumeModel(GameScene::PauseReason::StageChange);
    m_scene.replaceRunStageLayer(m_incoming, true);
}

void StageChangeHelper::draw(const DrawContext& context) {
    // Drawn first, so that the flash and the animation, which are children, lie over it.
    m_drawn->visit(context);
    StageLayer::draw(context);
}

} // namespace Controller
