/*
 * Hides the pieces of a loaded result panel and then plays them back into place on one timeline.
 * onNodeLoaded() moves or hides them and keeps the layout's positions in m_places, and
 * doAnimation() sends them back there. The score and the sound are read as doAnimation() runs, so
 * they must be set before it. The next button is optional, and its uses allow for null.
 */
#include "screens/stage/result/GameResultLayer.h"

#include "engine/actions/Actions.h"
#include "engine/controls/Button.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "korvlib/screen/ScreenHelper.h"
#include "platform/audio/AudioManager.h"
#include "ui/animation/DigitalActions.h"
#include "ui/resources/LayoutFileHelper.h"

namespace UI {

using namespace engine;

namespace {

// When a piece comes, and how long it takes.
struct Cue {
    float delay;
    float seconds;
};

constexpr float kBackgroundSeconds = 1;
constexpr Cue kScoreBackground{0.2f, 0.3f};
constexpr Cue kAngel{0.5f, 0.5f};
constexpr Cue kStars{0.8f, 0.4f};
constexpr Cue kScore{0.9f, 1};
constexpr Cue kFirstButton{1, 0.3f};
constexpr float kButtonStagger = 0.2f;
constexpr float kAppearSeconds = 0.001f;

constexpr float kBackgroundStartScale = 0.1f;
constexpr Point kAngelDrop{0, -200};

// The game is whole without its result: a stage that cannot show it ends at the chooser instead.
GameResultLayer* load(std::string_view layout, Object* owner, bool success) {
    auto* panel = LayoutFileHelper::createIfPresent<GameResultLayer>(layout, owner);
    if (panel)
        panel->setSuccess(success);
    return panel;
}

// The piece turns opaque in a thousandth of a second once its wait is over, so it is seen for the
// whole of what follows.
Action* appearAfter(float delay, Action* then) {
    return act::sequence({act::wait(delay), act::fadeIn(kAppearSeconds), then});
}

void playDigitalSound() {
    Utils::AudioManager::sharedAudioManager().playEffect(AUDIO_ID::Score);
}

} // namespace

GameResultLayer* GameResultLayer::createSuccessResultLayer(Object* owner) {
    return load("ccb/GameSuccesLayer", owner, true);
}

GameResultLayer* GameResultLayer::createFailedResultLayer(Object* owner) {
    return load("ccb/GameFailedLayer", owner, false);
}

void GameResultLayer::bind(LayoutBinder& layout) {
    layout.member("m_background", m_background);
    layout.member("m_angel", m_angel);
    layout.member("m_scoreBackground", m_scoreBackground);
    layout.member("m_backButton", m_backButton);
    layout.member("m_restartButton", m_restartButton);
    layout.optionalMember("m_nextButton", m_nextButton);
    layout.member("m_score", m_score);
    layout.member("m_starsLayer", m_starsLayer);
}

void GameResultLayer::onNodeLoaded(Node*) {
    m_background->setScale(kBackgroundStartScale);
    displace(*m_scoreBackground, Utils::ScreenHelper::getRightTopPoint());
    m_scoreBackground->setOpacity(0);
    displace(*m_angel, m_angel->position() + kAngelDrop);
    m_angel->setOpacity(0);
    m_starsLayer->setVisible(false);
    m_score->setOpacity(0);
    for (Button* button : {m_backButton, m_restartButton, m_nextButton}) {
        // A button 80 high waits at y = -80 and keeps its x, so it later rises straight up.
        if (button)
            displace(*button, {button->position().x, -button->contentSize().height});
    }
}

void GameResultLayer::displace(Node& node, Point position) {
    // Saved before the move, which overwrites it. A second call for the same node would save the
    // displaced position instead.
    m_places[&node] = node.position();
    node.setPosition(position);
}

Action* GameResultLayer::moveToPlace(const Node& node, float seconds) const {
    // at() throws for a node that displace() has not seen, so only displaced pieces can be sent
    // back.
    return act::moveTo(seconds, m_places.at(&node));
}

void GameResultLayer::setNextButtonVisible(bool visible) {
    if (m_nextButton)
        m_nextButton->setVisible(visible);
}

void GameResultLayer::doAnimation() {
    Utils::AudioManager::sharedAudioManager().playEffect(m_sound);

    m_background->runAction(act::elasticOut(act::scaleTo(kBackgroundSeconds, 1)));
    m_scoreBackground->runAction(
        appearAfter(kScoreBackground.delay, act::sineIn(moveToPlace(*m_scoreBackground, kScoreBackground.seconds))));
    m_angel->runAction(appearAfter(kAngel.delay, act::backOut(moveToPlace(*m_angel, kAngel.seconds))));
    m_starsLayer->runAction(act::sequence({act::wait(kStars.delay), act::call(this, &GameResultLayer::showStars)}));
    // The sound and the count begin together at about 0.9 seconds, and the number runs from 0 to
    // the final score in one second.
    m_score->runAction(appearAfter(
        kScore.delay,
        act::sequence({act::call(playDigitalSound), make<DigitalBeatingAction>(kScore.seconds, 0, m_finalScore)})));

    float delay = kFirstButton.delay;
    // The buttons start at 1, 1.2 and 1.4 seconds, and the last is in place at 1.7. The next
    // button comes last, so the others keep their times where it is missing.
    for (Button* button : {m_backButton, m_restartButton, m_nextButton}) {
        if (button)
            button->runAction(
                act::sequence({act::wait(delay), act::backOut(moveToPlace(*button, kFirstButton.seconds))}));
        delay += kButtonStagger;
    }
}

void GameResultLayer::showStars() {
    m_starsLayer->setVisible(true);
    // Set to 0 in the same step that shows the stars, so they grow from nothing; backOut carries
    // them a little past full size before they settle.
    m_starsLayer->setScale(0);
    m_starsLayer->runAction(act::backOut(act::scaleTo(kStars.seconds, 1)));
}

} // namespace UI
