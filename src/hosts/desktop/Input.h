// Turns the window's events into the engine's. The mouse's left button is one finger and a touch screen has several;
// Escape is the back key; typing goes to the edit box that has the focus; a minimised window is the background.
#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <optional>

union SDL_Event;
struct SDL_WindowEvent;

namespace desktop {

class Window;

class Input {
public:
    explicit Input(Window& window);
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    ~Input();

    // Hands on every event that is waiting.
    void poll();

private:
    enum class Phase { Down, Moved, Up };

    void handle(const SDL_Event& event);
    void onFinger(std::int64_t finger, Phase phase, engine::Point place) const;
    void onWindow(const SDL_WindowEvent& event);
    void onTextFocus(std::optional<engine::Rect> area) const;

    Window& m_window;
};

} // namespace desktop
