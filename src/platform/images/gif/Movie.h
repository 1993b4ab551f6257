// A looping animation as a function of time, in milliseconds. It draws only when its bitmap is asked for and the
// frame has changed; a subclass knows the file format.
#pragma once

#include "platform/images/gif/Bitmap.h"

#include <optional>

class Movie {
public:
    virtual ~Movie() = default;

    unsigned duration() const { return info().duration; }
    int width() const { return info().width; }
    int height() const { return info().height; }
    bool isOpaque() const { return info().opaque; }

    // A time past the duration wraps around. Both tell whether the frame changed.
    bool setTime(unsigned time);
    bool appendTime(unsigned elapsed) { return setTime(m_time.value_or(0) + elapsed); }

    // The picture at the current time; null when it cannot be drawn.
    const Bitmap* bitmap();

protected:
    struct Info {
        unsigned duration = 0;
        int width = 0;
        int height = 0;
        bool opaque = false;
    };

    virtual Info onGetInfo() const = 0;
    virtual bool onSetTime(unsigned time) = 0;
    virtual bool onGetBitmap(Bitmap& bitmap) = 0;

    Bitmap m_bitmap;

private:
    const Info& info() const;

    mutable std::optional<Info> m_info;
    std::optional<unsigned> m_time;
    bool m_needsDrawing = true;
};
