/*
 * Turns the images of a decoded GIF into whole frames on one bitmap. onSetTime() or
 * getGifFrameByIndex() chooses the current image; onGetBitmap() then works from the last image
 * drawn up to that one, with prepareFor() before each. The last drawn index, the bitmap and the
 * backup describe one state together, so a change to one of them outside this path would make
 * later frames build on a wrong picture.
 */
#include "platform/images/gif/GIFMovie.h"

#include <gif_lib.h>

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

namespace {

constexpr int kShortestDelay = 50;
constexpr int kMillisecondsPerDelayUnit = 10;

// What the graphic control blocks of an image say. Blocks of the wrong length are not believed.
struct Control {
    explicit Control(const SavedImage& image) {
        bool first = true;
        for (const ExtensionBlock& block : std::span(image.ExtensionBlocks, image.ExtensionBlockCount)) {
            GraphicsControlBlock fields{};
            if (block.Function != GRAPHICS_EXT_FUNC_CODE ||
                DGifExtensionToGCB(block.ByteCount, block.Bytes, &fields) != GIF_OK)
                continue;
            // The first valid block sets the delay, while later ones can still change disposal and
            // transparency. A delay of 3 units is 30 ms and is raised to 50; 10 units give 100 ms.
            if (std::exchange(first, false))
                delay = std::max(fields.DelayTime * kMillisecondsPerDelayUnit, kShortestDelay);
            disposal = fields.DisposalMode;
            transparent = fields.TransparentColor != NO_TRANSPARENT_COLOR;
            if (transparent)
                transparentIndex = fields.TransparentColor;
        }
    }

    bool isUndoneAfterwards() const { return disposal == DISPOSE_BACKGROUND || disposal == DISPOSE_PREVIOUS; }

    unsigned delay = kShortestDelay;
    int disposal = DISPOSAL_UNSPECIFIED;
    bool transparent = false;
    int transparentIndex = NO_TRANSPARENT_COLOR;
};

std::optional<engine::Color> colorAt(const ColorMapObject* map, int index) {
    if (!map || index >= map->ColorCount)
        return std::nullopt;
    const GifColorType& color = map->Colors[index];
    return engine::Color{color.Red, color.Green, color.Blue};
}

engine::Color paintingColorOf(const GifFileType& record) {
    // Needs at least one image in the record, which GifUtils::decode() makes sure of.
    if (Control(record.SavedImages[0]).transparent)
        return engine::kTransparent;
    return colorAt(record.SColorMap, record.SBackGroundColor).value_or(engine::kTransparent);
}

bool covers(const GifImageDesc& upper, const GifImageDesc& lower) {
    return upper.Left <= lower.Left && upper.Left + upper.Width >= lower.Left + lower.Width && upper.Top <= lower.Top &&
           upper.Top + upper.Height >= lower.Top + lower.Height;
}

// Visits the pixels of `area` that lie on the bitmap, each with its place in the area's own raster.
void forEachPixel(Bitmap& bitmap, const GifImageDesc& area, auto&& visit) {
    // With a bitmap 100 wide, an area at 90 that is 20 wide visits 10 columns, yet its raster rows
    // stay 20 apart. An area that starts past the edge gets a negative size and visits nothing.
    const int width = std::min(area.Width, bitmap.width() - area.Left);
    const int height = std::min(area.Height, bitmap.height() - area.Top);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            visit(*bitmap.getAddr(area.Left + x, area.Top + y), y * area.Width + x);
    }
}

void draw(Bitmap& bitmap, const SavedImage& image, const ColorMapObject* globalMap) {
    const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : globalMap;
    if (!map || map->ColorCount != 1 << map->BitsPerPixel)
        return;

    // When no block names a transparent index this is NO_TRANSPARENT_COLOR, -1, which matches no
    // raster byte, so no pixel is skipped.
    const int transparentIndex = Control(image).transparentIndex;
    forEachPixel(bitmap, image.ImageDesc, [&](engine::Color& pixel, int place) {
        if (const int index = image.RasterBits[place]; index != transparentIndex)
            pixel = colorAt(map, index).value_or(pixel);
    });
}

} // namespace

std::unique_ptr<GIFMovie> GIFMovie::create(std::string_view bytes) {
    GifUtils::Record record = GifUtils::decode(bytes);
    return record ? std::make_unique<GIFMovie>(std::move(record)) : nullptr;
}

// m_record is declared before m_paintingColor and so is filled first; in the other order
// paintingColorOf() would read an empty record.
GIFMovie::GIFMovie(GifUtils::Record record)
    : m_record(std::move(record)), m_paintingColor(paintingColorOf(*m_record)) {}

int GIFMovie::getGifCount() const {
    return m_record->ImageCount;
}

GifFrame GIFMovie::getGifFrameByIndex(int index) {
    if (index < 0 || index >= getGifCount())
        return {};
    m_currentIndex = index;
    onGetBitmap(m_bitmap);
    return {&m_bitmap, Control(m_record->SavedImages[index]).delay, index};
}

Movie::Info GIFMovie::onGetInfo() const {
    Info info{.width = m_record->SWidth, .height = m_record->SHeight};
    for (const SavedImage& image : std::span(m_record->SavedImages, getGifCount()))
        info.duration += Control(image).delay;
    return info;
}

bool GIFMovie::onSetTime(unsigned time) {
    unsigned end = 0;
    // With delays of 100, 50 and 80, time 100 still shows image 0 and time 101 shows image 1. Past
    // 150 the loop runs out and leaves the last image, 2.
    for (m_currentIndex = 0; m_currentIndex < getGifCount() - 1; ++m_currentIndex) {
        end += Control(m_record->SavedImages[m_currentIndex]).delay;
        if (end >= time)
            break;
    }
    return m_currentIndex != m_lastDrawnIndex;
}

bool GIFMovie::onGetBitmap(Bitmap& bitmap) {
    if (!bitmap.isValid()) {
        bitmap.allocateBitmap(width(), height());
        m_lastDrawnIndex = kNoFrame;
    }

    // With 4 drawn and 6 wanted, the loop handles 5 and 6; with 4 drawn and 2 wanted, it handles 0
    // to 2. The same index again leaves it empty and the bitmap as it is.
    const int start = m_lastDrawnIndex <= m_currentIndex ? m_lastDrawnIndex + 1 : 0;
    for (int index = start; index <= m_currentIndex; ++index) {
        const SavedImage& image = m_record->SavedImages[index];
        prepareFor(index, bitmap);
        // An image in between that is undone before the next need not be painted. prepareFor()
        // still has to run for it, since it may fill the backup that the next image restores.
        if (index == m_currentIndex || !Control(image).isUndoneAfterwards())
            draw(bitmap, image, m_record->SColorMap);
    }
    m_lastDrawnIndex = m_currentIndex;
    return true;
}

// Takes away what the image before asked to have taken away, and keeps a copy if this one will ask for it.
void GIFMovie::prepareFor(int index, Bitmap& bitmap) {
    const SavedImage& image = m_record->SavedImages[index];
    const Control control(image);

    if (index == 0) {
        bitmap.eraseColor(m_paintingColor);
    } else if (const SavedImage& previous = m_record->SavedImages[index - 1];
               control.transparent || !covers(image.ImageDesc, previous.ImageDesc)) {
        // Skipped for an image without transparency that covers the previous one, because it
        // paints over that area anyway.
        const int disposal = Control(previous).disposal;
        if (disposal == DISPOSE_PREVIOUS)
            bitmap.swap(m_backup);
        else if (disposal == DISPOSE_BACKGROUND)
            forEachPixel(bitmap, previous.ImageDesc, [this](engine::Color& pixel, int) { pixel = m_paintingColor; });
    }

    // Has to come after the disposal above and before draw(), so that the copy does not contain
    // this image.
    if (control.disposal == DISPOSE_PREVIOUS)
        m_backup = bitmap;
}
