/*
 * Starts SDL video on its offscreen driver, then makes a hidden window and a GL ES 2.0 context on
 * it, and takes them down in reverse order.
 */
#include "engine/render/OffscreenSurface.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#ifdef __SANITIZE_ADDRESS__
// LeakSanitizer takes whatever Mesa's unloaded modules kept for leaks, so under it nothing is unloaded.
extern "C" [[gnu::visibility("default")]] int dlclose(void*) {
    return 0;
}
#endif

namespace engine {

void requestGlAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
}

OffscreenSurface::OffscreenSurface(PixelSize size) {
    // Override priority beats a driver set in the environment. SDL reads both hints as it starts
    // video, so they come first.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        // Set once video runs and before the window is made, since SDL uses them for both window
        // and context.
        requestGlAttributes();
        m_window = SDL_CreateWindow("", 0, 0, size.width, size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    }
    if (m_window)
        m_context = SDL_GL_CreateContext(m_window);
    // A failed earlier step leaves the context null too, so one check covers all three.
    if (!m_context)
        throw std::runtime_error(std::string("no off-screen GL: ") + SDL_GetError());
}

OffscreenSurface::~OffscreenSurface() {
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace engine
