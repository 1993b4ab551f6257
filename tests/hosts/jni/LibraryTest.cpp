// libbrenova.so itself, driven as an app's renderer drives it. All that the test can see of it is what it draws.
#include "engine/core/Geometry.h"
#include "engine/io/Files.h"
#include "engine/render/OffscreenSurface.h"
#include "hosts/jni/JavaApp.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <vector>

namespace {

using test::JavaApp;
using Picture = std::vector<std::uint32_t>;

constexpr const char* kRenderer = "BrenovaRenderer";
constexpr engine::PixelSize kSurface{480, 320};

// Of the exit dialog, in pixels from the top left.
constexpr engine::Point kLeaveButton{180, 210};
constexpr engine::Point kStayButton{300, 210};

class LibraryTest : public testing::Test {
protected:
    void createSurface() {
        surface.reset();
        surface.emplace(kSurface);
        app.call(kRenderer, "nativeInit", "(II)V", kSurface.width, kSurface.height);
    }

    // The last picture of that many frames. None at all draws the present one again.
    Picture play(int tenthsOfASecond) {
        for (int frame = 0; frame <= tenthsOfASecond; ++frame)
            EXPECT_TRUE(app.ask(kRenderer, "nativeRender", "(F)Z", frame > 0 ? 0.1 : 0.0));
        Picture picture(static_cast<std::size_t>(kSurface.width) * kSurface.height);
        glReadPixels(0, 0, kSurface.width, kSurface.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.data());
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
        return picture;
    }

    void expectToSurviveALostContext(const Picture& shown) {
        EXPECT_GT(std::set(shown.begin(), shown.end()).size(), 16u) << "The screen is blank.";
        app.call(kRenderer, "nativeOnPause", "()V");
        createSurface();
        EXPECT_TRUE(play(5) == shown) << "The picture changed in the background.";
        app.call(kRenderer, "nativeOnResume", "()V");
    }

    void touch(const char* phase, engine::Point at) {
        app.call(kRenderer, phase, "(IFF)V", 0, double{at.x}, double{at.y});
    }

    void tap(engine::Point at) {
        for (const char* phase : {"nativeTouchBegan", "nativeTouchMoved", "nativeTouchEnded"})
            touch(phase, at);
    }

    void pressBack() {
        app.call(kRenderer, "nativeBackKey", "()V");
        play(5);
    }

    JavaApp& app = JavaApp::with(JavaApp::libraryFolder() / "libbrenova.so");
    std::optional<engine::OffscreenSurface> surface;
};

TEST_F(LibraryTest, RunsTheGameThroughRecreatedContextsToTheMenuAndOut) {
    app.call(kRenderer, "nativeSetPaths", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
             JavaApp::text(engine::files::assetFolderOfProgram()), JavaApp::text(engine::files::dataFolder()),
             jstring{});
    createSurface();

    const Picture logo = play(10);
    expectToSurviveALostContext(logo);
    const Picture menu = play(120);
    EXPECT_FALSE(menu == logo);
    expectToSurviveALostContext(menu);
    EXPECT_TRUE(std::filesystem::exists(engine::files::dataFolder() / "data.db"));

    // Only the main menu answers the back key with the exit dialog. play() fails once the game has ended.
    pressBack();
    touch("nativeTouchBegan", kLeaveButton);
    app.call(kRenderer, "nativeTouchCancelled", "(I)V", 0);
    touch("nativeTouchEnded", kLeaveButton);
    play(1);

    tap(kStayButton);
    play(5);
    tap(kLeaveButton);
    play(5);

    pressBack();
    tap(kLeaveButton);
    EXPECT_FALSE(app.ask(kRenderer, "nativeRender", "(F)Z", 0.1));
    app.call(kRenderer, "nativeShutDown", "()V");
    EXPECT_EQ(JavaApp::takeWarnings(), "");
}

} // namespace
