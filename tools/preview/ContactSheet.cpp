/*
 * Sets captioned pictures in rows and joins them into one image. add() stores a label and a
 * picture as two items and moves the pen, endRow() sends the pen below everything placed so far,
 * and only compose() paints.
 */
#include "preview/ContactSheet.h"

#include "bake/core/Text.h"
#include "bake/image/Drawing.h"

#include <algorithm>
#include <cmath>

namespace preview {

namespace {

constexpr int kRowWidth = 1800;
constexpr int kGap = 12;
constexpr int kCaptionHeight = 24;
constexpr double kCaptionFontSize = 18;

bake::Image lettering(const std::string& caption) {
    const std::string text = fmt::format(
        R"(<text x="2" y="{0}" font-size="{0}" fill="#fff" stroke="#234" stroke-width="3" paint-order="stroke">{1}</text>)",
        kCaptionFontSize, bake::escapedForXml(caption));
    // The right edge of the ink, not its width alone, sizes the label, because the text starts at
    // x = 2.
    const bake::Box ink = bake::measure(text);
    const int width = static_cast<int>(ink.x + ink.width) + 1;
    return bake::Drawing(caption, text, bake::Canvas{{0, 0, double(width), kCaptionHeight}, width, kCaptionHeight})
        .render();
}

// Alpha 0 gives the lower colour, 255 the upper; 51 takes a fifth of the upper.
bake::Pixel over(bake::Pixel top, bake::Pixel opaque) {
    const auto mix = [&](int upper, int lower) {
        return static_cast<std::uint8_t>(std::lround(std::lerp(lower, upper, top.alpha / 255.0)));
    };
    return {mix(top.red, opaque.red), mix(top.green, opaque.green), mix(top.blue, opaque.blue), opaque.alpha};
}

} // namespace

void ContactSheet::add(const std::string& caption, bake::Image picture) {
    bake::Image label = lettering(caption);
    const int width = std::max(label.width(), picture.width());
    // At the start of a row endRow() changes nothing, so a picture wider than kRowWidth simply
    // gets a row to itself.
    if (m_penX + width > kRowWidth)
        endRow();

    const int left = m_penX + kGap, top = m_rowTop + kGap;
    m_penX = left + width;
    m_width = std::max(m_width, m_penX);
    m_height = std::max(m_height, top + kCaptionHeight + picture.height());
    m_items.push_back({std::move(label), left, top});
    m_items.push_back({std::move(picture), left, top + kCaptionHeight});
}

void ContactSheet::endRow() {
    m_penX = 0;
    m_rowTop = m_height;
}

bake::Image ContactSheet::compose() const {
    bake::Image page(m_width + kGap, m_height + kGap);
    std::fill_n(&page.at(0, 0), page.width() * page.height(), m_backdrop);
    for (const Item& item : m_items) {
        for (int y = 0; y < item.image.height(); ++y) {
            // Items never overlap, so what lies beneath is still the plain backdrop.
            for (int x = 0; x < item.image.width(); ++x)
                page.at(item.left + x, item.top + y) = over(item.image.at(x, y), m_backdrop);
        }
    }
    return page;
}

} // namespace preview
