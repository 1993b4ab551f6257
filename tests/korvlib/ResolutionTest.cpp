/*
 * Starts the screen code afresh for a range of frame sizes and checks how a 960 by 640 design is
 * fitted to each, which image file is picked, and that the screen points keep their first values.
 * The cases go through startWith, which sets the frame before init.
 */
#include "engine/scene/Director.h"
#include "korvlib/screen/ResourcesManager.h"
#include "korvlib/screen/ScreenHelper.h"
#include "support/Sandbox.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

using engine::Director;
using engine::PixelSize;

Korvlib::ResourcesManager& startWith(PixelSize frame) {
    test::restart();
    Director::shared().setFrameSize(frame);
    Korvlib::ResourcesManager::sharedResourceManager().init(960, 640);
    return Korvlib::ResourcesManager::sharedResourceManager();
}

TEST(ResourcesManager, FitsTheDesignToTheFrame) {
    // One float step below the float nearest to 10/11. It is compared exactly, so a calculation
    // that rounds differently fails.
    constexpr float kTablet = 0.9090908765792847f;
    const struct {
        PixelSize frame;
        int offsetX;
        float layoutScale;
    } cases[] = {
        {{320, 240}, -53, 1}, {{800, 480}, 53, 1},   {{960, 640}, 0, 1},          {{1024, 768}, -53, kTablet},
        {{1136, 640}, 88, 1}, {{1920, 1080}, 88, 1}, {{2560, 1600}, 32, kTablet},
    };
    // The height is fitted to 640, and offsetX is half the width gained or lost, cut towards zero.
    // 1920x1080 becomes 1137.8 wide, and (1137.8 - 960) / 2 = 88.9 gives 88; 1024x768 becomes
    // 853.3 wide and gives -53.
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.frame.width);
        const Korvlib::ResourcesManager& resources = startWith(expected.frame);
        EXPECT_EQ(resources.getOffsetX(), expected.offsetX);
        EXPECT_EQ(Director::shared().layoutScale(), expected.layoutScale);
        EXPECT_FLOAT_EQ(resources.getScaleFactor().x, Utils::ScreenHelper::getRightX() / 960);
        EXPECT_FLOAT_EQ(resources.getScaleFactor().y, 1);
    }
}

TEST(ResourcesManager, ChoosesTheVariantForTheScreen) {
    const struct {
        PixelSize frame;
        std::vector<int> variants;
        const char* chosen;
    } cases[] = {
        {{2048, 1536}, {320, 1024, 2048}, "_2048.png"},
        {{800, 600}, {320, 1024, 2048}, "_1024.png"},
        {{2048, 1536}, {320, 1024, 960}, "_1024.png"},
        {{1280, 800}, {1024, 960, 1136}, "_1136.png"},
        {{1280, 800}, {1024, 800, 1136}, "_800.png"},
        {{1920, 1080}, {1024, 960}, "_960.png"},
        {{960, 640}, {1920}, "plain.png"},
    };
    test::useScratchAssets();
    int number = 0;
    for (const auto& expected : cases) {
        // A new stem for each row keeps the files of earlier rows out of the choice.
        const std::string stem = fmt::format("img/bg{}", ++number);
        for (const int width : expected.variants)
            test::writeFile(fmt::format("{}_{}.png", stem, width), "");
        const std::string chosen = startWith(expected.frame).fillFixedName(stem + ".png", stem + "plain.png");
        EXPECT_EQ(chosen, stem + expected.chosen);
    }
}

TEST(ScreenHelper, KeepsWhatItFirstSaw) {
    startWith({2272, 1280});
    EXPECT_EQ(Utils::ScreenHelper::getRightTopPoint(), (engine::Point{1136, 640}));
    // A fresh start at 960 wide would put the centre at 480; 568 is half of the 1136 seen first.
    Director::shared().setFrameSize({960, 640});
    EXPECT_EQ(Utils::ScreenHelper::getBottomCenterPoint(), (engine::Point{568, 0}));
}

} // namespace
