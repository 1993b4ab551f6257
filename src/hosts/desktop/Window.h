// The game's window, whose GL context is current for as long as it lives. It shows a frame of a fixed size, scaled to
// whatever size the window is given, and converts between the window and the world.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

#include <memory>

struct SDL_Window;

namespace desktop {

class Window {
public:
    // Throws StartError when there is no display, or no OpenGL ES 2 on it. Without its icon file it warns, and goes on.
    Window(engine::PixelSize frame, bool fullscreen);

    // Gives the director the part of the window that the frame now covers.
    void fitViewport();

    void present();

    // A place in the window is counted from its top left, in the units of its size, which need not be pixels.
    engine::Size size() const;
    engine::Point toWorld(engine::Point place) const;
    engine::Point toPlace(engine::Point world) const;

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    engine::PixelSize surfaceSize() const;

    Video m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
    engine::PixelSize m_frame;
};

} // namespace desktop
