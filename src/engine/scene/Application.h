// What the engine tells the game about the life of the program. The director owns it from launch to shutdown.
#pragma once

#include <string>

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    // False when the game cannot start.
    virtual bool applicationDidFinishLaunching() = 0;
    // Why a game that launched then gave up on starting, in one line; empty when it started, or is still starting.
    virtual std::string whyNotStarted() const { return {}; }
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
};

} // namespace engine
