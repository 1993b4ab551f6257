/*
 * Follows a finger over the items of a menu and activates the one it lifts from. press() moves a
 * single pressed mark between items and keeps the marked one in m_pressedItem. The items only read
 * their flags when they are drawn, so a change of state needs no further call.
 */
#include "engine/controls/Menu.h"

#include "engine/controls/Control.h"
#include "engine/render/Renderer.h"
#include "engine/text/Label.h"

namespace engine {

namespace {

constexpr float kItemFontSize = 32;
constexpr float kItemOutlineWidth = 2;
constexpr float kPressedTextScale = 1.15f;

} // namespace

MenuItem::MenuItem() {
    setAnchor(kAnchorCenter);
    setCascadeOpacity(true);
}

void MenuItem::activate() {
    keepUntilFrameEnd(this);
    // Calls a copy, so the handler may replace itself on this item while it runs.
    if (const ControlHandler handler = m_handler; handler && m_enabled)
        handler(this, ControlEvent::TouchUpInside);
}

void ImageMenuItem::setNormalImage(SpriteFrame* frame) {
    m_normalImage = frame;
    if (frame)
        setContentSize(frame->size);
}

SpriteFrame* ImageMenuItem::shownImage() const {
    if (!isEnabled() && m_disabledImage)
        return m_disabledImage;
    // A disabled item without a disabled picture also ends up here, and shows the selected one if
    // it is selected.
    return (isSelected() || isPressed()) && m_selectedImage ? m_selectedImage : m_normalImage;
}

void ImageMenuItem::draw(const DrawContext& context) {
    if (const SpriteFrame* frame = shownImage())
        Renderer::shared().drawFrame(context, *frame);
}

TextMenuItem::TextMenuItem(std::string_view text, ControlHandler handler) {
    setHandler(std::move(handler));
    setName(std::string(text));
    Label* label = Label::create(text, {}, kItemFontSize);
    label->setOutline(kBlack, kItemOutlineWidth);
    label->setPosition(label->contentSize().center());
    Node::setContentSize(label->contentSize());
    addChild(label);
}

void TextMenuItem::drawWithChildren(const DrawContext& own, const DrawContext& forChildren) {
    // Scales the label and not the item, whose size and touch area stay as they were.
    for (const auto& child : children())
        child->setScale(isPressed() ? kPressedTextScale : 1);
    MenuItem::drawWithChildren(own, forChildren);
}

Menu::Menu() {
    setCascadeOpacity(true);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
}

void Menu::alignVertically(float padding) {
    // Starts one padding short, since the loop adds one for each item. Two items of 40 with a
    // padding of 5 make 85, which puts their centres at 22.5 and -22.5.
    float height = -padding;
    for (const auto& item : children())
        height += item->boundingBox().size.height + padding;

    float top = height / 2;
    for (const auto& item : children()) {
        const float itemHeight = item->boundingBox().size.height;
        item->setPosition({0, top - itemHeight / 2});
        top -= itemHeight + padding;
    }
}

bool Menu::onTouchBegan(Touch& touch) {
    MenuItem* item = itemAt(touch.location());
    if (item)
        press(item);
    // A touch between the items is left to others.
    return item != nullptr;
}

void Menu::onTouchMoved(Touch& touch) {
    press(itemAt(touch.location()));
}

void Menu::onTouchEnded(Touch& touch) {
    // The mark is cleared before the handler runs. The item is looked up afresh, as the finger may
    // have slid since its last move.
    press(nullptr);
    if (MenuItem* item = itemAt(touch.location()))
        item->activate();
}

void Menu::onTouchCancelled(Touch&) {
    press(nullptr);
}

void Menu::onExit() {
    // Otherwise the item would stay marked, and referenced, after the menu has left.
    press(nullptr);
    Layer::onExit();
}

MenuItem* Menu::itemAt(Point world) const {
    // Runs from the last child to the first, so the later of two overlapping items gets the touch.
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item && item->isEnabled() && isHit(*item, world))
            return item;
    }
    return nullptr;
}

void Menu::press(MenuItem* item) {
    // Clearing comes first, so that pressing the same item again leaves it marked.
    if (m_pressedItem)
        m_pressedItem->m_pressed = false;
    m_pressedItem = item;
    if (item)
        item->m_pressed = true;
}

} // namespace engine
