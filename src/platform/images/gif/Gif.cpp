/*
 * Plays a GIF on a sprite. update() turns seconds into milliseconds for updateGif(), where
 * InstantGif advances its movie and makes a new texture when the frame changes, while CacheGif
 * moves its own clock and picks a finished sprite frame. createTexture() serves both and files the
 * texture under getGifFrameName(). The destructors remove entries by that same name, so it must
 * not change during a node's life.
 */
#include "platform/images/gif/Gif.h"

#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "platform/images/gif/GIFMovie.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr float kMillisecondsPerSecond = 1000;

struct InstanceCounter {
    // Numbers start at 1 and go back to 0 after the second largest unsigned value, so the largest
    // itself is never given.
    unsigned next() { return last = (last + 1) % std::numeric_limits<unsigned>::max(); }

    unsigned last = 0;
};

void uncacheTexture(const std::string& name) {
    if (auto* cache = engine::existingSingleton<engine::TextureCache>())
        cache->remove(name);
}

} // namespace

void Gif::update(float seconds) {
    updateGif(static_cast<unsigned>(seconds * kMillisecondsPerSecond));
}

engine::Texture* Gif::createTexture(const Bitmap* bitmap, int index, bool useCache) const {
    engine::TextureCache& cache = engine::TextureCache::shared();
    std::string name = getGifFrameName(index);
    // Comes before the check of the bitmap, so a name that is already cached needs no picture.
    if (engine::Texture* cached = useCache ? cache.find(name) : nullptr)
        return cached;
    if (!bitmap || !bitmap->isValid())
        return nullptr;

    engine::Image image(bitmap->width(), bitmap->height());
    std::ranges::copy(bitmap->getRGBA(), image.data());
    engine::Texture* texture = engine::Texture::fromImage(std::move(image), engine::kAssetDensity);
    cache.add(std::move(name), *texture);
    return texture;
}

InstantGif* InstantGif::create(const std::string& path) {
    // A file that cannot be read becomes empty bytes, which GifUtils::decode() refuses, so init()
    // fails as it does for a damaged file.
    return create(engine::files::read(path).value_or(""), path);
}

InstantGif* InstantGif::create(std::string_view bytes, const std::string& path) {
    return engine::create<InstantGif>(bytes, path);
}

InstantGif::InstantGif() : m_instanceNumber(engine::singleton<InstanceCounter>().next()) {}

InstantGif::~InstantGif() {
    uncacheTexture(getGifFrameName(0));
}

bool InstantGif::init(std::string_view bytes, const std::string& path) {
    m_path = path;
    m_movie = GIFMovie::create(bytes);
    if (!m_movie)
        return false;
    if (m_movie->getGifCount() > 1)
        scheduleUpdate();
    return showCurrentFrame();
}

void InstantGif::updateGif(unsigned milliseconds) {
    if (m_movie->appendTime(milliseconds))
        showCurrentFrame();
}

std::string InstantGif::getGifFrameName(int /*index*/) const {
    return fmt::format("{}_instant_{}", m_path, m_instanceNumber);
}

bool InstantGif::showCurrentFrame() {
    // The frames of this node share one name, so a lookup in the cache would bring back an earlier
    // picture instead of the current one.
    return setTexture(createTexture(m_movie->bitmap(), 0, false));
}

CacheGif* CacheGif::create(const std::string& path) {
    return engine::create<CacheGif>(engine::files::read(path).value_or(""), path);
}

// The last node of a file takes its frames out of the caches.
CacheGif::~CacheGif() {
    constexpr int kThisNodeAndTheCache = 2;
    // Makes the sprite let go of the frame on show first, so that it does not add to the counts
    // below. With two nodes of one file, the first to go finds at least 3 references and leaves
    // the frame; the last finds 2 and removes it.
    clearFrame();
    auto* frameCache = engine::existingSingleton<engine::SpriteFrameCache>();
    for (const GifSprieFrame& frame : m_frames) {
        if (frameCache && frame.spriteFrame->referenceCount() <= kThisNodeAndTheCache) {
            frameCache->remove(getGifFrameName(frame.index));
            uncacheTexture(getGifFrameName(frame.index));
        }
    }
}

bool CacheGif::init(std::string_view bytes, const std::string& path) {
    m_path = path;
    // Needed only while the frames are made: the node keeps the sprite frames and their durations,
    // not the movie.
    const std::unique_ptr<GIFMovie> movie = GIFMovie::create(bytes);
    if (!movie)
        return false;
    if (!initGifData(*movie))
        return false;
    if (m_frames.size() > 1)
        scheduleUpdate();
    return setFrameIfPresent(m_frames.front().spriteFrame.get());
}

// A frame whose picture cannot be made fails the whole file.
bool CacheGif::initGifData(GIFMovie& movie) {
    for (int index = 0; index < movie.getGifCount(); ++index) {
        // Ascending order lets the movie add one image per step instead of starting again from the
        // first.
        if (!addGifSpriteFrame(movie.getGifFrameByIndex(index)))
            return false;
    }
    return !m_frames.empty();
}

bool CacheGif::addGifSpriteFrame(const GifFrame& frame) {
    engine::Ref<engine::SpriteFrame> picture = getGifSpriteFrame(frame.bitmap, frame.index);
    if (!picture)
        return false;
    m_frames.push_back({std::move(picture), frame.duration, frame.index});
    m_duration += frame.duration;
    return true;
}

engine::Ref<engine::SpriteFrame> CacheGif::getGifSpriteFrame(const Bitmap* bitmap, int index) const {
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::shared();
    engine::Ref<engine::SpriteFrame> frame = cache.find(getGifFrameName(index));
    if (frame)
        return frame;
    engine::Texture* texture = createTexture(bitmap, index, true);
    if (!texture)
        return {};
    frame = engine::makeRef<engine::SpriteFrame>(*texture);
    cache.add(getGifFrameName(index), frame);
    return frame;
}

void CacheGif::updateGif(unsigned milliseconds) {
    m_clock += milliseconds;
    // With frames of 100 and 50 ms, a clock of 140 plus 16 gives 156, wraps to 6 and shows the
    // first frame. A clock of exactly 100 still belongs to the first.
    if (m_clock > m_duration)
        m_clock -= m_duration;

    unsigned end = 0;
    for (const GifSprieFrame& frame : m_frames) {
        end += frame.duration;
        if (end >= m_clock) {
            setFrameIfPresent(frame.spriteFrame.get());
            return;
        }
    }
}

std::string CacheGif::getGifFrameName(int index) const {
    return fmt::format("{}_{}", m_path, index);
}
