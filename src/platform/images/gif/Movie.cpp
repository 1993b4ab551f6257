/*
 * Keeps the current time within the loop and remembers, until a bitmap is asked for, that a frame
 * still has to be drawn.
 */
#include "platform/images/gif/Movie.h"

bool Movie::setTime(unsigned time) {
    // With a duration of 150, time 150 stays and 151 becomes 1.
    if (const unsigned length = duration(); time > length)
        time = length > 0 ? time % length : 0;
    if (m_time == time)
        return false;

    m_time = time;
    const bool changed = onSetTime(time);
    m_needsDrawing |= changed;
    return changed;
}

const Bitmap* Movie::bitmap() {
    if (!m_time)
        setTime(0);
    if (m_needsDrawing && !onGetBitmap(m_bitmap))
        return nullptr;
    m_needsDrawing = false;
    return &m_bitmap;
}

const Movie::Info& Movie::info() const {
    if (!m_info)
        m_info = onGetInfo();
    return *m_info;
}
