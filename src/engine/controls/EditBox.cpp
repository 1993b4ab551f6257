/*
 * Keeps the committed text in m_text and shows it through a label, with any unfinished composition
 * appended. Changes of text and of focus both end in setComposition(), which rebuilds the label
 * and restarts the caret. The label is not a child: draw() visits it itself, so that it can be
 * clipped to the padded field.
 */
#include "engine/controls/EditBox.h"

#include "engine/controls/TextInput.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Singleton.h"
#include "engine/render/Renderer.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int kBackgroundZ = -1;
constexpr float kPadding = 12;
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.5f;

} // namespace

EditBox::EditBox(Size size, NineSlice* background) : m_background(background), m_label(make<Label>()) {
    m_label->setFont({});
    m_label->setAnchor({0, 0.5f});
    addChild(background, kBackgroundZ);
    EditBox::setContentSize(size);
}

EditBox::~EditBox() {
    if (auto* input = existingSingleton<TextInput>(); input && m_hasFocus)
        input->dismiss();
}

void EditBox::setText(std::string_view text) {
    std::u32string characters = utf8::decode(text);
    // Control characters such as line breaks go before the cut, so they do not count towards the
    // limit. Cutting decoded characters cannot split a UTF-8 sequence.
    std::erase_if(characters, [](char32_t character) { return character < U' '; });
    m_text = utf8::encode(characters.substr(0, m_maxLength));
    setComposition({});
}

void EditBox::setMaxLength(std::size_t length) {
    m_maxLength = length;
    // A lower limit shortens the present text at once; raising it later does not bring back what
    // was cut.
    setText(m_text);
}

void EditBox::focus() {
    TextInput::shared().setFocus(this);
}

void EditBox::setContentSize(Size size) {
    Node::setContentSize(size);
    if (m_background) {
        m_background->setContentSize(size);
        m_background->setPosition(size.center());
    }
}

bool EditBox::onTouchBegan(Touch& touch) {
    if (isHit(*this, touch.location()))
        return true;
    // A touch elsewhere ends the input but is not claimed.
    if (m_hasFocus)
        TextInput::shared().dismiss();
    return false;
}

void EditBox::onTouchEnded(Touch& touch) {
    if (isHit(*this, touch.location()))
        focus();
}

void EditBox::onEnter() {
    Control::onEnter();
    restartCaret();
}

// A table that reloads takes its cells off the scene and puts them straight back, which must not interrupt the typing.
void EditBox::onExit() {
    Control::onExit();
    // The posted call captures nothing of the box, which may be destroyed before it runs.
    if (m_hasFocus)
        Scheduler::shared().post([] { TextInput::shared().dismissIfOffScene(); });
}

void EditBox::onFocusChanged(bool hasFocus) {
    m_hasFocus = hasFocus;
    if (hasFocus) {
        // Noted before the box is shown, so that losing the focus hides only a box that was
        // hidden.
        m_hidesAfterInput = !isVisible();
        setVisible(true);
    } else if (m_hidesAfterInput) {
        setVisible(false);
    }
    setComposition({});
}

void EditBox::setComposition(std::string_view text) {
    m_isComposing = !text.empty();
    m_label->setString(std::string(m_text).append(text));
    restartCaret();
}

// Begins a full blink with the caret shown, so it stays visible while text keeps changing.
void EditBox::restartCaret() {
    unschedule(&EditBox::blink);
    m_caretShown = m_hasFocus;
    if (m_hasFocus)
        schedule(&EditBox::blink, kBlinkSeconds);
}

void EditBox::draw(const DrawContext& context) {
    const Size size = contentSize();
    const Rect field{{kPadding, 0}, {size.width - 2 * kPadding, size.height}};
    const float textWidth = m_label->contentSize().width;
    // In a box 200 wide the field runs from 12 to 188. A focused text of 200 overflows by 24,
    // starts at -12 and so ends at 188. Without the focus the beginning is shown instead.
    const float overflow = m_hasFocus ? std::max(0.f, textWidth - field.size.width) : 0;
    m_label->setPosition({field.minX() - overflow, size.height / 2});

    Renderer& renderer = Renderer::shared();
    renderer.pushClip(context.transform.apply(field));
    m_label->visit(context);
    renderer.popClip();

    // Drawn after the clip is lifted, because behind an overflowing text the caret stands just
    // past the field's right edge.
    if (m_caretShown) {
        const float height = m_label->fontSize();
        const Rect caret{m_label->position() + Point{textWidth, -height / 2}, {kCaretWidth, height}};
        renderer.fillRect({context.transform, context.color * m_label->color()}, caret);
    }
}

} // namespace engine
