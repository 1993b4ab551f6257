// The only way in which scenes change. It owns the stack of scenes. A change blocks the old scene, lets the new one
// prepare, plays the old one's exit and then switches; if the new one fails to prepare, nothing changes and its message
// shows as a tip. While one change is under way, requests for another are ignored.
#pragma once

#include "ui/scenes/SceneBase.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Controller {

class SceneAnimationClosure;

enum class Market { Coin, Diamond, Soap };

class SceneManager {
public:
    using MarketFactory = std::function<SceneBase*(Market)>;

    static SceneManager& sharedSceneManager();

    SceneManager();
    ~SceneManager();

    // Null before launch.
    SceneBase* currentScene() const;
    std::size_t sceneCount() const { return m_sceneStack.size(); }
    bool isChangingScene() const { return m_change != nullptr; }

    void runWithScene(SceneBase* scene);
    void pushScene(SceneBase* scene);
    void replaceScene(SceneBase* scene);

    // The root scene is never popped.
    void popScene();
    void popToSceneStackLevel(std::size_t level);
    void popToRootScene() { popToSceneStackLevel(1); }

    // Pushes the market if the player is logged in, and otherwise says that they must be.
    void openMarket(Market market);
    void setMarketFactory(MarketFactory factory) { m_marketFactory = std::move(factory); }

    // On the current scene, if there is one. The lasting tip blocks touches at once and shows after half a second.
    void showTips(const std::string& text);
    void showTipsForever(const std::string& text);
    void hideTips();

    // Set when the game has given up on reaching its main menu, in one line for the host; empty while it can go on.
    void setWhyNotStarted(std::string why) { m_whyNotStarted = std::move(why); }
    const std::string& whyNotStarted() const { return m_whyNotStarted; }

private:
    friend class SceneAnimationClosure;

    // Every change keeps the lowest `keptScenes` of the stack, and ends with `to` on top.
    void replace(SceneBase* to, std::size_t keptScenes);
    void switchTo(SceneBase& to, std::size_t keptScenes);

    std::vector<engine::Ref<SceneBase>> m_sceneStack;
    std::unique_ptr<SceneAnimationClosure> m_change;
    MarketFactory m_marketFactory;
    std::string m_whyNotStarted;
};

} // namespace Controller
