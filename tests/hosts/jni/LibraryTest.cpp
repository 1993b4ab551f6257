// libbrenova.so itself, driven as an app's renderer drives it. All that the test can see of it is what it draws.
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

    JavaApp& app = JavaApp::with(JavaApp::libraryFolder() / "libbrenova.so");
    std::optional<engine::OffscreenSurface> surface;
};

TEST_F(LibraryTest, RunsTheGameThroughRecreatedContexts) {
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

    for (const char* phase : {"nativeTouchBegan", "nativeTouchMoved", "nativeTouchEnded"})
        app.call(kRenderer, phase, "(IFF)V", 0, 240.0, 2.0);
    app.call(kRenderer, "nativeTouchCancelled", "(I)V", 0);
    app.call(kRenderer, "nativeBackKey", "()V");

    app.call("Probe", "exit", "()V");
    EXPECT_FALSE(app.ask(kRenderer, "nativeRender", "(F)Z", 0.1));
    app.call(kRenderer, "nativeShutDown", "()V");
    EXPECT_EQ(JavaApp::takeWarnings(), "");
}

} // namespace
