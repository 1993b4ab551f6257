// The game as its hosts see it. Making one installs the error hook; the director owns it from launch to shutdown.
#pragma once

#include "engine/scene/Application.h"

#include <functional>

namespace Controller {
class SceneBase;
}

class GameApp : public engine::Application {
public:
    using SceneFactory = std::function<Controller::SceneBase*()>;

    // For each GL surface that the host makes, with its size in pixels. The first call launches the game, and answers
    // whether that worked; later ones only rebuild what the lost context held.
    static bool nativeInit(int width, int height);

    // The game begins with its logos, unless a tool wants another first scene.
    explicit GameApp(SceneFactory firstScene = {});

    bool applicationDidFinishLaunching() override;
    std::string whyNotStarted() const override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    SceneFactory m_firstScene;
};
