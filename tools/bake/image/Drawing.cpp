/*
 * Renders SVG fragments to images and cuts them down to their ink. Drawing::cutout looks first in
 * the object, then in the cache, and only then calls renderCutout, which measures the content if
 * no canvas was given, paints it and crops the result. Drawing::render paints the full canvas and
 * keeps nothing. Both report failures as faults at the drawing's origin.
 */
#include "bake/image/Drawing.h"

#include "bake/core/Text.h"
#include "bake/image/GlibHandles.h"

#include <librsvg/rsvg.h>

#include <cmath>

namespace bake {
namespace {

// Room for the shadows and blurs that measuring does not see, in points.
constexpr double kFilterMargin = 20;

// The viewBox is in the drawing's units and the size in pixels, and their ratio sets the scale.
// The text is also part of a drawing's key, so the same content on another canvas counts as
// another drawing.
std::string rootAttributes(const Canvas& canvas) {
    const Box& view = canvas.view;
    return fmt::format(R"(viewBox="{} {} {} {}" width="{}" height="{}")", view.x, view.y, view.width, view.height,
                       canvas.width, canvas.height);
}

GlibHandle<RsvgHandle> load(const std::string& content, const Canvas& canvas) {
    const std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" font-family="WenQuanYi Micro Hei" {}>{}</svg>)",
                    rootAttributes(canvas), content);
    return GlibHandle<RsvgHandle>(
        checked(rsvg_handle_new_from_data, reinterpret_cast<const guint8*>(svg.data()), svg.size()));
}

Image paint(const std::string& content, const Canvas& canvas) {
    if (std::min(canvas.width, canvas.height) < 1 || std::max(canvas.width, canvas.height) > kLargestSide)
        throw std::runtime_error(fmt::format("cannot bake {} by {} pixels", canvas.width, canvas.height));

    Image image(canvas.width, canvas.height);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, canvas.width, canvas.height), cairo_surface_destroy);
    // Declared after the surface, and so destroyed before it, also when rendering throws.
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, double(canvas.width), double(canvas.height)};
    checked(rsvg_handle_render_document, load(content, canvas).get(), context.get(), &viewport);
    // Cairo may hold back drawing until it is flushed, so this has to come before the pixels are
    // read directly.
    cairo_surface_flush(surface.get());

    const unsigned char* row = cairo_image_surface_get_data(surface.get());
    // Rows are a stride apart, which may be more than the width times four bytes.
    for (int y = 0; y < canvas.height; ++y, row += cairo_image_surface_get_stride(surface.get()))
        for (int x = 0; x < canvas.width; ++x) {
            const std::uint32_t argb = reinterpret_cast<const std::uint32_t*>(row)[x];
            const std::uint32_t alpha = argb >> 24;
            // Cairo stores colours multiplied by alpha, and this divides it out again with
            // rounding: at alpha 128 a stored 64 gives (64 * 255 + 64) / 128 = 128. It must not be
            // called at alpha 0, so clear pixels are left as the image was created.
            const auto straight = [&](int shift) {
                return static_cast<std::uint8_t>((((argb >> shift) & 0xff) * 255 + alpha / 2) / alpha);
            };
            if (alpha != 0)
                image.at(x, y) = {straight(16), straight(8), straight(0), static_cast<std::uint8_t>(alpha)};
        }
    return image;
}

// Rounds to whole points, so that the view's corner falls on a whole pixel when renderCutout
// converts it. Ink at x 3.5 with width 10.2 gives a view from -17 with width 51.
Canvas canvasAround(const Box& ink) {
    const Box view{std::floor(ink.x - kFilterMargin), std::floor(ink.y - kFilterMargin),
                   std::ceil(ink.width + 2 * kFilterMargin), std::ceil(ink.height + 2 * kFilterMargin)};
    return {view, int(view.width) * kPixelsPerPoint, int(view.height) * kPixelsPerPoint};
}

} // namespace

// The origin is left out of the key, so equal drawings from different sources share one cache
// entry. The key is taken from m_content, as `content` has been moved from by then.
Drawing::Drawing(Location origin, std::string content, std::optional<Canvas> canvas)
    : m_origin(std::move(origin)), m_content(std::move(content)), m_canvas(canvas),
      m_key(digest({m_content, canvas ? rootAttributes(*canvas) : ""})) {}

Image Drawing::render() const {
    // Needs a canvas: without one value() throws, and that too becomes a fault at the origin.
    return blaming([this] { return m_origin; }, [this] { return paint(m_content, m_canvas.value()); });
}

const Cutout& Drawing::cutout(const Cache& cache) const {
    // Held while rendering as well, so threads that ask for the same drawing at once wait for one
    // result instead of each making it.
    const std::scoped_lock lock(m_mutex);
    if (m_cutout)
        return *m_cutout;

    // A cached cutout is a line with its position, and then a PNG.
    if (const auto cached = cache.find(m_key)) {
        const std::string_view bytes = *cached;
        // Only the first line break counts, as the PNG behind it may contain that byte too. An
        // entry that starts with "12 -3" has left 12 and top -3.
        const std::size_t lineEnd = bytes.find('\n');
        const auto position = toNumbers(bytes.substr(0, lineEnd), 2);
        m_cutout = Cutout{Image::decode(bytes.substr(lineEnd + 1)), int(position[0]), int(position[1])};
    } else {
        // When this throws, m_cutout stays empty and nothing is stored, so a later call tries
        // again.
        m_cutout = blaming([this] { return m_origin; }, [this] { return renderCutout(); });
        cache.store(m_key, fmt::format("{} {}\n", m_cutout->left, m_cutout->top) + m_cutout->image.toPng());
    }
    return *m_cutout;
}

Cutout Drawing::renderCutout() const {
    const Canvas canvas = m_canvas ? *m_canvas : canvasAround(measure(m_content));
    const Image image = paint(m_content, canvas);
    const PixelRect ink = image.inkBounds();
    Cutout cutout{image.cropped(ink), ink.x, ink.y};
    // A canvas chosen here starts at the view's corner, not at the drawing's origin, so the corner
    // is added back in pixels. With a given canvas the position stays relative to that canvas.
    if (!m_canvas) {
        cutout.left += int(canvas.view.x) * kPixelsPerPoint;
        cutout.top += int(canvas.view.y) * kPixelsPerPoint;
    }
    return cutout;
}

// View and viewport are both 64 by 64, so one unit is one pixel and the box comes back in the
// content's own units. The null id asks for the whole document.
Box measure(const std::string& content) {
    constexpr int kSide = 64;
    const RsvgRectangle viewport{0, 0, kSide, kSide};
    RsvgRectangle ink{};
    checked(rsvg_handle_get_geometry_for_layer, load(content, {{0, 0, kSide, kSide}, kSide, kSide}).get(), nullptr,
            &viewport, &ink, nullptr);
    return {ink.x, ink.y, ink.width, ink.height};
}

} // namespace bake
