// Mix-ins that put a badge on the corner of a node: a red dot, a red dot with a text, or a count. The badge is made
// when it is first needed.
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
    void showRedDot();
    void hideRedDot() { lazyLoad().setVisible(false); }
    bool isRedDotShown() const { return m_redDot && m_redDot->isVisible(); }

private:
    engine::Sprite& lazyLoad();

    engine::Ref<engine::Sprite> m_redDot;
};

class RedDotTipable : public INodeContainer {
public:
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

    virtual Shape shape() const;

private:
    engine::Ref<engine::NineSlice> m_tipBackground;
    engine::BitmapLabel* m_tipLabel = nullptr;
};

class Countable : public RedDotTipable {
public:
    void showCount(int count) { showRedDotTip(count); }
    void hideCount() { hideRedDotTip(); }

protected:
    Shape shape() const override;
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
