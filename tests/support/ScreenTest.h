// The fixture of every test that shows something: real GL without a display, and an empty scene that is already
// running. It steps frames, sends touches (see OffscreenHost) and looks at pixels.
#pragma once

#include "dev/offscreen/OffscreenHost.h"
#include "engine/scene/Layer.h"

#include <gmock/gmock.h>

#include <ostream>

namespace engine {

void PrintTo(Color color, std::ostream* out);
void PrintTo(Point point, std::ostream* out);

} // namespace engine

namespace test {

inline constexpr engine::Color kRed{255, 0, 0};
inline constexpr engine::Color kGreen{0, 255, 0};
inline constexpr engine::Color kBlue{0, 0, 255};

// Matches a colour to within a few levels a channel, whatever its alpha; a point to within a hundredth.
testing::Matcher<engine::Color> Near(engine::Color color);
testing::Matcher<engine::Point> Near(engine::Point point, float tolerance = 0.01f);

class ScreenTest : public testing::Test, public dev::OffscreenHost {
protected:
    explicit ScreenTest(engine::PixelSize frameSize = engine::kDefaultFrameSize);

    engine::Scene& scene();

    // Makes a node and adds it to the running scene.
    template <class T, class... Args>
    T& add(Args&&... args) {
        T* node = engine::make<T>(std::forward<Args>(args)...);
        scene().addChild(node);
        return *node;
    }

    // Draws the frame, and gives its colour at a world point.
    engine::Color pixel(engine::Point point);

    // Saves the frame as NAME.png in "screenshots" of the build folder, for a person to look at.
    void saveScreenshot(std::string_view name);
};

} // namespace test
