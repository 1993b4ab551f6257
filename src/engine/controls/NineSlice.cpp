/*
 * Draws a picture as a grid of three by three, in which the corners keep their size while the
 * edges and the middle stretch. cutsAlong() finds the four cuts of one axis, both on the node and
 * in the texture. drawSliced() calls it for columns and rows and joins the results into nine
 * quads. The NineSlice node holds a frame and its insets, and passes them on with its own size.
 */
#include "engine/controls/NineSlice.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// Where the slices meet along one axis: on the node, and as a fraction of the part that the sheet kept.
struct Cut {
    float shown;
    float kept;
};

struct Span {
    float start;
    float length;
};

std::array<Cut, 4> cutsAlong(float pictureLength, Span kept, float lowBorder, float highBorder, float length) {
    // Borders that do not fit shrink in proportion. With 20 and 30 on a length of 25 the squeeze
    // is 0.5, and the cuts fall at 0, 10, 10 and 25, leaving no middle.
    const float squeeze = lowBorder + highBorder > length ? length / (lowBorder + highBorder) : 1;
    const std::array inPicture{0.f, lowBorder, pictureLength - highBorder, pictureLength};
    const std::array onNode{0.f, lowBorder * squeeze, length - highBorder * squeeze, length};

    std::array<Cut, 4> cuts{};
    for (std::size_t index = 0; index < cuts.size(); ++index) {
        // Take a picture of 90 with borders of 30, of which 10 to 80 was kept, on a node of 180.
        // The first cut moves from 0 to 10 and the last from 180 to 170, so the trimmed margins
        // stay blank.
        const float at = std::clamp(inPicture[index], kept.start, kept.start + kept.length);
        cuts[index] = {onNode[index], (at - kept.start) / kept.length};

        // A cut in a transparent margin moves to the edge of what was kept.
        for (std::size_t slice = 0; slice < 3 && at != inPicture[index]; ++slice) {
            const float from = inPicture[slice];
            const float to = inPicture[slice + 1];
            // An empty slice is passed over, as its length is the divisor.
            if (from < to && at >= from && at <= to)
                cuts[index].shown = std::lerp(onNode[slice], onNode[slice + 1], (at - from) / (to - from));
        }
    }
    return cuts;
}

Insets thirdsOf(Size size) {
    const Size third = size / 3;
    return {third.width, third.height, third.width, third.height};
}

} // namespace

void drawSliced(const DrawContext& context, const SpriteFrame& frame, std::optional<Insets> insets, Size size) {
    if (size == frame.size) {
        Renderer::shared().drawFrame(context, frame);
        return;
    }
    // An empty frame must stop here, because cutsAlong() divides by the kept length.
    if (frame.rect.empty() || Rect{{}, size}.empty() || context.color.a == 0)
        return;

    const Insets borders = insets.value_or(thirdsOf(frame.size));
    const auto columns =
        cutsAlong(frame.size.width, {frame.offset.x, frame.rect.size.width}, borders.left, borders.right, size.width);
    const auto rows = cutsAlong(frame.size.height, {frame.offset.y, frame.rect.size.height}, borders.bottom,
                                borders.top, size.height);

    const Rect uv = frame.uv();
    const Color color = context.color.premultiplied();
    // Rows count from the bottom up while the texture's v runs down, so row 0 takes the largest v.
    const auto vertex = [&](std::size_t column, std::size_t row) {
        return Renderer::Vertex{
            context.transform.apply(Point{columns[column].shown, rows[row].shown}),
            {uv.minX() + uv.size.width * columns[column].kept, uv.maxY() - uv.size.height * rows[row].kept},
            color};
    };
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            Renderer::shared().drawQuad(*frame.texture, {vertex(column, row), vertex(column + 1, row),
                                                         vertex(column, row + 1), vertex(column + 1, row + 1)});
        }
    }
}

NineSlice* NineSlice::fromFile(std::string_view path) {
    return fromFrame(SpriteFrame::fromFile(path));
}

NineSlice* NineSlice::fromFrame(SpriteFrame& frame) {
    auto* slice = make<NineSlice>();
    slice->setFrame(frame);
    return slice;
}

NineSlice* NineSlice::fromFrame(std::string_view frameName) {
    return fromFrame(SpriteFrameCache::shared().frame(frameName));
}

NineSlice* NineSlice::fromFrame(std::string_view frameName, const Rect& centre) {
    NineSlice* slice = fromFrame(frameName);
    const Size size = slice->contentSize();
    // Turns the centre into borders: 20 to 40 in a width of 60 leaves 20 on both sides. A centre
    // that reaches past the frame gives a border of 0, not a negative one.
    slice->setInsets({centre.minX(), centre.minY(), std::max(0.f, size.width - centre.maxX()),
                      std::max(0.f, size.height - centre.maxY())});
    return slice;
}

NineSlice::NineSlice() {
    setAnchor(kAnchorCenter);
    setCascadeOpacity(true);
}

void NineSlice::setFrame(SpriteFrame& frame) {
    // Only the first frame sets the size, replacing one set earlier. Later frames stretch to the
    // size the node has.
    if (!m_frame)
        setContentSize(frame.size);
    m_frame = &frame;
}

bool NineSlice::setFrameIfPresent(SpriteFrame* frame) {
    if (!frame)
        return false;
    setFrame(*frame);
    return true;
}

void NineSlice::setFrame(std::string_view frameName) {
    setFrame(SpriteFrameCache::shared().frame(frameName));
}

void NineSlice::draw(const DrawContext& context) {
    if (m_frame)
        drawSliced(context, *m_frame, m_insets, contentSize());
}

} // namespace engine
