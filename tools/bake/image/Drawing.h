// SVG content that stands alone, and how it becomes pixels. Whatever cannot be drawn throws a fault at the drawing's
// origin. Any thread may render.
#pragma once

#include "bake/core/Cache.h"
#include "bake/core/Fault.h"
#include "bake/image/Image.h"

#include <memory>
#include <mutex>

namespace bake {

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// A part of a drawing, in its own units, and the pixels that it is fitted into.
struct Canvas {
    Box view;
    int width = 0;
    int height = 0;
};

// The visible pixels of a drawing, and where they begin: on its canvas or, without one, from its origin.
struct Cutout {
    Image image;
    int left = 0;
    int top = 0;
};

class Drawing {
public:
    // Without a canvas, all of the content is drawn, wherever it lies.
    Drawing(Location origin, std::string content, std::optional<Canvas> canvas = std::nullopt);

    const Location& origin() const { return m_origin; }
    const std::optional<Canvas>& canvas() const { return m_canvas; }

    // Equal for drawings that give equal pixels.
    const std::string& key() const { return m_key; }

    // The whole canvas, which the drawing must have.
    Image render() const;

    // Rendered once, however many threads ask.
    const Cutout& cutout(const Cache& cache) const;

private:
    Cutout renderCutout() const;

    Location m_origin;
    std::string m_content;
    std::optional<Canvas> m_canvas;
    std::string m_key;
    mutable std::mutex m_mutex;
    mutable std::optional<Cutout> m_cutout;
};

using SharedDrawing = std::shared_ptr<const Drawing>;

// The bounds of what SVG content paints, filters aside.
Box measure(const std::string& content);

} // namespace bake
