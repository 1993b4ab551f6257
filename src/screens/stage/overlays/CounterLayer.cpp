/*
 * Plays three digits in one big bubble, each as a swell and a shrink with a sound, while small
 * bubbles drift around it in endless loops. Entering the scene starts the countdown, and a further
 * call to startDoCounterAnimation() begins it again from the first digit. Each digit's action
 * sequence ends by starting the next one, and the last fires the sprite's endEvent, which the
 * layer passes on through its own.
 */
#include "screens/stage/overlays/CounterLayer.h"

#include "engine/actions/Actions.h"
#include "korvlib/screen/ScreenHelper.h"
#include "platform/audio/AudioManager.h"

#include <array>
#include <string>
#include <vector>

namespace UI {

using namespace engine;
using Utils::ScreenHelper;

namespace {

constexpr int kCounterTag = 291;

constexpr std::array kDigits{"countdown_3.png", "countdown_2.png", "countdown_1.png"};
constexpr float kBeatSeconds = 0.4f;
constexpr float kSwollenScale = 1.2f;
constexpr float kShrunkScale = 0.7f;

constexpr float kFadeSeconds = 1.4f;

// One leg of a bubble's path. The offset counts from the bubble's start, not from the end of the
// leg before: {-30, 30} followed by {0, 60} ends 60 straight above the start.
struct Drift {
    float seconds;
    Point fromStart;
};

// The legs of each path below add up to 3.2 seconds, which is also the length of the countdown:
// 0.8 for the first digit, which has no wait, and 1.2 for each of the other two.
struct Decoration {
    const char* image;
    float scale;
    float rotation;
    Point start;
    std::vector<Drift> path;
};

// Built on call rather than held as a constant, because the starts are measured from screen points
// known only at run time.
std::vector<Decoration> decorations() {
    const Point centre = ScreenHelper::getCenterPoint();
    const Point left = ScreenHelper::getLeftBottomPoint();
    const Point right = ScreenHelper::getRightBottomPoint();
    return {
        {"flagBubble.png", 0.25f, -15, centre + Point{200, -100}, {{1.2f, {-30, 30}}, {2, {0, 60}}}},
        {"flagBubble.png", 0.25f, -15, left + Point{40, 400}, {{3.2f, {30, 30}}}},
        {"flagBubble.png", 0.25f, -15, centre - Point{300, 50}, {{3.2f, {}}}},
        {"flagBubble.png", 0.35f, 0, centre - Point{320, 70}, {{3.2f, {0, 60}}}},
        {"flagBubble.png", 0.35f, 15, centre + Point{400, 120}, {{3.2f, {}}}},
        {"flagBubble.png", 0.8f, 8, centre + Point{350, 130}, {{1.2f, {0, 40}}, {2, {-50, 60}}}},
        {"smallBubble.png", 0.4f, 0, right + Point{-140, 70}, {{3.2f, {}}}},
        {"smallBubble.png", 0.4f, 0, centre - Point{250, 100}, {{1.7f, {30, 30}}, {1.5f, {40, 40}}}},
        {"smallBubble.png", 0.8f, 0, right + Point{-190, 100}, {{3.2f, {-50, 50}}}},
    };
}

std::string getFullName(const char* name) {
    return std::string("img/GameScene/common/CounterLayer/") + name;
}

Action* getRepeatAciton(Action* action) {
    return act::repeatForever(act::sequence({action, action->reverse()}));
}

} // namespace

CounterSprite::CounterSprite() : m_digit(make<Sprite>()) {
    setFile(getFullName("bigBubble.png"));
    m_digit->setPosition(contentSize().center());
    addChild(m_digit, 0, 0);
}

void CounterSprite::startCounterAnimation() {
    m_step = 0;
    doAnimationByIndex();
}

void CounterSprite::doAnimationByIndex() {
    // Drops a countdown still under way, so that a restart does not leave two sequences both
    // advancing m_step.
    stopAllActions();
    m_digit->setFile(getFullName(kDigits[static_cast<std::size_t>(m_step)]));
    // The first digit shows at once; the later ones wait one beat, during which the bubble is
    // still hidden from the digit before.
    runAction(act::sequence({act::wait(m_step == 0 ? 0 : kBeatSeconds), act::show(), act::call([] {
                                 Utils::AudioManager::sharedAudioManager().playEffect(AUDIO_ID::Countdown);
                             }),
                             act::scaleTo(kBeatSeconds, kSwollenScale), act::scaleTo(kBeatSeconds, kShrunkScale),
                             act::hide(), act::call(this, &CounterSprite::onSectionAnimationEnd)}));
}

void CounterSprite::onSectionAnimationEnd() {
    // The sequence leaves the bubble at 0.7, and the next digit has to swell from full size.
    setScale(1);
    // With three digits, steps 1 and 2 play on and step 3 ends the count. m_step then lies past
    // the last digit, so another run has to go through startCounterAnimation(), which resets it.
    if (++m_step < std::ssize(kDigits))
        doAnimationByIndex();
    else
        endEvent.fire(false);
}

CounterLayer::CounterLayer() : TouchBlocker(kCurtainPriority) {
    initCounterAnimation();
    initChildNode();
}

void CounterLayer::onEnter() {
    TouchBlocker::onEnter();
    startDoCounterAnimation();
}

void CounterLayer::initCounterAnimation() {
    m_counter = make<CounterSprite>();
    m_counter->setPosition(ScreenHelper::getCenterPoint());
    m_counter->endEvent.connect(this, endEvent);
    addChild(m_counter, 0, kCounterTag);
}

void CounterLayer::initChildNode() {
    for (const Decoration& decoration : decorations()) {
        std::vector<Action*> steps;
        for (const Drift& drift : decoration.path)
            steps.push_back(act::moveTo(drift.seconds, decoration.start + drift.fromStart));
        // The fade is part of the repeated sequence, so a bubble goes through its legs, fades out,
        // and then has the whole sequence reversed.
        steps.push_back(act::fadeOut(kFadeSeconds));

        auto* bubble = make<Sprite>();
        bubble->setFile(getFullName(decoration.image));
        bubble->setScale(decoration.scale);
        bubble->setRotation(decoration.rotation);
        bubble->setPosition(decoration.start);
        bubble->runAction(getRepeatAciton(act::sequence(steps)));
        addChild(bubble);
    }
}

} // namespace UI
