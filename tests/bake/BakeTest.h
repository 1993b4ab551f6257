// The fixture of the baker's tests: sources, output and cache in the test's scratch folder, and the real engine to read
// what was baked.
#pragma once

#include "bake/Baker.h"
#include "bake/image/Image.h"
#include "engine/io/Files.h"
#include "support/Sandbox.h"
#include "support/ScreenTest.h"

namespace test {

class BakeTest : public ScreenTest {
protected:
    BakeTest() { engine::files::setAssetFolder(m_folders.output); }

    static void source(const std::string& path, std::string_view text) { writeFile("sources/" + path, text); }

    // The content starts on line 1.
    static void art(const std::string& path, const std::string& content) {
        source("art/" + path, "<svg>" + content + "</svg>");
    }

    bake::Report tryToBake() const { return bake::bakeAssets(m_folders); }

    bake::Report bakeCleanly() const {
        bake::Report report = tryToBake();
        EXPECT_THAT(report.faults, testing::IsEmpty());
        return report;
    }

    bake::Image picture(const std::string& name) const {
        return bake::Image::decode(bake::readFile(m_folders.output / name));
    }

    // At a point from the picture's top left.
    engine::Color colorOf(const std::string& name, int x = 1, int y = 1) const {
        const bake::Pixel pixel = picture(name).at(x * bake::kPixelsPerPoint, y * bake::kPixelsPerPoint);
        return {pixel.red, pixel.green, pixel.blue, pixel.alpha};
    }

    bake::Folders m_folders{scratchFolder() / "sources", scratchFolder() / "output", scratchFolder() / "cache"};
};

} // namespace test
