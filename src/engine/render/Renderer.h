// The one place that draws. Quads are transformed here and gathered until the texture or the blend changes, so a run
// of sprites from one sheet is one GL call. Every draw states all that it needs: no state leaks from one to the next.
// GL is touched only when something is drawn, and the context must outlive the singletons.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Blend.h"
#include "engine/render/Texture.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

struct SpriteFrame;

// What a node draws with: from its own space to the target's, and its tint and opacity as shown.
struct DrawContext {
    Transform transform;
    Color color = kWhite;
};

enum class Primitive { Points, Lines, LineLoop, TriangleFan };

class Renderer {
public:
    struct Vertex {
        Point position; // In the target's points.
        Point uv;
        Color color; // Premultiplied.
    };

    // Bottom left, bottom right, top left, top right. A triangle repeats its last corner.
    using Quad = std::array<Vertex, 4>;

    static Renderer& shared();

    Renderer();
    ~Renderer();

    // Clears the screen and maps `size` points onto `viewport`, whose origin is at the bottom left.
    void beginFrame(PixelRect viewport, Size size);
    void endFrame();

    // Until the matching pop, drawing goes into a blank texture. Works between frames too.
    void pushTarget(Texture& target);
    void popTarget();
    void clear(Color color);

    // In the target's points. Clips nest.
    void pushClip(const Rect& rect);
    void popClip();

    // Draws the part `uv` of a texture over `rect`. A negative width or height in `uv` mirrors it.
    void drawRect(const DrawContext& context, Texture& texture, const Rect& rect, const Rect& uv, Blend blend = {});
    void drawFrame(const DrawContext& context, const SpriteFrame& frame, Blend blend = {});
    void fillRect(const DrawContext& context, const Rect& rect, Blend blend = {});
    void drawQuad(Texture& texture, const Quad& quad, Blend blend = {});

    // In one colour, the context's.
    void drawPrimitive(const DrawContext& context, Primitive kind, std::span<const Point> points, float pointSize = 1);

    void flush();

    // Of the pictures that are on the card now.
    std::size_t textureBytes() const;
    // Whether a picture's file is being decoded in the background now.
    bool isDecoding() const;

    // GL draw calls since the frame began.
    int drawCalls() const { return m_drawCalls; }

    // The current target or the last frame's viewport, top row first.
    Image readPixels();

    // Copies what was drawn into textures back to memory, because the context may be about to go.
    void preserveTargets();

    // Forgets every GL object; each is made again when it is next needed.
    void onContextLost();

    enum class SceneChange {
        SameKind, // The scene took the place of one of its kind, as a stage after a stage, and will draw much the same.
        Replaced, // By one of another kind.
        Covered,
    };

    // To be told when another scene is shown. Soon after, the GL copies of pictures from files are let go of where no
    // frame has drawn them for a long while, or, unless the change was to the same kind, since then. One that is drawn
    // again is decoded again.
    void putAwayLeftBehind(SceneChange change);

    // A living texture that was loaded from this file.
    Texture* findTexture(std::string_view path) const;

private:
    friend class Texture;

    struct Device;

    struct Target {
        Ref<Texture> texture; // Null for the screen.
        PixelRect viewport;
        Size size;
        std::size_t firstClip = 0;
    };

    void addTexture(Texture& texture);
    void removeTexture(Texture& texture);
    void uploadPendingTextures();
    void keepHeapTop(bool keep);
    void putAwayDueTextures();

    Device& device();
    void applyTarget();
    void applyClip();
    void applyBlend(Blend blend);

    std::unique_ptr<Device> m_device;
    std::vector<Texture*> m_textures;
    bool m_hasPendingTextures = false;
    bool m_keepsHeapTop = false;
    // On the clock, in milliseconds.
    std::int64_t m_leftBehindBefore = kNever;
    std::optional<std::int64_t> m_putAwayDue;
    Ref<Texture> m_white;

    std::vector<Target> m_targets;
    std::vector<Rect> m_clips;

    std::vector<Quad> m_batch;
    Texture* m_batchTexture = nullptr;
    Blend m_batchBlend;
    int m_drawCalls = 0;
};

} // namespace engine
