// Nodes that fill the window: the root of a screen, a layer that can take touches and the back key, and one that is
// filled with a colour. Each starts with the window's size, anchored at its centre but placed by its corner.
#pragma once

#include "engine/input/BackKey.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    Scene();
};

// A layer listens only while it runs. It claims no touch unless onTouchBegan is overridden, and swallows those it
// claims.
class Layer : public Node, public TouchDelegate, public BackKeyDelegate {
public:
    Layer();

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchPriority(int priority);
    int touchPriority() const { return m_touchPriority; }

    void setBackKeyEnabled(bool enabled);

    bool onTouchBegan(Touch&) override { return false; }
    void onBackKey() override {}

    void onEnter() override;
    void onExit() override;

protected:
    virtual void registerWithTouchDispatcher();

private:
    int m_touchPriority = 0;
    bool m_touchEnabled = false;
    bool m_backKeyEnabled = false;
};

class ColorLayer : public Layer {
public:
    // The colour's alpha becomes the opacity.
    explicit ColorLayer(Color color = kTransparent);
    ColorLayer(Color color, Size size);

protected:
    void draw(const DrawContext& context) override;
};

} // namespace engine
