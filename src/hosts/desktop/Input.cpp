/*
 * Drains SDL's queue and sorts the events by type: pointers go to the touch dispatcher, keys and
 * text to TextInput or the back key, and window changes to the window or the Director. Pointer
 * places arrive in window coordinates and are turned into world coordinates on the way. In the
 * other direction, TextInput tells this object where the focused box is, through a listener that
 * lasts from constructor to destructor.
 */
#include "hosts/desktop/Input.h"

#include "engine/controls/TextInput.h"
#include "engine/input/BackKey.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "hosts/desktop/Window.h"

#include <SDL.h>

#include <algorithm>

namespace desktop {

namespace {

using engine::Director;
using engine::Point;
using engine::TextInput;

// Ids from a touch screen are passed on as SDL gives them, so the mouse needs one that stands
// apart from them.
constexpr std::int64_t kMouseFinger = -1;

void onKey(const SDL_KeyboardEvent& event) {
    TextInput& text = TextInput::shared();
    switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        // A held key repeats. Without this check, one long press could dismiss the edit box and
        // then go on to press back as well. Backspace does repeat, so holding it deletes on.
        if (event.repeat)
            return;
        return text.isActive() ? text.dismiss() : engine::BackKeyDispatcher::shared().press();
    case SDLK_BACKSPACE: return text.deleteBackward();
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return text.submit();
    default: return;
    }
}

} // namespace

Input::Input(Window& window) : m_window(window) {
    // SDL may begin with text input switched on; here it stays off until a box takes the focus.
    SDL_StopTextInput();
    TextInput::shared().setFocusListener([this](std::optional<engine::Rect> area) { onTextFocus(area); });
}

Input::~Input() {
    // The listener holds `this`, so it must be gone before the object is.
    TextInput::shared().setFocusListener({});
}

void Input::poll() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
}

void Input::handle(const SDL_Event& event) {
    const auto onButton = [&](Phase phase) {
        if (event.button.button == SDL_BUTTON_LEFT)
            onFinger(kMouseFinger, phase, {float(event.button.x), float(event.button.y)});
    };
    const auto onTouch = [&](Phase phase) {
        // SDL gives touch places as fractions of the window: 0.5 across a window 1280 wide is 640.
        const engine::Size size = m_window.size();
        onFinger(event.tfinger.fingerId, phase, {event.tfinger.x * size.width, event.tfinger.y * size.height});
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: return onButton(Phase::Down);
    case SDL_MOUSEMOTION: return onFinger(kMouseFinger, Phase::Moved, {float(event.motion.x), float(event.motion.y)});
    case SDL_MOUSEBUTTONUP: return onButton(Phase::Up);
    case SDL_FINGERDOWN: return onTouch(Phase::Down);
    case SDL_FINGERMOTION: return onTouch(Phase::Moved);
    case SDL_FINGERUP: return onTouch(Phase::Up);
    case SDL_KEYDOWN: return onKey(event.key);
    case SDL_TEXTINPUT: return TextInput::shared().insert(event.text.text);
    case SDL_TEXTEDITING: return TextInput::shared().compose(event.edit.text);
    case SDL_WINDOWEVENT: return onWindow(event.window);
    case SDL_QUIT: return Director::shared().end();
    default: return;
    }
}

// As on a phone, no touch lies outside the picture: none begins on the bars, and a drag stops at the edge.
void Input::onFinger(std::int64_t finger, Phase phase, Point place) const {
    // In a world 1136 wide, a press at x = -10 is clamped to 0, differs from the exact place and
    // is dropped, while a move there arrives as x = 0. The release is passed on wherever it
    // happens, so that a drag which ends on the bars still ends.
    const engine::Size world = Director::shared().winSize();
    const Point exact = m_window.toWorld(place);
    const Point inside{std::clamp(exact.x, 0.0f, world.width), std::clamp(exact.y, 0.0f, world.height)};

    engine::TouchDispatcher& touches = engine::TouchDispatcher::shared();
    if (phase == Phase::Moved)
        touches.fingerMoved(finger, inside);
    else if (phase == Phase::Up)
        touches.fingerUp(finger, inside);
    else if (inside == exact)
        touches.fingerDown(finger, inside);
}

void Input::onWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: return m_window.fitViewport();
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return Director::shared().enterBackground();
    // A visible window can be maximised too, so enterForeground may come without an
    // enterBackground before it.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return Director::shared().enterForeground();
    default: return;
    }
}

void Input::onTextFocus(std::optional<engine::Rect> area) const {
    if (!area) {
        SDL_StopTextInput();
        return;
    }
    // World y points up and window y down, so the box's top left is at its greatest y. Subtracting
    // two converted points leaves a width and height free of the window's offset.
    const Point topLeft = m_window.toPlace({area->minX(), area->maxY()});
    const Point extent = m_window.toPlace({area->maxX(), area->minY()}) - topLeft;
    const SDL_Rect box{int(topLeft.x), int(topLeft.y), int(extent.x), int(extent.y)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&box);
}

} // namespace desktop
