/*
 * Holds at most one focused box and passes the host's input to it. Every change of focus goes
 * through setFocus(), which tells the old box, then the new one, then the listener.
 */
#include "engine/controls/TextInput.h"

#include "engine/controls/EditBox.h"
#include "engine/core/Singleton.h"
#include "engine/text/Utf8.h"

namespace engine {

TextInput& TextInput::shared() {
    return singleton<TextInput>();
}

void TextInput::insert(std::string_view text) {
    if (m_focused)
        m_focused->setText(std::string(m_focused->text()).append(text));
}

void TextInput::compose(std::string_view text) {
    if (m_focused)
        m_focused->setComposition(text);
}

// During a composition, this key and the next belong to the input method.
void TextInput::deleteBackward() {
    if (!m_focused || m_focused->m_isComposing || m_focused->text().empty())
        return;
    const std::string& text = m_focused->text();
    // Removes a whole character rather than a byte: "né" becomes "n", though its last letter takes
    // two bytes.
    m_focused->setText(utf8::prefix(text, utf8::length(text) - 1));
}

void TextInput::submit() {
    if (!m_focused || m_focused->m_isComposing)
        return;
    // dismiss() clears m_focused, so this reference keeps the box for the handler, which may even
    // remove it from the scene.
    const Ref<EditBox> box = m_focused;
    dismiss();
    if (const auto handler = box->m_returnHandler)
        handler(*box);
}

void TextInput::dismiss() {
    setFocus(nullptr);
}

void TextInput::setFocus(EditBox* box) {
    if (box == m_focused)
        return;
    // m_focused already names the new box when either box is told.
    if (EditBox* previous = std::exchange(m_focused, box))
        previous->onFocusChanged(false);
    if (box)
        box->onFocusChanged(true);
    if (m_listener)
        m_listener(box ? std::optional(box->worldBounds()) : std::nullopt);
}

void TextInput::dismissIfOffScene() {
    if (m_focused && !m_focused->isRunning())
        dismiss();
}

} // namespace engine
