/*
 * Passes pixels between Image's packed rows and GdkPixbuf for coding, and cuts and pastes on the
 * rows directly. PNG and JPEG share encode, which lends the pixels to GdkPixbuf without a copy,
 * while decode copies them out row by row. Cropping and pasting index through at, which checks
 * nothing, so callers must keep their rectangles inside the image.
 */
#include "bake/image/Image.h"

#include "bake/image/GlibHandles.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>

namespace bake {
namespace {

constexpr const char* kPngCompression = "3";
constexpr const char* kJpegQuality = "92";

std::string encode(const Image& image, const char* format, const char* option, const char* value) {
    // The pixbuf borrows the pixels, hence no release function, and needs at least one pixel to
    // point to. Rows are packed: 10 pixels take 40 bytes.
    const GlibHandle<GdkPixbuf> pixbuf(gdk_pixbuf_new_from_data(&image.at(0, 0).red, GDK_COLORSPACE_RGB, true, 8,
                                                                image.width(), image.height(),
                                                                image.width() * int{sizeof(Pixel)}, nullptr, nullptr));
    const GdkPixbufSaveFunc append = [](const gchar* data, gsize size, GError**, gpointer bytes) -> gboolean {
        static_cast<std::string*>(bytes)->append(data, size);
        return true;
    };
    std::string bytes;
    char* options[] = {const_cast<char*>(option), nullptr};
    char* values[] = {const_cast<char*>(value), nullptr};
    checked(gdk_pixbuf_save_to_callbackv, pixbuf.get(), append, &bytes, format, options, values);
    return bytes;
}

} // namespace

Image Image::decode(std::string_view bytes) {
    const GlibHandle<GInputStream> stream(
        g_memory_input_stream_new_from_data(bytes.data(), std::ssize(bytes), nullptr));
    const GlibHandle<GdkPixbuf> loaded(checked(gdk_pixbuf_new_from_stream, stream.get(), nullptr));
    // Pictures without alpha come out opaque here, so the copy below can count on four bytes a
    // pixel.
    const GlibHandle<GdkPixbuf> pixbuf(gdk_pixbuf_add_alpha(loaded.get(), false, 0, 0, 0));

    Image image(gdk_pixbuf_get_width(pixbuf.get()), gdk_pixbuf_get_height(pixbuf.get()));
    const guint8* row = gdk_pixbuf_read_pixels(pixbuf.get());
    // Steps by the rowstride, since a pixbuf may pad its rows.
    for (int y = 0; y < image.height(); ++y, row += gdk_pixbuf_get_rowstride(pixbuf.get()))
        std::copy_n(reinterpret_cast<const Pixel*>(row), image.width(), &image.at(0, y));
    return image;
}

std::string Image::toPng() const {
    return encode(*this, "png", "compression", kPngCompression);
}

std::string Image::toJpeg() const {
    return encode(*this, "jpeg", "quality", kJpegQuality);
}

PixelRect Image::inkBounds() const {
    int left = m_width, top = m_height, right = -1, bottom = -1;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (at(x, y).alpha != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
    if (right < 0)
        return {0, 0, 1, 1};
    // Ink in columns 3 to 5 of 10 gives left 2 and width 7 - 2 = 5; ink at an edge gets no margin
    // there.
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    return {left, top, std::min(right + 2, m_width) - left, std::min(bottom + 2, m_height) - top};
}

Image Image::cropped(const PixelRect& area) const {
    Image part(area.width, area.height);
    for (int y = 0; y < area.height; ++y)
        std::copy_n(&at(area.x, area.y + y), area.width, &part.at(0, y));
    return part;
}

void Image::paste(const Image& image, int left, int top, int extrusion) {
    // Clamping repeats the edge: with an extrusion of 1, x = -1 reads column 0. The target needs
    // room for the extrusion on every side.
    for (int y = -extrusion; y < image.m_height + extrusion; ++y)
        for (int x = -extrusion; x < image.m_width + extrusion; ++x)
            at(left + x, top + y) = image.at(std::clamp(x, 0, image.m_width - 1), std::clamp(y, 0, image.m_height - 1));
}

} // namespace bake
