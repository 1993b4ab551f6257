// Mix-ins that put a badge on the corner of a node: a red dot, a red dot with a text, or a count. The badge is made
// with the node, which throws MissingAsset without its picture or font, and shown when it is first needed.
#pragma once

#include "engine/controls/Button.h"
#include "engine/controls/Menu.h"
#include "engine/controls/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"

#include <string>

namespace UI {

class INodeContainer {
public:
    virtual ~INodeContainer() = default;

    // The node that carries the badge.
    virtual engine::Node* getNode() = 0;
};

class RedDotable : public INodeContainer {
public:
    RedDotable();

    void showRedDot();
    void hideRedDot() { attach().setVisible(false); }
    bool isRedDotShown() const { return m_redDot->parent() && m_redDot->isVisible(); }

private:
    engine::Sprite& attach();

    engine::Ref<engine::Sprite> m_redDot;
};

class RedDotTipable : public INodeContainer {
public:
    RedDotTipable();

    void showRedDotTip(const std::string& text);
    void showRedDotTip(int number) { showRedDotTip(std::to_string(number)); }
    void hideRedDotTip();

protected:
    struct Shape {
        const char* frame;
        engine::Rect stretchedPart;
        engine::Point anchor;
        engine::Point corner; // Of the node, from (0, 0) to (1, 1).
        float padding;
        float height;
        float labelDrop;
    };

    explicit RedDotTipable(const Shape& shape);

private:
    Shape m_shape;
    engine::Ref<engine::NineSlice> m_tipBackground;
    engine::Ref<engine::BitmapLabel> m_tipLabel;
};

class Countable : public RedDotTipable {
public:
    Countable();

    void showCount(int count) { showRedDotTip(count); }
    void hideCount() { hideRedDotTip(); }
};

class RedDotButton : public engine::Button, public RedDotable {
public:
    engine::Node* getNode() override { return this; }
};

class TabItem : public engine::ImageMenuItem, public RedDotable {
public:
    engine::Node* getNode() override { return this; }
};

} // namespace UI
