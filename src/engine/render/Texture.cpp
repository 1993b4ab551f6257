/*
 * Keeps a picture's path or pixels in memory and makes its GL texture only when bind() first needs
 * one. A texture with a path takes its pixels from the file, a target from saved pixels or a blank
 * image, and the rest from m_pixels. A zero m_name means that there is no GL copy, so changes made
 * meanwhile are just stored and reach the card with the next upload(), which takes premultiplied
 * pixels.
 */
#include "engine/render/Texture.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MissingAsset.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <future>
#include <utility>

namespace engine {

// Its end waits for the thread, which reads the texture's path.
struct Texture::Decoding {
    // The future comes from std::async, so destroying it blocks until decodeFile() has returned.
    // As Texture's last member, m_decoding is destroyed first, while m_path is still there to
    // read.
    std::future<Image> image;
};

Texture& Texture::fromFile(std::string_view path, float density) {
    // Only the size is taken here; decodeFile() reads the file again when the pixels are needed.
    const auto [size, fault] = Image::inspect(files::readRequired(path));
    if (!size)
        throw MissingAsset(path, fault);
    auto* texture = make<Texture>(*size, density);
    texture->m_path = path;
    return *texture;
}

Texture* Texture::fromImage(Image image, float density) {
    auto* texture = make<Texture>(image.size(), density);
    texture->m_pixels = std::move(image);
    texture->m_pixels.premultiply();
    return texture;
}

Texture* Texture::blank(PixelSize size, float density) {
    auto* texture = make<Texture>(size, density);
    texture->m_isTarget = true;
    return texture;
}

Texture::Texture(PixelSize size, float density) : m_pixelSize(size), m_density(density) {
    Renderer::shared().addTexture(*this);
}

Texture::~Texture() {
    if (auto* renderer = existingSingleton<Renderer>())
        renderer->removeTexture(*this);
}

void Texture::setSampling(TextureSampling sampling) {
    m_sampling = sampling;
    if (m_name) {
        Renderer::shared().flush();
        bind();
        applySampling();
    }
}

void Texture::update(int x, int y, Image part) {
    part.premultiply();
    // The kept copy is changed too, or an upload after a lost context would bring back the old
    // part.
    m_pixels.paste(x, y, part);
    if (m_name) {
        Renderer::shared().flush();
        bind();
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, part.width(), part.height(), GL_RGBA, GL_UNSIGNED_BYTE, part.data());
    }
}

void Texture::expectUse() {
    m_lastExpected = clock::milliseconds();
    if (std::exchange(m_putAway, false))
        Renderer::shared().m_hasPendingTextures = true;
}

void Texture::startDecoding() {
    // The async policy rules out a deferred call, which isDecoded() would never see as ready.
    if (!m_decoding)
        m_decoding = std::make_unique<Decoding>(Decoding{std::async(std::launch::async, &Texture::decodeFile, this)});
}

bool Texture::isDecoded() const {
    return m_decoding && m_decoding->image.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// A picture found damaged only now is never drawn as what its data make: its whole size stays, transparent.
Image Texture::decodeFile() const {
    const auto bytes = files::read(m_path);
    std::string fault = bytes ? "it cannot be read" : files::whyUnread(m_path);
    const auto checksums = files::isVouchedFor(m_path) ? Image::Checksums::Trusted : Image::Checksums::Checked;
    auto image = bytes ? Image::decode(*bytes, &fault, checksums) : std::nullopt;
    if (!image) {
        // Where the chunks' checksums tell, the chunk and byte say more than the decoder does.
        if (std::string checked = bytes ? Image::inspect(*bytes, true).fault : ""; !checked.empty())
            fault = std::move(checked);
        // Decoded again after it was let go of, it is not told again.
        if (isFirstTelling(m_path))
            log::error("{}", MissingAsset(m_path, fault).what());
        // One texel is enough, because size() and pixelSize() go by m_pixelSize, which this leaves
        // alone.
        return {1, 1};
    }
    image->premultiply();
    return std::move(*image);
}

void Texture::upload(const Image& premultiplied) {
    m_putAway = false;
    m_lastUploaded = clock::milliseconds();
    m_opaque = !m_path.empty() && premultiplied.isOpaque();
    glGenTextures(1, &m_name);
    glBindTexture(GL_TEXTURE_2D, m_name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, premultiplied.width(), premultiplied.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 premultiplied.data());
    applySampling();
}

void Texture::bind() {
    if (m_name) {
        glBindTexture(GL_TEXTURE_2D, m_name);
    } else if (!m_path.empty()) {
        // A background decode is taken out and waited for if unfinished; without one, the file is
        // decoded on the calling thread.
        upload(m_decoding ? std::exchange(m_decoding, nullptr)->image.get() : decodeFile());
    } else if (m_isTarget) {
        // A target's saved pixels are handed over and not kept, since later drawing into it would
        // make them stale.
        upload(m_pixels.empty() ? Image(m_pixelSize.width, m_pixelSize.height) : std::exchange(m_pixels, {}));
    } else {
        upload(m_pixels);
    }
}

void Texture::applySampling() const {
    // Only level 0 is uploaded, so a mipmap filter would leave the texture incomplete.
    const GLint filter = m_sampling.smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, m_sampling.repeatX ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, m_sampling.repeatY ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

} // namespace engine
