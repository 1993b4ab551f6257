/*
 * Starts the menu music where none is playing, and builds a page from its layout file.
 */
#include "screens/menu/MenuScenes.h"

#include "platform/audio/AudioManager.h"
#include "ui/resources/LayoutFileHelper.h"

namespace Controller {

void MusicalScene::onEnter() {
    SceneBase::onEnter();
    Utils::AudioManager& audio = Utils::AudioManager::sharedAudioManager();
    if (!audio.isBackgroundMusicPlaying())
        audio.playBackgroundMusic(AUDIO_ID::MenuMusic, true);
}

void PageScene::initUI() {
    addChild(&UI::LayoutFileHelper::create(m_layoutFile, this));
    // Raised last, when the layout is already part of the scene.
    raiseInitUIDoneEvent();
}

} // namespace Controller
