// A window onto a larger node, the container, which a finger drags and flings. The view's own content size is the
// window; what scrolls is added to container(). The offset is the container's position: (0, 0) shows its lower-left
// corner, and minOffset() its upper-right one. An offset that code sets is not held within those limits.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    // After every change of the offset, except those made by actions that the container runs itself.
    virtual void scrollViewDidScroll(ScrollView&) {}

protected:
    ~ScrollViewDelegate() = default;
};

enum class ScrollDirection { Horizontal, Vertical, Both };

class ScrollView : public Layer {
public:
    // Without a container, the view makes an empty one of its own size.
    explicit ScrollView(Size viewSize = {}, Node* container = nullptr);

    Size viewSize() const { return contentSize(); }
    Node& container() const { return *m_container; }

    // The delegate is not owned, and may be null.
    void setDelegate(ScrollViewDelegate* delegate) { m_delegate = delegate; }
    virtual void setDirection(ScrollDirection direction) { m_direction = direction; }
    ScrollDirection direction() const { return m_direction; }
    void setBounces(bool bounces) { m_bounces = bounces; }
    void setClipping(bool clipping) { m_clipping = clipping; }
    bool isClipping() const { return m_clipping; }

    Point contentOffset() const { return m_container->position(); }
    virtual void setContentOffset(Point offset);
    void animateContentOffset(Point offset, float seconds);

    // The view's size less the container's.
    Point minOffset() const;

    // Ends a fling or an animation where it is.
    void stopScrolling();

    // Touched: a finger is down on the view. Dragging: it has also moved further than a tap does.
    bool isTouched() const { return m_touch != nullptr; }
    bool isDragging() const { return m_dragging; }

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;
    void onExit() override;

protected:
    virtual void didScroll();

    // A finger has lifted without dragging, at this point of the container.
    virtual void didTap(Point) {}

    // Whether a container that is shorter than the view rests at its top rather than its bottom.
    virtual bool restsAtTop() const { return true; }

    // Lets the container run out and spring back within its limits.
    void startGlide();

    void drawWithChildren(const DrawContext& own, const DrawContext& forChildren) override;

private:
    struct Animation {
        Point from;
        Point to;
        float seconds = 0;
        float elapsed = 0;
    };

    void moveTo(Point offset);
    Point withinLimits(Point offset) const;
    Point alongDirection(Point vector) const;
    void release();

    void measureSpeed(float seconds);
    void glide(float seconds);
    void animate(float seconds);

    Ref<Node> m_container;
    ScrollViewDelegate* m_delegate = nullptr;
    ScrollDirection m_direction = ScrollDirection::Both;
    bool m_bounces = true;
    bool m_clipping = true;

    Ref<Touch> m_touch;
    bool m_dragging = false;
    Point m_draggedThisFrame;
    Point m_velocity;
    Animation m_animation;
};

} // namespace engine
