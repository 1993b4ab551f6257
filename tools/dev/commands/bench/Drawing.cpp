/*
 * Measures what drawing costs through the engine, by setting whole engine frames against a bare GL
 * drawing of rectangles in the same window. One measure fills a scene with sprites and gives the
 * yardstick the same rectangles; the other writes altered assets, plays a stage until its crowd is
 * in, and compares that frame with one full-window picture. The crowded game then goes on running
 * with an empty viewport, so that its processor time can be read frame by frame. A window and its
 * GL context must exist before a yardstick is made.
 */
#include "dev/commands/bench/Measures.h"
#include "dev/game/Stages.h"
#include "dev/offscreen/AssetOverlay.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "korvlib/random/Random.h"
#include "screens/stage/customers/BaseCustomerSprite.h"

#include <GLES2/gl2.h>

#include <array>

namespace dev {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kRounds = 100;
// Must be a multiple of four, because the waves are written for four customers each: 42 would
// still give 10 waves and 40 customers, and the wait for exactly 42 would fail.
constexpr std::size_t kCrowd = 40;

// The yardstick: a clear and one GL call of textured rectangles, with nothing of the engine in it.
class RawRectangles {
public:
    RawRectangles(const Image& picture, const std::vector<Rect>& rects, bool blended) : m_blended(blended) {
        const Size window = Director::shared().winSize();
        for (const Rect& rect : rects) {
            // Two triangles that share the diagonal, six vertices in all, since GL ES 2 has no
            // quads; 600 rectangles make 3600 vertices.
            for (const Point uv : {Point{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}}) {
                const Point at = rect.origin + Point{uv.x * rect.size.width, uv.y * rect.size.height};
                // Window points become clip coordinates from -1 to 1: in a window 800 wide, x =
                // 200 gives 2 * 200 / 800 - 1 = -0.5.
                m_vertices.push_back({Point{2 * at.x / window.width - 1, 2 * at.y / window.height - 1}, uv});
            }
        }
        glGenTextures(1, &m_texture);
        glBindTexture(GL_TEXTURE_2D, m_texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.width(), picture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     picture.data());
        // The default filter expects mipmaps, and none are made. GL ES 2 also samples a texture
        // whose sides are not powers of two, such as 100 by 100, only with clamped edges; without
        // these settings it would read as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    void operator()() const {
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(m_program.id());
        glBindTexture(GL_TEXTURE_2D, m_texture);
        (m_blended ? glEnable : glDisable)(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // The engine's frames run between these calls on the same context, so the state is set
        // anew each time. This shader has no colour attribute, and an array left enabled could
        // still point at the engine's vertices.
        glDisableVertexAttribArray(ShaderProgram::VertexColor);
        for (const GLuint attribute : {ShaderProgram::Position, ShaderProgram::Uv}) {
            glEnableVertexAttribArray(attribute);
            // The attribute's number doubles as the index into Vertex, so Position must be 0 and
            // Uv 1. The pointer is to the vector's own memory, which GL reads during the draw
            // call: no array buffer may be bound, and there must be at least one rectangle.
            glVertexAttribPointer(attribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &m_vertices.front()[attribute]);
        }
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vertices.size()));
        // Waits until the drawing is done, as wholeFrame does, so that both sides of a ratio
        // include the rendering and not just the queuing of commands.
        glFinish();
    }

private:
    using Vertex = std::array<Point, 2>;

    ShaderProgram m_program{"yardstick",
                            "attribute vec2 a_position; attribute vec2 a_uv; varying vec2 v_uv;"
                            "void main() { gl_Position = vec4(a_position, 0.0, 1.0); v_uv = a_uv; }",
                            "precision highp float; uniform sampler2D u_texture; varying vec2 v_uv;"
                            "void main() { gl_FragColor = texture2D(u_texture, v_uv); }"};
    std::vector<Vertex> m_vertices;
    GLuint m_texture = 0;
    bool m_blended;
};

void wholeFrame() {
    Director::shared().runFrame(OffscreenHost::kFrameSeconds);
    glFinish();
}

// The crowd's files are not the installed ones, so while it plays the assets are read as they are; the other
// measures read them as the game does.
class UnlistedAssets {
public:
    UnlistedAssets() { files::checkAgainstList(false); }
    ~UnlistedAssets() { files::checkAgainstList(m_checked); }
    UnlistedAssets(const UnlistedAssets&) = delete;
    UnlistedAssets& operator=(const UnlistedAssets&) = delete;

private:
    // This initialiser runs before the constructor's body, so it keeps the setting as it was
    // before the check is turned off.
    bool m_checked = files::checksAgainstList();
};

// The baked assets, but with customers who never lose their temper and a third stage that lets in a crowd of them.
void useCrowdedAssets() {
    const fs::path folder = files::dataFolder() / "assets";
    overlayAssets(folder);

    std::vector<std::string> waves;
    // Ten waves, each with two customers at the top door and two at the bottom, make up the 40 of
    // kCrowd.
    for (std::size_t wave = 1; wave <= kCrowd / 4; ++wave)
        waves.push_back(
            fmt::format(R"({{"wave": {}, "delay": 400, "top_door": [17, 34], "bottom_door": [18, 33]}})", wave));
    files::write(folder / "conf/Stage/waves/customerwaves1-3.conf",
                 fmt::format(R"({{"regular": {{"waves": [{}]}}}})", fmt::join(waves, ",")));
    // The ids must cover those named in the waves above, 17, 18, 33 and 34.
    files::write(folder / "conf/customer_mood.conf",
                 R"([{"customer_ids": [17, 18, 33, 34], "statuses": [{"status": 1, "time": 60000}]}])");
}

} // namespace

double measureSpriteRatio(const Options& options) {
    constexpr int kSprites = 600;
    constexpr int kSide = 100;

    const Setup setup(options);
    const OffscreenHost host(options.size);
    const Image picture(kSide, kSide, Color{200, 120, 60, 128});
    Texture* texture = Texture::fromImage(picture);
    auto* scene = make<Scene>();
    std::vector<Rect> rects;
    for (int index = 0; index < kSprites; ++index) {
        Sprite* sprite = Sprite::fromTexture(texture);
        sprite->setPosition({float(Korvlib::Random::getValue(kSide, options.size.width - kSide)),
                             float(Korvlib::Random::getValue(kSide, options.size.height - kSide))});
        scene->addChild(sprite);
        // Taken after the position is set, so that the yardstick covers the very places the sprite
        // does.
        rects.push_back(sprite->boundingBox());
    }
    Director::shared().runWithScene(scene);
    return ratioOf(wholeFrame, RawRectangles(picture, rects, true), kRounds);
}

CrowdCosts measureCrowdedFrame(const Options& options) {
    constexpr int kTimedFrames = 1000;

    const Setup setup(options);
    // Declared before the game, so it is destroyed after it, and the list is not checked again
    // until the game has gone.
    const UnlistedAssets unlisted;
    useCrowdedAssets();
    Game game(options.size);
    game.launchEmpty();
    // Both numbers count from zero: round 0 and section 2 are the stage 1-3, whose waves were just
    // written.
    startStage(game, {0, 2});
    if (!game.waitUntil([&] { return game.findAll<UI::BaseCustomerSprite>().size() == kCrowd; }))
        throw std::runtime_error("the crowd did not come");
    game.wait(2);

    CrowdCosts costs;
    const Size window = Director::shared().winSize();
    const Image backdrop(int(window.width * kAssetDensity), int(window.height * kAssetDensity), kWhite);
    costs.frameRatio = ratioOf(wholeFrame, RawRectangles(backdrop, {Rect{{}, window}}, false), kRounds);
    costs.drawCalls = Renderer::shared().drawCalls();

    // With no pixels to fill, what is left is the game's own work and its calls into GL.
    Director::shared().setViewport({0, 0, 0, options.size.height});
    std::vector<double> times(kTimedFrames);
    for (double& time : times) {
        time = millisecondsOf([] { Director::shared().runFrame(OffscreenHost::kFrameSeconds); });
        // Outside the timed part, so that waiting for GL is not counted, and no work is left over
        // to slow the next frame.
        glFinish();
    }
    costs.cpuMilliseconds = quantile(times, 0.99);
    return costs;
}

} // namespace dev
