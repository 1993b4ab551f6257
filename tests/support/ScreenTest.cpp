/*
 * Sets up a running scene for tests that look at pixels, and supplies the matchers and printers
 * that their assertions use. The constructor starts an empty scene and steps frames, after which
 * scene() can dereference the running one; pixel() and saveScreenshot() both work from a
 * screenshot.
 */
#include "support/ScreenTest.h"

#include "engine/io/Files.h"
#include "engine/scene/Director.h"

namespace engine {

// GoogleTest finds this by argument-dependent lookup, so it must stand in the namespace of Color.
// A failure then shows the channels as numbers.
void PrintTo(Color color, std::ostream* out) {
    *out << fmt::format("rgba({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

void PrintTo(Point point, std::ostream* out) {
    *out << fmt::format("({}, {})", point.x, point.y);
}

} // namespace engine

namespace test {

using namespace engine;

testing::Matcher<Color> Near(Color color) {
    constexpr int kLevels = 4;
    const auto channel = [&](const char* name, std::uint8_t Color::*field) {
        // An int, so that the bounds don't wrap: a channel of 0 accepts -4 to 4, and 255 accepts
        // 251 to 259.
        const int wanted = color.*field;
        return testing::Field(name, field,
                              testing::AllOf(testing::Ge(wanted - kLevels), testing::Le(wanted + kLevels)));
    };
    return testing::AllOf(channel("r", &Color::r), channel("g", &Color::g), channel("b", &Color::b));
}

// Each axis is held to the tolerance by itself, so a point off by nearly that much in both still
// matches.
testing::Matcher<Point> Near(Point point, float tolerance) {
    return testing::AllOf(testing::Field("x", &Point::x, testing::FloatNear(point.x, tolerance)),
                          testing::Field("y", &Point::y, testing::FloatNear(point.y, tolerance)));
}

ScreenTest::ScreenTest(PixelSize frameSize) : OffscreenHost(frameSize) {
    Director::shared().runWithScene(make<Scene>());
    frames();
}

Scene& ScreenTest::scene() {
    return *Director::shared().runningScene();
}

Color ScreenTest::pixel(Point point) {
    const Image image = screenshot();
    const Point at = point * Director::shared().pixelsPerPoint();
    // World y goes up and image rows go down: in an image 100 high, y 0 is row 99 and y 99.5 is
    // row 0. The point must lie inside the frame, as y 100 would give row -1.
    return image.at(static_cast<int>(at.x), image.height() - 1 - static_cast<int>(at.y));
}

void ScreenTest::saveScreenshot(std::string_view name) {
    // Two levels up from the assets: "build/bin/assets" gives "build/screenshots".
    const auto folder = files::assetFolderOfProgram().parent_path().parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(screenshot().save(folder / fmt::format("{}.png", name)));
}

} // namespace test
