// One line of text that the player types, over a nine-slice background. A tap gives it the focus, and so does focus();
// a hidden box shows itself for as long as it has the focus. The return key, a touch elsewhere, or leaving the scene
// ends it. The caret stays at the end, and a text that is too long for the box moves left.
#pragma once

#include "engine/controls/Control.h"
#include "engine/controls/NineSlice.h"
#include "engine/text/Label.h"

#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace engine {

class EditBox : public Control {
public:
    // The background may be null.
    EditBox(Size size, NineSlice* background);
    ~EditBox() override;

    void setText(std::string_view text);
    const std::string& text() const { return m_text; }

    // In characters.
    void setMaxLength(std::size_t length);
    void setFontSize(float size) { m_label->setFontSize(size); }
    void setFontColor(Color color) { m_label->setColor(color); }

    // Called after the return key has ended the input.
    void setReturnHandler(std::function<void(EditBox&)> handler) { m_returnHandler = std::move(handler); }

    void focus();
    bool hasFocus() const { return m_hasFocus; }

    void setContentSize(Size size) override;
    bool onTouchBegan(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onEnter() override;
    void onExit() override;

protected:
    void draw(const DrawContext& context) override;

private:
    friend class TextInput;

    void onFocusChanged(bool hasFocus);
    void setComposition(std::string_view text);
    void restartCaret();
    void blink() { m_caretShown = !m_caretShown; }

    Ref<NineSlice> m_background;
    Ref<Label> m_label;
    std::string m_text;
    bool m_isComposing = false;
    std::size_t m_maxLength = std::numeric_limits<std::size_t>::max();
    std::function<void(EditBox&)> m_returnHandler;
    bool m_hasFocus = false;
    bool m_hidesAfterInput = false;
    bool m_caretShown = false;
};

} // namespace engine
