/*
 * Shows one running item as an icon with a radial shadow, and ties a sound to the icon's life. The
 * item id selects picture, sound and looping from one table, and init() starts the sound at once.
 * Only a looping sound's handle is kept: leaving the scene pauses it, entering resumes it, and
 * cleanup stops it for good.
 */
#include "screens/stage/items/ItemBuffTimerSprite.h"

#include "engine/scene/RadialProgress.h"
#include "platform/audio/AudioManager.h"
#include "ui/resources/SharedAssets.h"

#include <array>
#include <utility>

namespace UI {

using namespace engine;
using Utils::AudioManager;

namespace {

struct Buff {
    const char* frame;
    AUDIO_ID sound;
    bool loops;
};

// By item id.
constexpr std::array<Buff, 7> kBuffs{{
    {"DoubleScoreItemBuff.png", AUDIO_ID::ItemDoubleScore, false},
    {"LoveItemBuff.png", AUDIO_ID::ItemHappyCandy, false},
    {"ManDoorPlateItemBuff.png", AUDIO_ID::ItemDoorPlate, true},
    {"WomanDoorPlateItemBuff.png", AUDIO_ID::ItemDoorPlate, true},
    {"ManTransformDoorItemBuff.png", AUDIO_ID::ItemTransformDoor, true},
    {"WomanTransformDoorItemBuff.png", AUDIO_ID::ItemTransformDoor, true},
    {"IceItemBuff.png", AUDIO_ID::ItemFrozenIce, false},
}};

constexpr int kShadowZOrder = 1;

} // namespace

bool ItemBuffTimerSprite::init(_item_id id) {
    const auto index = static_cast<std::size_t>(id);
    // An id past the table fails here, before any frame is set or sound started; a negative one
    // becomes a huge index in the cast and fails too.
    if (index >= kBuffs.size())
        return false;
    setFrame(frameOf(kItemsSheet, kBuffs[index].frame));
    m_itemId = id;

    const Buff& buff = kBuffs[index];
    const unsigned sound = AudioManager::sharedAudioManager().playEffect(buff.sound, buff.loops);
    // A sound that plays once ends by itself, so the later pause, resume and stop calls skip it.
    if (buff.loops)
        m_loopingSound = sound;
    initProgress();
    return true;
}

void ItemBuffTimerSprite::initProgress() {
    m_progress = make<RadialProgress>(&frameOf(kItemsSheet, "item_buff_shadow.png"));
    m_progress->setPosition(contentSize().center());
    addChild(m_progress, kShadowZOrder);
}

void ItemBuffTimerSprite::setIndex(int index) {
    // The new index is stored even when the icon does not move. An unchanged index returns early,
    // so a new start point alone moves nothing.
    if (std::exchange(m_index, index) == index || index == kNoIndex)
        return;
    const int width = static_cast<int>(contentSize().width);
    // Icons stand a third of their width apart: at width 60 the pitch is 80, and index 2 lies 160
    // to the right of the start point.
    const int pitch = width + width / 3;
    setPosition(m_startPoint + Point{static_cast<float>(pitch * index), 0});
}

void ItemBuffTimerSprite::setEffctiveCounterDown(int percent) {
    m_progress->setPercentage(static_cast<float>(percent));
}

void ItemBuffTimerSprite::onEnter() {
    Sprite::onEnter();
    if (m_loopingSound)
        AudioManager::sharedAudioManager().resumeEffect(*m_loopingSound);
}

void ItemBuffTimerSprite::onExit() {
    if (m_loopingSound)
        AudioManager::sharedAudioManager().pauseEffect(*m_loopingSound);
    Sprite::onExit();
}

// A sound that stayed paused would come back when the game resumes all its effects.
void ItemBuffTimerSprite::cleanup() {
    // Emptying the handle while reading it keeps a second cleanup from stopping the sound again.
    if (const auto sound = std::exchange(m_loopingSound, std::nullopt))
        AudioManager::sharedAudioManager().stopEffect(*sound);
    Sprite::cleanup();
}

} // namespace UI
