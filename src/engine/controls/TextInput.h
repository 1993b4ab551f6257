// The door between the host's keyboard and whichever edit box has the focus. The host listens for focus changes, to
// start and stop its text input, and hands over what is typed. Without a focused box, input is ignored.
#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <optional>
#include <string_view>

namespace engine {

class EditBox;

class TextInput {
public:
    // Gets the focused box's rectangle in world points, where an input method puts its window; nothing at the end.
    using FocusListener = std::function<void(std::optional<Rect> area)>;

    static TextInput& shared();

    void setFocusListener(FocusListener listener) { m_listener = std::move(listener); }
    bool isActive() const { return m_focused != nullptr; }

    // Finished text, in UTF-8.
    void insert(std::string_view text);
    // What an input method is still working on. It is shown, but is not yet part of the text.
    void compose(std::string_view text);
    void deleteBackward();
    // The return key.
    void submit();
    // Ends the input without a return.
    void dismiss();

private:
    friend class EditBox;

    void setFocus(EditBox* box);
    void dismissIfOffScene();

    EditBox* m_focused = nullptr;
    FocusListener m_listener;
};

} // namespace engine
