/*
 * Carries out each change of scene after the first through one SceneAnimationClosure, which
 * m_change owns while the change lasts. The scenes' events drive it: the new scene's prepared
 * event starts the old one's exit, and the exited event brings the switch and the entrance. These
 * events may fire inside the very call that leads to them, so a change can be over before
 * replace() returns. Push, replace and pop differ only in how many scenes they keep from the
 * bottom of the stack.
 */
#include "ui/scenes/SceneManager.h"

#include "engine/core/Singleton.h"
#include "engine/scene/Director.h"
#include "korvlib/errors/ErrorHook.h"
#include "korvlib/text/StringHelper.h"
#include "platform/analytics/LogHelper.h"
#include "player/GlobalData.h"

namespace Controller {

using namespace engine;

namespace {

constexpr int kLastingTipDelayMilliseconds = 500;

} // namespace

// One change of scene, from the request to the switch. Its last step destroys it.
class SceneAnimationClosure : public Korvlib::EventTarget {
public:
    SceneAnimationClosure(SceneManager& manager, SceneBase& from, SceneBase& to, std::size_t keptScenes)
        : m_manager(manager), m_fromScene(&from), m_toScene(&to), m_keptScenes(keptScenes) {
        // Connected before doReplace() calls prepare(), because a scene that is ready already
        // announces it within that call.
        to.preparedEvent.connect(this, &SceneAnimationClosure::playFromSceneExitAnimation);
        to.prepareFailedEvent.connect(this, &SceneAnimationClosure::onToScenePrepareFailed);
        from.exitedEvent.connect(this, &SceneAnimationClosure::playToSceneEnterAnimation);
    }

    // The scenes' own code may still be on the call stack.
    ~SceneAnimationClosure() override {
        keepUntilFrameEnd(m_fromScene);
        keepUntilFrameEnd(m_toScene);
    }

    void doReplace() {
        m_fromScene->showTipsForever(std::string(m_toScene->getLoadingMessage()), kLastingTipDelayMilliseconds);
        m_fromScene->enableTouches(false);
        // Must stay last: with two scenes that have nothing to wait for, the whole change runs
        // inside this call and this object is gone when it returns.
        m_toScene->prepare();
    }

private:
    // A scene may announce more than once that it is prepared, but the old one leaves only once. A change is reported
    // only once it will happen: a scene that is refused was never shown.
    void playFromSceneExitAnimation() {
        disconnectTo(&m_toScene->preparedEvent);
        Utils::LogHelper::replaceFromScene(m_fromScene->getName(), m_toScene->getName());
        m_fromScene->hideTipsNow();
        m_fromScene->playExitAnimation();
    }

    void playToSceneEnterAnimation() {
        // Keeps this object alive to the end of the function. m_change is null from here on, so a
        // change requested while the new scene enters is accepted.
        const auto self = finish();
        m_manager.switchTo(*m_toScene, m_keptScenes);
        m_toScene->playEnterAnimation();
    }

    void onToScenePrepareFailed(const std::string& message) {
        const auto self = finish();
        if (!message.empty())
            m_fromScene->showTips(message);
    }

    std::unique_ptr<SceneAnimationClosure> finish() {
        removeFromAllConnectedEvents();
        // Needed after a success too: a push keeps the old scene on the stack, and it must take
        // touches when it is shown again.
        m_fromScene->enableTouches(true);
        return std::move(m_manager.m_change);
    }

    SceneManager& m_manager;
    Ref<SceneBase> m_fromScene;
    // Until switchTo() puts a pushed scene on the stack, this reference is the manager's only hold
    // on it.
    Ref<SceneBase> m_toScene;
    std::size_t m_keptScenes;
};

SceneManager& SceneManager::sharedSceneManager() {
    return singleton<SceneManager>();
}

SceneManager::SceneManager() = default;

// A dying scene may still ask for the current one.
SceneManager::~SceneManager() {
    m_change.reset();
    // The member is emptied first and the old vector dies as a temporary, so currentScene() gives
    // null to a scene that asks while it is destroyed.
    std::exchange(m_sceneStack, {});
}

SceneBase* SceneManager::currentScene() const {
    return m_sceneStack.empty() ? nullptr : m_sceneStack.back().get();
}

void SceneManager::runWithScene(SceneBase* scene) {
    kv::check(scene != nullptr, "To Scene can't be NULL");
    Utils::LogHelper::replaceFromScene("Launch", scene->getName());
    m_sceneStack.emplace_back(scene);
    // Nothing waits for the prepared event here, so the first scene must be whole when prepare()
    // returns for its nodes to slide in and onFirstEnter() to run.
    scene->prepare();
    scene->playEnterAnimation();
    Director::shared().runWithScene(scene);
}

void SceneManager::pushScene(SceneBase* scene) {
    if (scene && currentScene() && scene->getConflictId() == currentScene()->getConflictId())
        replaceScene(scene);
    else
        replace(scene, m_sceneStack.size());
}

void SceneManager::replaceScene(SceneBase* scene) {
    // On an empty stack the subtraction wraps round, but replace() then goes to runWithScene(),
    // which takes no count.
    replace(scene, m_sceneStack.size() - 1);
}

void SceneManager::popScene() {
    popToSceneStackLevel(m_sceneStack.size() - 1);
}

void SceneManager::popToSceneStackLevel(std::size_t level) {
    // Levels count from 1: with four scenes, level 2 keeps two and returns to m_sceneStack[1].
    // Popping the root asks for level 0, and popping an empty stack for a wrapped, huge level;
    // both do nothing.
    if (level >= 1 && level < m_sceneStack.size())
        replace(m_sceneStack[level - 1], level);
}

void SceneManager::replace(SceneBase* to, std::size_t keptScenes) {
    kv::check(to != nullptr, "To Scene can't be NULL");
    if (m_change)
        return;
    if (m_sceneStack.empty())
        return runWithScene(to);

    m_change = std::make_unique<SceneAnimationClosure>(*this, *currentScene(), *to, keptScenes);
    m_change->doReplace();
}

void SceneManager::switchTo(SceneBase& to, std::size_t keptScenes) {
    m_sceneStack.resize(keptScenes);
    Director::shared().popToLevel(keptScenes);
    // After a pop the target is already on top of the kept scenes. With A, B, C, popping to level
    // 1 keeps A and adds nothing, while replacing C keeps A and B and pushes the new scene on both
    // stacks.
    if (currentScene() != &to) {
        m_sceneStack.emplace_back(&to);
        Director::shared().pushScene(&to);
    }
}

void SceneManager::openMarket(Market market) {
    if (!Data::GlobalData::sharedGlobalData().isUserLogin())
        showTips(localized("login_first"));
    else if (m_marketFactory)
        pushScene(m_marketFactory(market));
}

void SceneManager::showTips(const std::string& text) {
    if (SceneBase* scene = currentScene())
        scene->showTips(text);
}

void SceneManager::showTipsForever(const std::string& text) {
    if (SceneBase* scene = currentScene())
        scene->showTipsForever(text, kLastingTipDelayMilliseconds);
}

void SceneManager::hideTips() {
    if (SceneBase* scene = currentScene())
        scene->hideTips();
}

} // namespace Controller
