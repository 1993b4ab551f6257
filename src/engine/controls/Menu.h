// A menu is a layer that takes the touches for its children, the items: a finger may slide from one to another, and the
// one on which it lifts is activated. Being selected is apart from being pressed, so a tab stays as its handler left
// it.
#pragma once

#include "engine/controls/ControlEvent.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Layer.h"

#include <string_view>

namespace engine {

class MenuItem : public Node, public Tappable {
public:
    MenuItem();

    // The handler gets TouchUpInside.
    void setHandler(ControlHandler handler) { m_handler = std::move(handler); }
    void activate();

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    void setSelected(bool selected) { m_selected = selected; }
    bool isSelected() const { return m_selected; }
    bool isPressed() const { return m_pressed; }

private:
    friend class Menu;

    ControlHandler m_handler;
    bool m_enabled = true;
    bool m_selected = false;
    bool m_pressed = false;
};

// Shows its selected picture while it is selected or pressed. A picture that it was not given is the normal one.
class ImageMenuItem : public MenuItem {
public:
    // The normal picture gives the item its size.
    void setNormalImage(SpriteFrame* frame);
    void setSelectedImage(SpriteFrame* frame) { m_selectedImage = frame; }
    void setDisabledImage(SpriteFrame* frame) { m_disabledImage = frame; }

    SpriteFrame* shownImage() const;

protected:
    void draw(const DrawContext& context) override;

private:
    Ref<SpriteFrame> m_normalImage;
    Ref<SpriteFrame> m_selectedImage;
    Ref<SpriteFrame> m_disabledImage;
};

// White outlined text, larger while it is pressed. The text is also the node's name.
class TextMenuItem : public MenuItem {
public:
    TextMenuItem(std::string_view text, ControlHandler handler);

protected:
    void drawWithChildren(const DrawContext& own, const DrawContext& forChildren) override;
};

class Menu : public Layer {
public:
    // Ahead of what lies on the same screen, behind the masks of pop-ups.
    static constexpr int kTouchPriority = -2;
    static constexpr float kDefaultPadding = 5;

    Menu();

    // Stacks the items, the first on top, in a column centred on the menu's position.
    void alignVertically(float padding = kDefaultPadding);

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;
    void onExit() override;

private:
    MenuItem* itemAt(Point world) const;
    void press(MenuItem* item);

    Ref<MenuItem> m_pressedItem;
};

} // namespace engine
