/*
 * Lays out the speaking panel and switches its speaker, name and message. The layout is a chain:
 * the speaker's width sets the left edge of both texts, and the name's height sets the top of the
 * message, so init() must build them in that order. A tap is passed on through clickedEvent, to
 * which the script connects its next step.
 */
#include "screens/stage/tutorial/GuideTips.h"

#include "engine/text/Label.h"
#include "korvlib/screen/ScreenHelper.h"
#include "korvlib/text/StringHelper.h"
#include "platform/audio/AudioManager.h"
#include "ui/resources/SharedAssets.h"

#include <cmath>

namespace UI {

using namespace engine;

namespace {

enum class Part { Speaker = 18, Name = 19, Message = 20 };

constexpr Point kSpeakerPosition{-10, 0};
constexpr Point kTopLeft{0, 1};
constexpr Point kBottomCenter{0.5f, 0};

constexpr float kNameFontSize = 36;
constexpr Color kNameColor{23, 171, 245};
constexpr float kNameTopMargin = 10;
constexpr float kNameRightMargin = 50;

constexpr float kMessageFontSize = 30;
constexpr float kMessageTopMargin = 15; // Besides the name's height.
constexpr float kMessageRightMargin = 5;

// The mark has the last tenth of the panel to itself.
constexpr float kMarkShare = 0.1f;
constexpr Point kMarkOffset{10, 20};

} // namespace

GuiderSprite* GuiderSprite::create() {
    return engine::create<GuiderSprite>();
}

// Covers the eight values of _GuiderStatus; a new value needs its own entry here, or it has no
// picture in the map.
void GuiderSprite::initStatusFrame() {
    using enum _GuiderStatus;
    static constexpr std::pair<_GuiderStatus, const char*> kFrames[]{
        {Robot, "robot_normal.png"},      {RobotFailed, "robot_failed.png"}, {RobotCorrect, "robot_correct.png"},
        {Mystical, "guide_mystical.png"}, {Kappa, "guide_kappa_joke.png"},   {Death, "guide_death_joke.png"},
        {Giant, "guide_giant_joke.png"},  {NoFace, "guide_noface_joke.png"},
    };
    for (const auto& [status, frame] : kFrames)
        m_statusFrames[status] = &frameOf(kGuideSheet, frame);
}

GuideTips* GuideTips::create() {
    return engine::create<GuideTips>();
}

bool GuideTips::init() {
    setFrame(frameOf(kGuideSheet, "guide_bg.png"));
    setAnchor(kBottomCenter);
    setPosition(Utils::ScreenHelper::getBottomCenterPoint());
    const auto [width, height] = contentSize();

    m_speaker = GuiderSprite::create();
    m_speaker->setAnchor({});
    m_speaker->setPosition(kSpeakerPosition);
    addChild(m_speaker, 0, Part::Speaker);
    const float textLeft = m_speaker->contentSize().width;
    // On a panel 600 wide with a speaker 150 wide, the mark starts at 540, the name wraps at 600 -
    // 150 - 50 = 400 and the message at 540 - 150 - 5 = 385.
    const float markLeft = width * (1 - kMarkShare);

    m_name = textLabel(localized("guide_robot_name"), kNameFontSize, kNameColor);
    m_name->setWrapWidth(width - textLeft - kNameRightMargin);
    m_name->setAnchor(kTopLeft);
    m_name->setPosition({textLeft, height - kNameTopMargin});
    addChild(m_name, 0, Part::Name);

    // A placeholder until setMessage() replaces it.
    m_message = textLabel("msg", kMessageFontSize);
    m_message->setWrapWidth(markLeft - textLeft - kMessageRightMargin);
    m_message->setAnchor(kTopLeft);
    // Measured down from the panel's top, as the label hangs from its top left corner. A name 43.5
    // high gives trunc(58.5) = 58, so on a panel 200 high the message starts at 142.
    m_message->setPosition({textLeft, height - std::trunc(m_name->contentSize().height + kMessageTopMargin)});
    addChild(m_message, 0, Part::Message);

    auto* mark = make<Sprite>();
    mark->setFrame("guide_continue.png");
    mark->setAnchor({});
    mark->setPosition(Point{markLeft, 0} + kMarkOffset);
    addChild(mark);
    return true;
}

void GuideTips::setGuiderName(std::string_view name) {
    m_name->setString(name);
}

void GuideTips::setMessage(std::string_view message) {
    m_message->setString(message);
}

void GuideTips::setGuiderStatus(_GuiderStatus status) {
    // Relies on the order of the enum: the robot's three statuses are 0 to 2 and play the sound,
    // while Mystical, at 3, and those after it change the picture silently. A new robot status
    // must keep to that range.
    if (status <= _GuiderStatus::RobotCorrect)
        Utils::AudioManager::sharedAudioManager().playEffect(AUDIO_ID::Robot);
    m_speaker->setStatus(status);
}

bool GuideTips::onClicked() {
    clickedEvent.fire(false);
    setEnable(false);
    return true;
}

} // namespace UI
