// Pictures from the network that are GIF files. The movie is composed both ways that the sprites use it: every frame
// in order, as the cached sprite does, and by time, going forward and back, as the instant sprite does.
#include "FuzzSupport.h"
#include "platform/images/gif/GIFMovie.h"

#include <cstdlib>
#include <string_view>

namespace {

constexpr unsigned kStepMilliseconds = 70;
constexpr int kSteps = 4;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::setUp();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::unique_ptr<GIFMovie> movie = GIFMovie::create(bytes);
    if (!movie)
        return 0;

    const auto pixels = static_cast<std::size_t>(movie->width()) * static_cast<std::size_t>(movie->height());
    for (int index = 0; index < movie->getGifCount(); ++index) {
        const GifFrame frame = movie->getGifFrameByIndex(index);
        if (!frame.bitmap || frame.bitmap->getPixelLenth() != pixels)
            std::abort();
    }
    movie->getGifFrameByIndex(movie->getGifCount());

    movie->setTime(movie->duration() / 2);
    movie->bitmap();
    for (int step = 0; step < kSteps; ++step) {
        movie->appendTime(kStepMilliseconds);
        movie->bitmap();
    }
    movie->setTime(0);
    movie->bitmap();
    return 0;
}
