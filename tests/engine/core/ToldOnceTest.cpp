// A file that is missing or damaged is told once in a run by the loads that may do without it, however often they look
// for it, and not at all after a screen's refusal has told it; each screen refused for it is told all the same.
#include "engine/armature/ArmatureCache.h"
#include "engine/core/MissingAsset.h"
#include "engine/io/Plist.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Typeface.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace engine {
namespace {

struct Look {
    const char* file;
    std::function<void()> lookFor;
};

TEST(ToldOnce, EachLoadThatMayDoWithoutAFileTellsItOnceInARun) {
    test::useScratchAssets();
    test::writeFile("cut.plist", "<plist><dict><key>a</key>");
    const Look looks[]{
        {"absent.plist", [] { Plist::loadIfPresent("absent.plist"); }},
        {"cut.plist", [] { Plist::loadIfPresent("cut.plist"); }},
        {"absent.png", [] { TextureCache::shared().loadIfPresent("absent.png"); }},
        {"fonts/absent.ttf", [] { Typeface::find("fonts/absent.ttf"); }},
        {"armature/gone", [] { ArmatureCache::shared().addIfPresent("armature/gone"); }},
        {"absent.plist", [] { SpriteFrameCache::shared().addSheetIfPresent("absent.plist"); }},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.file);
        test::expectError(look.file);
        const std::size_t before = test::errorsLogged().size();
        for (int again = 0; again < 3; ++again)
            look.lookFor();
        const std::vector<std::string> errors = test::errorsLogged();
        const auto told = std::ranges::count_if(
            errors, [&](const std::string& line) { return line.find(look.file) != std::string::npos; });
        // A sheet's plist that the property list's load has told is not told again.
        EXPECT_EQ(told, 1);
        EXPECT_LE(errors.size(), before + 1);
    }
}

TEST(ToldOnce, AScreensRefusalIsToldForEachScreenAndSilencesTheLoadsBelow) {
    const MissingAsset missing("ccb/Absent.xml");
    test::expectError("ccb/Absent.xml");
    missing.report("FirstScene");
    missing.reportOnce("the cell 1 of a table");
    EXPECT_TRUE(Plist::loadIfPresent("ccb/Absent.xml").members().empty());
    missing.report("SecondScene");
    EXPECT_THAT(test::errorsLogged(),
                testing::ElementsAre(testing::StartsWith("FirstScene is not shown: ccb/Absent.xml"),
                                     testing::StartsWith("SecondScene is not shown: ccb/Absent.xml")));
    EXPECT_FALSE(isFirstTelling("ccb/Absent.xml"));
    EXPECT_TRUE(isFirstTelling("ccb/Other.xml"));
}

} // namespace
} // namespace engine
