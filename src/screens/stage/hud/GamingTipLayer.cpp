/*
 * Slides the banner in from beyond the left edge, holds it at the centre and slides it out past
 * the right one, 1.8 seconds in all. onNodeLoaded has to run before setPetId, since it makes the
 * avatar, and doMove starts the crossing.
 */
#include "screens/stage/hud/GamingTipLayer.h"

#include "engine/actions/Actions.h"
#include "engine/text/BitmapLabel.h"
#include "korvlib/screen/ScreenHelper.h"
#include "ui/resources/PetResourceHelper.h"
#include "ui/widgets/Avatars.h"

namespace UI {

using namespace engine;
using Utils::ScreenHelper;

namespace {

constexpr Point kBeyondTheEdge{500, 0};
constexpr float kSlideSeconds = 0.5f;
constexpr float kShownSeconds = 0.8f;

} // namespace

void GamingTipLayer::bind(LayoutBinder& layout) {
    layout.member("m_bgSprite", m_bgSprite);
    layout.member("m_cicleSprite", m_cicleSprite);
    layout.member("m_tipMessageLabel", m_tipMessageLabel);
}

void GamingTipLayer::onNodeLoaded(Node*) {
    m_avatar = make<PetAvatarCircleSprite>(_pet_id::Ben);
    m_avatar->setPosition(m_cicleSprite->contentSize().center());
    m_cicleSprite->addChild(m_avatar);
}

void GamingTipLayer::setPetId(_pet_id pet) {
    m_avatar->setPetId(pet);
    m_tipMessageLabel->setString(PetResourceHelper::sharedPetResourceHelper().getPetBaseInfo(pet).comment);
}

void GamingTipLayer::doMove() {
    // Placed anew on each call, so the slide starts from the left wherever the layout put the
    // banner.
    m_bgSprite->setPosition(ScreenHelper::getLeftCenterPoint() - kBeyondTheEdge);
    m_bgSprite->runAction(
        act::sequence({act::moveTo(kSlideSeconds, ScreenHelper::getCenterPoint()), act::wait(kShownSeconds),
                       act::moveTo(kSlideSeconds, ScreenHelper::getRightCenterPoint() + kBeyondTheEdge),
                       act::call(this, &GamingTipLayer::onMoveEnd)}));
}

void GamingTipLayer::onMoveEnd() {
    // Listeners are told first, because removal may destroy the layer and this event with it.
    finishedEvent.fire(true);
    removeFromParent();
}

} // namespace UI
