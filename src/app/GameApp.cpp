/*
 * Starts the game and carries it through its host's calls. nativeInit runs for each GL surface:
 * the first hands a new GameApp to the director, later ones only restore the context. Launching
 * prepares resources, layout classes and services before it makes the first scene, which may need
 * them all. The background and foreground callbacks mirror each other, stopping and restarting the
 * animation, the music and one sound effect, and noting the times in GlobalData.
 */
#include "app/GameApp.h"

#include "app/LayoutClasses.h"
#include "app/Services.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "korvlib/errors/ErrorHook.h"
#include "korvlib/screen/ResourcesManager.h"
#include "platform/audio/AudioManager.h"
#include "player/ErrorList.h"
#include "player/GlobalData.h"
#include "screens/boot/CompanyInfoScene.h"
#include "ui/scenes/Notifications.h"
#include "ui/scenes/SceneManager.h"

using namespace engine;
using Utils::AudioManager;

namespace {

constexpr double kFrameInterval = 1.0 / 60;

// Drops any fraction of a second: 12.9 becomes 12. The close and open times both come from here,
// so they can be compared.
std::uint32_t now() {
    return static_cast<std::uint32_t>(clock::seconds());
}

} // namespace

bool GameApp::nativeInit(int width, int height) {
    Director& director = Director::shared();
    if (!director.isLaunched()) {
        director.setFrameSize({width, height});
        return director.launch(std::make_unique<GameApp>());
    }
    // The renderer is told first, so listeners to the notification run after it. The size is not
    // used on this path.
    Renderer::shared().onContextLost();
    NotificationCenter::shared().post(Controller::kComeToForegroundNotification);
    return true;
}

GameApp::GameApp(SceneFactory firstScene) : m_firstScene(std::move(firstScene)) {
    init_error_handler();
    Data::ErrorList::collectFatalErrors();
}

bool GameApp::applicationDidFinishLaunching() {
    Korvlib::ResourcesManager::sharedResourceManager().init(Korvlib::kDesignSize.width, Korvlib::kDesignSize.height);
    registerLayoutClasses();
    connectServices();
    Director::shared().setFrameInterval(kFrameInterval);

    // The factory is tested before use, since calling an empty std::function throws. A null scene
    // makes the launch answer false.
    Controller::SceneBase* scene = m_firstScene ? m_firstScene() : Controller::CompanyInfoScene::create();
    if (scene)
        Controller::SceneManager::sharedSceneManager().runWithScene(scene);
    return scene != nullptr;
}

std::string GameApp::whyNotStarted() const {
    return Controller::SceneManager::sharedSceneManager().whyNotStarted();
}

void GameApp::applicationDidEnterBackground() {
    log::debug("applicationDidEnterBackground");
    Director::shared().stopAnimation();
    Data::GlobalData::sharedGlobalData().setCloseTime(now());
    AudioManager::sharedAudioManager().pauseBackgroundMusic();
    AudioManager::sharedAudioManager().unloadEffect(AUDIO_ID::ButtonClicked);
    NotificationCenter::shared().post(Controller::kEnterBackgroundNotification);
}

// Posts no notification of its own; the one for coming to the foreground is sent by nativeInit.
void GameApp::applicationWillEnterForeground() {
    AudioManager& audio = AudioManager::sharedAudioManager();
    log::debug("applicationWillEnterForeground");
    Director::shared().startAnimation();
    audio.resumeBackgroundMusic();
    log::debug("applicationWillEnterForeground isBackMusicPlaying:{}", audio.isBackgroundMusicPlaying());
    Data::GlobalData::sharedGlobalData().setOpenTime(now());
    audio.preloadEffect(AUDIO_ID::ButtonClicked);
}
