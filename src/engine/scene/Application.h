// What the engine tells the game about the life of the program. The director owns it from launch to shutdown.
#pragma once

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    // False when the game cannot start.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
};

} // namespace engine
