#include "engine/render/Renderer.h"

#include "engine/core/Clock.h"
#include "engine/core/Singleton.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/SpriteFrame.h"

#include <GLES2/gl2.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr std::size_t kBatchQuads = 2048;
constexpr int kLargeBufferBytes = 1 << 20; // Mapped apart from the heap.
// The free top that the heap keeps: twice the above, as the C library pairs the two when it sets them itself.
constexpr int kKeptHeapTopBytes = 2 * kLargeBufferBytes;
constexpr int kGivenBackHeapTopBytes = 128 << 10; // The C library's own.
// Of pictures being decoded in the background at once. Decoding holds a picture twice for a moment.
constexpr std::size_t kDecodingBytes = std::size_t{12} << 20;
// A scene that covers another may take this long to come to what comes after it, which may draw what the covered one
// drew, as a stage does after its loading scene. One that replaces another draws all it shows in its first frame.
constexpr std::int64_t kCoveredMilliseconds = 600;
// A picture not drawn for this long belongs to no scene that is still shown.
constexpr std::int64_t kForgottenMilliseconds = 60000;
constexpr std::array<GLushort, 6> kQuadIndices{0, 1, 2, 2, 1, 3};

constexpr const char* kSpriteVertexShader = R"(
    attribute vec2 a_position; attribute vec2 a_uv; attribute vec4 a_color;
    uniform vec2 u_scale;
    varying vec2 v_uv; varying vec4 v_color;
    void main() { gl_Position = vec4(a_position * u_scale - 1.0, 0.0, 1.0); v_uv = a_uv; v_color = a_color; })";

constexpr const char* kSpriteFragmentShader = R"(
    precision highp float;
    uniform sampler2D u_texture;
    varying vec2 v_uv; varying vec4 v_color;
    void main() { gl_FragColor = texture2D(u_texture, v_uv) * v_color; })";

constexpr const char* kFlatVertexShader = R"(
    attribute vec2 a_position;
    uniform mat3 u_transform; uniform float u_pointSize;
    void main() { gl_Position = vec4((u_transform * vec3(a_position, 1.0)).xy, 0.0, 1.0); gl_PointSize = u_pointSize; })";

constexpr const char* kFlatFragmentShader = R"(
    precision mediump float;
    uniform vec4 u_color;
    void main() { gl_FragColor = u_color; })";

GLenum toGl(BlendFactor factor) {
    constexpr std::array<GLenum, 5> kFactors{GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_DST_ALPHA};
    return kFactors[static_cast<std::size_t>(factor)];
}

GLenum toGl(Primitive kind) {
    constexpr std::array<GLenum, 4> kKinds{GL_POINTS, GL_LINES, GL_LINE_LOOP, GL_TRIANGLE_FAN};
    return kKinds[static_cast<std::size_t>(kind)];
}

std::array<float, 4> toGl(Color color) {
    const Color c = color.premultiplied();
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

} // namespace

// The GL objects. They end with the context, whose loss makes their names meaningless, so only ~Renderer deletes them.
struct Renderer::Device {
    Device() {
        std::vector<GLushort> indices;
        for (std::size_t quad = 0; quad < kBatchQuads; ++quad) {
            for (const GLushort corner : kQuadIndices)
                indices.push_back(static_cast<GLushort>(quad * 4 + corner));
        }
        glGenBuffers(1, &indexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
        glGenFramebuffers(1, &framebuffer);
    }

    ShaderProgram sprites{"ShaderPositionTextureColor", kSpriteVertexShader, kSpriteFragmentShader};
    ShaderProgram flat{"ShaderPosition_uColor", kFlatVertexShader, kFlatFragmentShader};
    GLint spriteScale = sprites.uniform("u_scale");
    GLint flatTransform = flat.uniform("u_transform");
    GLint flatPointSize = flat.uniform("u_pointSize");
    GLint flatColor = flat.uniform("u_color");
    GLuint indexBuffer = 0;
    GLuint framebuffer = 0;
};

Renderer& Renderer::shared() {
    return singleton<Renderer>();
}

Renderer::Renderer() : m_targets(1) {
    m_batch.reserve(kBatchQuads);
    // Pictures are decoded into, and uploaded from, buffers of megabytes that live for a moment. By default the C
    // library raises its threshold for mapping memory apart after the first such buffer is freed, and then keeps the
    // freed ones in its heaps: a hundred megabytes and more after a few stages. Mapped apart, each goes back at once.
    mallopt(M_MMAP_THRESHOLD, kLargeBufferBytes);
    keepHeapTop(true);
}

Renderer::~Renderer() {
    m_batch.clear();
    m_white = nullptr;
    m_targets.clear();
    for (Texture* texture : m_textures) {
        if (const GLuint name = std::exchange(texture->m_name, 0))
            glDeleteTextures(1, &name);
    }
    if (m_device) {
        glDeleteProgram(m_device->sprites.id());
        glDeleteProgram(m_device->flat.id());
        glDeleteBuffers(1, &m_device->indexBuffer);
        glDeleteFramebuffers(1, &m_device->framebuffer);
    }
}

Renderer::Device& Renderer::device() {
    if (!m_device)
        m_device = std::make_unique<Device>();
    return *m_device;
}

void Renderer::beginFrame(PixelRect viewport, Size size) {
    uploadPendingTextures();
    m_drawCalls = 0;
    m_targets.front() = {nullptr, viewport, size};
    applyTarget();
    clear(kBlack);
}

void Renderer::endFrame() {
    flush();
    putAwayDueTextures();
}

void Renderer::pushTarget(Texture& target) {
    flush();
    target.bind();
    const PixelSize pixels = target.pixelSize();
    m_targets.push_back({&target, {0, 0, pixels.width, pixels.height}, target.size(), m_clips.size()});
    applyTarget();
}

void Renderer::popTarget() {
    flush();
    m_targets.pop_back();
    applyTarget();
}

void Renderer::applyTarget() {
    const Target& target = m_targets.back();
    glBindFramebuffer(GL_FRAMEBUFFER, target.texture ? device().framebuffer : 0);
    if (target.texture)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture->m_name, 0);
    glViewport(target.viewport.x, target.viewport.y, target.viewport.width, target.viewport.height);
    applyClip();
}

void Renderer::clear(Color color) {
    flush();
    const auto [r, g, b, a] = toGl(color);
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::pushClip(const Rect& rect) {
    flush();
    const bool nested = m_clips.size() > m_targets.back().firstClip;
    m_clips.push_back(nested ? rect.intersected(m_clips.back()) : rect);
    applyClip();
}

void Renderer::popClip() {
    flush();
    m_clips.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    const Target& target = m_targets.back();
    if (m_clips.size() == target.firstClip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // A clip may reach far beyond the target, or be no number at all, where a layout's numbers are huge; the scissor
    // needs only the part within the target, in whole pixels.
    const auto pixel = [](float at, float size, int pixels) {
        const float within = std::clamp(at, 0.f, size);
        return std::isnan(within) ? 0 : int(std::lround(within * float(pixels) / size));
    };
    const auto column = [&](float x) { return pixel(x, target.size.width, target.viewport.width); };
    const auto row = [&](float y) { return pixel(y, target.size.height, target.viewport.height); };
    const Rect& clip = m_clips.back();
    glEnable(GL_SCISSOR_TEST);
    glScissor(target.viewport.x + column(clip.minX()), target.viewport.y + row(clip.minY()),
              column(clip.maxX()) - column(clip.minX()), row(clip.maxY()) - row(clip.minY()));
}

void Renderer::applyBlend(Blend blend) {
    if (blend == kBlendReplace) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(toGl(blend.source), toGl(blend.destination));
    }
}

void Renderer::drawQuad(Texture& texture, const Quad& quad, Blend blend) {
    if (&texture != m_batchTexture || blend != m_batchBlend || m_batch.size() == kBatchQuads) {
        flush();
        m_batchTexture = &texture;
        m_batchBlend = blend;
    }
    m_batch.push_back(quad);
}

void Renderer::drawRect(const DrawContext& context, Texture& texture, const Rect& rect, const Rect& uv, Blend blend) {
    if (blend == kBlendNormal && context.color.a == 0)
        return;
    if (blend == kBlendNormal && context.color.a == kOpaque && texture.m_opaque)
        blend = kBlendReplace;

    const Transform& t = context.transform;
    const Point corner = t.apply(rect.origin);
    const Point right = Point{t.a, t.b} * rect.size.width;
    const Point up = Point{t.c, t.d} * rect.size.height;
    const Color color = context.color.premultiplied();
    drawQuad(texture,
             {{{corner, {uv.minX(), uv.maxY()}, color},
               {corner + right, {uv.maxX(), uv.maxY()}, color},
               {corner + up, {uv.minX(), uv.minY()}, color},
               {corner + right + up, {uv.maxX(), uv.minY()}, color}}},
             blend);
}

void Renderer::drawFrame(const DrawContext& context, const SpriteFrame& frame, Blend blend) {
    if (frame.texture)
        drawRect(context, *frame.texture, {frame.offset, frame.rect.size}, frame.uv(), blend);
}

void Renderer::fillRect(const DrawContext& context, const Rect& rect, Blend blend) {
    if (!m_white) {
        m_white = Texture::fromImage(Image(1, 1, kWhite));
        m_white->setSampling({.smooth = false});
    }
    drawRect(context, *m_white, rect, {{}, {1, 1}}, blend);
}

void Renderer::flush() {
    if (m_batch.empty())
        return;

    const Size size = m_targets.back().size;
    glUseProgram(device().sprites.id());
    glUniform2f(device().spriteScale, 2 / size.width, 2 / size.height);
    m_batchTexture->m_lastDrawn = clock::milliseconds();
    m_batchTexture->bind();
    applyBlend(m_batchBlend);

    const Vertex& first = m_batch.front().front();
    for (const GLuint attribute : {ShaderProgram::Position, ShaderProgram::Uv, ShaderProgram::VertexColor})
        glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(ShaderProgram::Position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(ShaderProgram::Uv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
    glVertexAttribPointer(ShaderProgram::VertexColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, device().indexBuffer);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_batch.size() * kQuadIndices.size()), GL_UNSIGNED_SHORT,
                   nullptr);

    ++m_drawCalls;
    m_batch.clear();
}

void Renderer::drawPrimitive(const DrawContext& context, Primitive kind, std::span<const Point> points,
                             float pointSize) {
    flush();
    const Target& target = m_targets.back();
    const Transform t = Transform{2 / target.size.width, 0, 0, 2 / target.size.height, -1, -1} * context.transform;
    const std::array<float, 9> matrix{t.a, t.b, 0, t.c, t.d, 0, t.tx, t.ty, 1};

    glUseProgram(device().flat.id());
    glUniformMatrix3fv(device().flatTransform, 1, GL_FALSE, matrix.data());
    glUniform1f(device().flatPointSize, pointSize * target.viewport.height / target.size.height);
    glUniform4fv(device().flatColor, 1, toGl(context.color).data());
    applyBlend(kBlendNormal);

    glEnableVertexAttribArray(ShaderProgram::Position);
    glDisableVertexAttribArray(ShaderProgram::Uv);
    glDisableVertexAttribArray(ShaderProgram::VertexColor);
    glVertexAttribPointer(ShaderProgram::Position, 2, GL_FLOAT, GL_FALSE, sizeof(Point), points.data());
    glDrawArrays(toGl(kind), 0, static_cast<GLsizei>(points.size()));
    ++m_drawCalls;
}

Image Renderer::readPixels() {
    flush();
    const PixelRect area = m_targets.back().viewport;
    Image image(area.width, area.height);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    image.flipVertically();
    return image;
}

void Renderer::preserveTargets() {
    for (Texture* texture : m_textures) {
        if (!texture->m_isTarget || !texture->m_name)
            continue;
        pushTarget(*texture);
        texture->m_pixels = readPixels();
        texture->m_pixels.flipVertically();
        popTarget();
    }
}

void Renderer::onContextLost() {
    m_batch.clear();
    m_device.reset();
    for (Texture* texture : m_textures)
        texture->m_name = 0;
    m_hasPendingTextures = true;
}

std::size_t Renderer::textureBytes() const {
    std::size_t bytes = 0;
    for (const Texture* texture : m_textures)
        bytes += texture->m_name ? texture->byteSize() : 0;
    return bytes;
}

bool Renderer::isDecoding() const {
    return std::ranges::any_of(m_textures,
                               [](const Texture* texture) { return texture->m_decoding && !texture->isDecoded(); });
}

Texture* Renderer::findTexture(std::string_view path) const {
    const auto found = std::ranges::find(m_textures, path, &Texture::m_path);
    return found == m_textures.end() || path.empty() ? nullptr : *found;
}

void Renderer::addTexture(Texture& texture) {
    m_textures.push_back(&texture);
    m_hasPendingTextures = true;
}

void Renderer::removeTexture(Texture& texture) {
    if (m_batchTexture == &texture) {
        flush();
        m_batchTexture = nullptr;
    }
    if (texture.m_name)
        glDeleteTextures(1, &texture.m_name);
    std::erase(m_textures, &texture);
}

// Files are decoded in the background, a few megabytes at a time, and one that is ready is uploaded each frame. So
// loading stalls no frame, and the first use of a picture in play is no hitch. Only what a frame draws has to be waited
// for.
void Renderer::uploadPendingTextures() {
    if (!std::exchange(m_hasPendingTextures, false))
        return;

    keepHeapTop(false);
    std::size_t decoding = 0;
    bool uploaded = false;
    for (Texture* texture : m_textures) {
        if (texture->m_name || texture->m_path.empty() || texture->m_putAway)
            continue;
        m_hasPendingTextures = true;
        if (!uploaded && texture->isDecoded()) {
            texture->bind();
            uploaded = true;
        } else if (decoding == 0 || decoding + texture->byteSize() <= kDecodingBytes) {
            decoding += texture->byteSize();
            texture->startDecoding();
        }
    }
    // The C library would keep the decoders' buffers, tens of megabytes, for threads that have ended.
    if (!m_hasPendingTextures) {
        malloc_trim(0);
        keepHeapTop(true);
    }
}

// The GL driver takes blocks of tens of kilobytes for a frame's drawing and frees them as the frame ends. Where they
// lie at the top of the heap, the C library would give that back to the system as they are freed, and the next frame
// would fault it in again: that can double a frame's time. So the heap keeps its free top, but not while pictures
// decode, since the setting holds for the decoders' heaps too, and each of them would keep as much.
void Renderer::keepHeapTop(bool keep) {
    if (std::exchange(m_keepsHeapTop, keep) != keep)
        mallopt(M_TRIM_THRESHOLD, keep ? kKeptHeapTopBytes : kGivenBackHeapTopBytes);
}

void Renderer::putAwayLeftBehind(SceneChange change) {
    const std::int64_t now = clock::milliseconds();
    if (change != SceneChange::SameKind)
        m_leftBehindBefore = now;
    m_putAwayDue = change == SceneChange::Replaced ? now : now + kCoveredMilliseconds;
}

// A scene below others keeps its nodes, and the caches keep the sheets of scenes gone, but neither is drawn. A picture
// never drawn yet, or expected since it was last drawn, was loaded ahead of its use, and stays for as long as one that
// was drawn.
void Renderer::putAwayDueTextures() {
    const std::int64_t now = clock::milliseconds();
    if (!m_putAwayDue || now < *m_putAwayDue)
        return;
    m_putAwayDue.reset();
    const std::int64_t leftBefore = std::exchange(m_leftBehindBefore, kNever);
    const std::int64_t forgottenBefore = now - kForgottenMilliseconds;
    for (Texture* texture : m_textures) {
        if (!texture->m_name || texture->m_path.empty())
            continue;
        const bool expected = texture->m_lastExpected >= texture->m_lastDrawn;
        const bool leftBehind = !expected && texture->m_lastDrawn < leftBefore;
        if (!leftBehind &&
            std::max({texture->m_lastDrawn, texture->m_lastUploaded, texture->m_lastExpected}) >= forgottenBefore)
            continue;
        if (m_batchTexture == texture)
            m_batchTexture = nullptr;
        glDeleteTextures(1, &texture->m_name);
        texture->m_name = 0;
        texture->m_putAway = true;
    }
}

} // namespace engine
