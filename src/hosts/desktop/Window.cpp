/*
 * Opens the game's SDL window with its OpenGL ES context, and converts between window places,
 * surface pixels and the world. Construction chooses a video driver, starts SDL, then makes the
 * window, the context and the icon, and gives the director its frame size and viewport. The
 * viewport is worked out from the surface size, so fitViewport() has to run again when that
 * changes.
 */
#include "hosts/desktop/Window.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/OffscreenSurface.h"
#include "engine/scene/Director.h"
#include "hosts/desktop/Letterbox.h"
#include "hosts/desktop/StartError.h"

#include <SDL.h>
#include <fmt/format.h>

#include <climits>
#include <cstdlib>

namespace desktop {

namespace {

// Waiting for a monitor slower than this would slow the game down.
constexpr int kSlowestRefreshToWaitFor = 59;

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Left to itself, SDL ends up with a driver that shows nothing, and the game would run unseen.
void chooseVideoDriver() {
    // A driver named in the environment wins: the override priority below would otherwise replace
    // it.
    if (isSet("SDL_VIDEODRIVER"))
        return;
    const bool x11 = isSet("DISPLAY");
    const bool wayland = isSet("WAYLAND_DISPLAY");
    if (!x11 && !wayland)
        throw StartError("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    // SDL tries the list from left to right, so with both displays present X11 comes first and
    // Wayland is the fallback.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER,
                            !wayland ? "x11"
                            : x11    ? "x11,wayland"
                                     : "wayland",
                            SDL_HINT_OVERRIDE);
}

SDL_Window* createWindow(engine::PixelSize size, bool fullscreen) {
    // SDL picks the window's pixel format when it creates the window, so the attributes have to be
    // set before.
    engine::requestGlAttributes();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    return SDL_CreateWindow("Brenova", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
}

constexpr const char* kIconFile = "icon.png";

// The game runs as well without its icon, so a damaged install only costs it that, with a word in the log.
void setIcon(SDL_Window* window) {
    auto icon = engine::Image::decode(engine::files::read(kIconFile).value_or(""));
    if (!icon) {
        engine::log::warning("{}: the window has no icon, for the file is missing or damaged", kIconFile);
        return;
    }
    constexpr int kBytesPerPixel = sizeof(engine::Color);
    // The surface borrows the icon's pixels, so `icon` has to outlive it. SDL keeps its own copy
    // for the window, and the surface can then be freed.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon->data(), icon->width(), icon->height(), kBytesPerPixel * CHAR_BIT,
                                           icon->width() * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

} // namespace

Window::Video::Video() {
    // Before SDL_InitSubSystem(), which reads the hint when it picks the driver.
    chooseVideoDriver();
    // Otherwise a finger would arrive twice, as a touch and as a mouse click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw StartError(fmt::format("cannot open the display: {}", SDL_GetError()));
}

// Runs after the context and the window are gone: Window declares m_video first, and members are
// destroyed in reverse order.
Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(engine::PixelSize frame, bool fullscreen)
    : m_window(createWindow(frame, fullscreen), SDL_DestroyWindow),
      m_context(m_window ? SDL_GL_CreateContext(m_window.get()) : nullptr, SDL_GL_DeleteContext), m_frame(frame) {
    // A failed window leaves the context null too, so one check covers both.
    if (!m_context)
        throw StartError(fmt::format("cannot open a window with OpenGL ES 2: {}", SDL_GetError()));
    setIcon(m_window.get());
    engine::Director::shared().setFrameSize(frame);
    fitViewport();
}

void Window::fitViewport() {
    engine::Director::shared().setViewport(letterbox(m_frame, surfaceSize()));

    SDL_DisplayMode monitor{};
    // Asked each time, since the window may have moved to another monitor. If the query fails, the
    // rate stays 0 and swapping does not wait.
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_window.get()), &monitor);
    SDL_GL_SetSwapInterval(monitor.refresh_rate >= kSlowestRefreshToWaitFor ? 1 : 0);
}

void Window::present() {
    SDL_GL_SwapWindow(m_window.get());
}

engine::Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window.get(), &width, &height);
    return {float(width), float(height)};
}

// Scales window units to pixels, then flips y to count from the bottom. With a window 600 high on
// a surface 1200 high, density is 2, and place (100, 50) becomes pixel (200, 1100).
engine::Point Window::toWorld(engine::Point place) const {
    const engine::PixelSize surface = surfaceSize();
    const float density = float(surface.height) / size().height;
    return engine::Director::shared().toWorld({place.x * density, float(surface.height) - place.y * density});
}

// toWorld() only scales and moves, so two points say how to undo it.
engine::Point Window::toPlace(engine::Point world) const {
    const engine::Size window = size();
    // The corner is the world point at the window's top left. The span's sign carries the flip of
    // y, so the division undoes it: with corner (0, 600), span (800, -600) and a 400 by 300
    // window, world (200, 450) gives place (100, 75).
    const engine::Point corner = toWorld({});
    const engine::Point span = toWorld({window.width, window.height}) - corner;
    return {(world.x - corner.x) / span.x * window.width, (world.y - corner.y) / span.y * window.height};
}

engine::PixelSize Window::surfaceSize() const {
    engine::PixelSize surface;
    SDL_GL_GetDrawableSize(m_window.get(), &surface.width, &surface.height);
    return surface;
}

} // namespace desktop
