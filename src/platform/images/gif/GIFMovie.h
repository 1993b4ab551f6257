// Composes the images of a GIF file into frames, with their transparency and disposal. Going forward draws only the
// images since the last one drawn; going back starts again from the first.
#pragma once

#include "platform/images/gif/GifUtils.h"
#include "platform/images/gif/Movie.h"

#include <memory>
#include <string_view>

struct GifFrame {
    const Bitmap* bitmap = nullptr; // The movie's own, good until it draws again.
    unsigned duration = 0;          // Milliseconds.
    int index = 0;
};

class GIFMovie final : public Movie {
public:
    // From a file's bytes; null when GifUtils::decode refuses them.
    static std::unique_ptr<GIFMovie> create(std::string_view bytes);

    explicit GIFMovie(GifUtils::Record record);

    int getGifCount() const;

    // An index that the movie does not have gives a frame without a bitmap.
    GifFrame getGifFrameByIndex(int index);

private:
    static constexpr int kNoFrame = -1;

    Info onGetInfo() const override;
    bool onSetTime(unsigned time) override;
    bool onGetBitmap(Bitmap& bitmap) override;

    void prepareFor(int index, Bitmap& bitmap);

    GifUtils::Record m_record;
    int m_currentIndex = 0;
    int m_lastDrawnIndex = kNoFrame;
    engine::Color m_paintingColor;
    Bitmap m_backup;
};
