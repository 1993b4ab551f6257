/*
 * Turns a glyph request into a textured rectangle. draw() rounds the lengths to a key, find()
 * rasterises a key that it has not met and stores the result, and allocate() gives it room on the
 * current page, in rows filled from left to right. Glyphs hold a Ref to their page, so earlier
 * pages stay in use after a new one is begun, until startPage() clears the whole map.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/core/Singleton.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/text/Typeface.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kPageSide = 1024;
constexpr int kMaxPages = 12;

// The transparent pixels around each glyph, which filtering reads.
constexpr int kMargin = 1;

// Sizes that differ by less than one step share their glyphs.
constexpr float kStepsPerPixel = 4;

Image toImage(const GlyphImage& glyph) {
    Image image(glyph.width + 2 * kMargin, glyph.height + 2 * kMargin);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x)
            image.at(x + kMargin, y + kMargin) = kWhite.withAlpha(glyph.coverage[y * glyph.width + x]);
    }
    return image;
}

} // namespace

GlyphAtlas& GlyphAtlas::shared() {
    return singleton<GlyphAtlas>();
}

void GlyphAtlas::draw(const DrawContext& context, const GlyphStyle& style, char32_t character, Point pen) {
    const float density = Director::shared().pixelsPerPoint();
    // 12 points at 2 pixels per point are 24 pixels, or 96 steps.
    const auto toSteps = [&](float points) { return static_cast<int>(std::lround(points * density * kStepsPerPixel)); };
    const Glyph& glyph = find({character, toSteps(style.size), toSteps(style.spread), style.typeface});
    if (!glyph.page)
        return;

    // Without scale or turn, a shift in the label's space equals one on the display, so the
    // rounding can be added to the pen: a pixel position of 10.3 moves it back by 0.3 pixels.
    if (const Transform& t = context.transform; t.a == 1 && t.d == 1 && t.b == 0 && t.c == 0) {
        const Point pixel = t.apply(pen) * density;
        pen += (Point{std::round(pixel.x), std::round(pixel.y)} - pixel) / density;
    }
    Renderer::shared().drawRect(context, *glyph.page, {pen + glyph.box.origin / density, glyph.box.size / density},
                                glyph.uv);
}

const GlyphAtlas::Glyph& GlyphAtlas::find(const Key& key) {
    if (const auto known = m_glyphs.find(key); known != m_glyphs.end())
        return known->second;

    const GlyphImage rasterized =
        key.typeface->rasterize(key.character, key.size / kStepsPerPixel, key.spread / kStepsPerPixel);
    Image image = toImage(rasterized);
    // Indexing stores a glyph without a page, so a blank, or one too large for a page, is not
    // rasterised again and draw() skips it.
    if (rasterized.coverage.empty() || std::max(image.width(), image.height()) > kPageSide)
        return m_glyphs[key];

    // Has to precede both uses below: it may replace m_page, and it may clear the map, which would
    // drop an entry made earlier.
    const PixelRect place = allocate(image.width(), image.height());
    m_page->update(place.x, place.y, std::move(image));

    const Size size{float(place.width), float(place.height)};
    // The box includes the margin. A top of 20 and a height of 25 put its lower edge at -6.
    const Point corner{float(rasterized.left - kMargin), float(rasterized.top - rasterized.height - kMargin)};
    const Rect uv{Point{float(place.x), float(place.y)} / kPageSide, size / kPageSide};
    return m_glyphs[key] = {m_page, uv, {corner, size}};
}

PixelRect GlyphAtlas::allocate(int width, int height) {
    // With 1000 of 1024 taken, a width of 30 starts a new row below the tallest glyph of this one.
    if (m_shelf.width + width > kPageSide)
        m_shelf = {0, m_shelf.y + m_shelf.height, 0, 0};
    if (!m_page || m_shelf.y + height > kPageSide)
        startPage();

    const PixelRect place{m_shelf.width, m_shelf.y, width, height};
    m_shelf.width += width;
    m_shelf.height = std::max(m_shelf.height, height);
    return place;
}

void GlyphAtlas::startPage() {
    // Compares the count before raising it, so twelve pages are filled and the next call starts
    // over. Pending draws are flushed before the glyphs release the pages.
    if (m_pageCount++ == kMaxPages) {
        Renderer::shared().flush();
        m_glyphs.clear();
        m_pageCount = 1;
    }
    m_page = Texture::fromImage(Image(kPageSide, kPageSide));
    m_shelf = {};
}

} // namespace engine
