// A GL context with no window and no display behind it, for tests and tools. It is current for as long as it lives,
// and must outlive the singletons. Throws std::runtime_error when the machine has no GL.
#pragma once

#include "engine/render/Image.h"

struct SDL_Window;

namespace engine {

// Tells SDL what kind of GL context the renderer needs. Any host calls this before it makes its window.
void requestGlAttributes();

class OffscreenSurface {
public:
    explicit OffscreenSurface(PixelSize size);
    OffscreenSurface(const OffscreenSurface&) = delete;
    ~OffscreenSurface();

private:
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

} // namespace engine
