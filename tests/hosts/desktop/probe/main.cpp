// A small application in the desktop program's own window loop. It tells on standard output what reaches it.
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "hosts/desktop/Program.h"
#include "korvlib/config/Settings.h"

#include <fmt/format.h>

#include <cstdio>
#include <memory>
#include <string_view>

namespace {

// The flush puts the line out at once. Standard output is commonly held back in a buffer when it
// goes to a pipe, so a waiting reader might see nothing until the program ends.
void tell(std::string_view line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

// 200 points square, in the lower left corner. It follows a finger.
class Tile : public engine::ColorLayer {
public:
    Tile() : ColorLayer(engine::kWhite, {200, 200}) {
        setTouchEnabled(true);
        setBackKeyEnabled(true);
        // Announced from a timer, so the line cannot appear before the scheduler is running.
        scheduleOnce(&Tile::announce, 0.1f);
    }

    bool onTouchBegan(engine::Touch& touch) override { return containsWorldPoint(touch.location()); }
    // Moving by the difference keeps the grip: picked up at 50, 50 and dragged 10 to the right,
    // the tile goes from 0, 0 to 10, 0 and does not jump to the finger.
    void onTouchMoved(engine::Touch& touch) override { setPosition(position() + touch.delta()); }
    void onTouchEnded(engine::Touch&) override {
        tell(fmt::format("dropped at {:.0f} {:.0f}", position().x, position().y));
    }
    void onBackKey() override { tell("back"); }

private:
    void announce() {
        const Korvlib::Settings& settings = Korvlib::Settings::shared();
        tell(fmt::format("ready for {}:{}", settings.gameServerHost, settings.gameServerPort));
    }
};

class Probe : public engine::Application {
public:
    // Told on destruction, so the line shows that the application object was really torn down.
    ~Probe() override { tell("ended"); }

    bool applicationDidFinishLaunching() override {
        auto* scene = engine::make<engine::Scene>();
        scene->addChild(engine::make<Tile>());
        engine::Director::shared().setDesignResolution({960, 640});
        engine::Director::shared().runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { tell("background"); }
    void applicationWillEnterForeground() override { tell("foreground"); }
};

} // namespace

int main(int argc, char** argv) {
    // The loop gets a factory, not an object, and so decides itself when the application is built.
    return desktop::run(argc, argv, [] { return std::make_unique<Probe>(); });
}
