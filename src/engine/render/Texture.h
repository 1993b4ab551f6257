// A picture on the graphics card. It goes there only when a frame is drawn, so code that never draws pays for no
// decoding, and it goes there again after the GL context was lost, or after the renderer put a picture from a file away
// (see Renderer::putAwayLeftBehind): from its file, or from the pixels it keeps. A file that turns out to be damaged
// only as it is decoded, away from the frame, is logged in one line and draws as nothing, never as what its data make.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace engine {

// A time on the clock that never comes.
inline constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::min();

// Every asset picture is baked at this many pixels per point.
inline constexpr float kAssetDensity = 2;

struct TextureSampling {
    bool smooth = true;
    bool repeatX = false;
    bool repeatY = false;
};

class Texture : public Object {
public:
    // Throws MissingAsset, with what is wrong and where, when the file is missing or not a whole picture. Most callers
    // want the TextureCache.
    static Texture& fromFile(std::string_view path, float density = kAssetDensity);
    static Texture* fromImage(Image image, float density = 1);

    // A transparent texture to be drawn into; see RenderTexture.
    static Texture* blank(PixelSize size, float density);

    Texture(PixelSize size, float density);
    Texture(const Texture&) = delete;
    ~Texture() override;

    Size size() const { return Size{float(m_pixelSize.width), float(m_pixelSize.height)} / m_density; }
    PixelSize pixelSize() const { return m_pixelSize; }
    std::size_t byteSize() const { return sizeof(Color) * m_pixelSize.width * m_pixelSize.height; }
    float density() const { return m_density; }
    const std::string& path() const { return m_path; }

    void setSampling(TextureSampling sampling);

    // For a picture loaded ahead of the scene that will draw it: the scene that drew it last does not leave it behind,
    // and one that was put away is decoded again in the background, so that its first frame need not wait for it.
    void expectUse();

    // Replaces part of a texture made from an image; (x, y) is in pixels from the top left.
    void update(int x, int y, Image part);

private:
    friend class Renderer;

    struct Decoding;

    void startDecoding();
    bool isDecoded() const;
    Image decodeFile() const;
    void upload(const Image& premultiplied);
    void bind();
    void applySampling() const;

    PixelSize m_pixelSize;
    float m_density;
    std::string m_path;
    Image m_pixels; // Premultiplied.
    TextureSampling m_sampling;
    unsigned m_name = 0;
    bool m_opaque = false;
    bool m_isTarget = false;
    bool m_putAway = false;               // Its GL copy was let go of; it is decoded again when it is drawn.
    std::int64_t m_lastDrawn = kNever;    // On the clock, in milliseconds.
    std::int64_t m_lastUploaded = kNever; // The same.
    std::int64_t m_lastExpected = kNever; // The same.
    std::unique_ptr<Decoding> m_decoding;
};

} // namespace engine
