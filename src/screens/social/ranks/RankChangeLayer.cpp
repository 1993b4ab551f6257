/*
 * Plays one short scene per overtaken friend, in which the player's card and the friend's card
 * swap heights. setData() starts the first scene, and each press of the yes button starts the next
 * or, after the last, fires doneEvent. A scene goes through prepare(), which puts the shared
 * sprites back to their start, and then playAnimation(), whose first sequence ends in showFlash().
 * m_index names the friend on show.
 */
#include "screens/social/ranks/RankChangeLayer.h"

#include "engine/actions/Actions.h"
#include "engine/text/BitmapLabel.h"
#include "screens/social/shared/ClickSound.h"
#include "ui/resources/LayoutFileHelper.h"
#include "ui/widgets/Avatars.h"

namespace UI {

using namespace engine;

namespace {

constexpr float kLowerY = 300;
constexpr float kUpperY = 470;
constexpr float kStepSeconds = 0.2f;
constexpr float kTiltDegrees = 20;
constexpr float kTurnSeconds = 5;
constexpr float kFullTurn = 360;

} // namespace

void RankChangeLayer::Card::bind(LayoutBinder& layout, const std::string& prefix) {
    layout.member(prefix + "Sprite", sprite);
    layout.member(prefix + "Rank", rank);
    layout.member(prefix + "Avatar", avatar);
    layout.member(prefix + "Score", score);
    layout.member(prefix + "Name", name);
}

void RankChangeLayer::Card::show(const Data::RankChangeItemData& player) const {
    rank->setString(std::to_string(player.rank));
    score->setString(std::to_string(player.score));
    name->setString(player.name);
    avatar->setData(player.uid, player.avatar);
}

RankChangeLayer* RankChangeLayer::createFromLayoutIfPresent(const Data::RankChangeData& data) {
    if (data.overtaken.empty())
        return nullptr;
    return createOrNull("RankChangeUI", [&data]() -> RankChangeLayer& {
        auto& layer = LayoutFileHelper::create<RankChangeLayer>("RankChangeUI");
        layer.setData(data);
        return layer;
    });
}

void RankChangeLayer::bind(LayoutBinder& layout) {
    layout.member("m_light", m_light);
    layout.member("m_upWords", m_upWords);
    layout.member("m_flashLayer", m_flashLayer);
    m_up.bind(layout, "m_up");
    m_down.bind(layout, "m_down");
    layout.handler("onBtnYesUpInside", withClickSound(this, &RankChangeLayer::onBtnYesUpInside));
    layout.handler("onBtnShareUpInside", withClickSound(this, &RankChangeLayer::onBtnShareUpInside));
}

void RankChangeLayer::setData(const Data::RankChangeData& data) {
    m_data = data;
    // Starts one past the end because nextAnimation() counts down before it shows anything: with
    // three friends the scenes use 2, 1 and 0. An empty list would wrap the unsigned index, which
    // the check in createFromLayoutIfPresent() prevents.
    m_index = data.overtaken.size();
    nextAnimation();
}

void RankChangeLayer::nextAnimation() {
    --m_index;
    prepare();
    playAnimation();
}

void RankChangeLayer::prepare() {
    // A press can come while the last scene still moves. Without the stop its moves would run on
    // beside the new ones, its pending showFlash() could light the new scene too early, and the
    // endless turns of m_light would add up.
    for (Sprite* sprite : {m_light, m_upWords, m_up.sprite, m_down.sprite})
        sprite->stopAllActions();
    m_light->setVisible(false);
    m_upWords->setOpacity(0);
    m_flashLayer->setVisible(false);

    m_up.sprite->setPositionY(kLowerY);
    // A rank of 0 leaves the texts and the avatar of the player's card as they are.
    if (m_data.own.rank != 0)
        m_up.show(m_data.own);
    m_down.sprite->setPositionY(kUpperY);
    // The tilt is relative: without this reset the second friend would end at 40 degrees instead
    // of 20.
    m_down.sprite->setRotation(0);
    m_down.show(m_data.overtaken[m_index]);
}

void RankChangeLayer::playAnimation() {
    Utils::AudioManager::sharedAudioManager().playEffect(AUDIO_ID::RankBumpUp);
    m_up.sprite->runAction(act::sequence({act::moveTo(kStepSeconds, {m_up.sprite->position().x, kUpperY}),
                                          act::call(this, &RankChangeLayer::showFlash)}));
    m_down.sprite->runAction(act::sequence({act::moveTo(kStepSeconds, {m_down.sprite->position().x, kLowerY}),
                                            act::rotateBy(kStepSeconds, kTiltDegrees)}));
}

void RankChangeLayer::showFlash() {
    m_light->setVisible(true);
    m_light->runAction(act::repeatForever(act::rotateBy(kTurnSeconds, kFullTurn)));
    m_upWords->runAction(act::fadeIn(kStepSeconds));
    m_flashLayer->setVisible(true);
}

void RankChangeLayer::onBtnYesUpInside() {
    if (m_index == 0)
        doneEvent.fire(false);
    else
        nextAnimation();
}

} // namespace UI
