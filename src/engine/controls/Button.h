// A button: a background for each state, any children as its face, and handlers by event. It has the size of its normal
// background until it is given one; the backgrounds then stretch as nine slices. While pressed it is drawn a little
// smaller, which changes neither its scale nor its touch area. A state without a background shows the normal one,
// darker when highlighted and grey when disabled.
#pragma once

#include "engine/controls/Control.h"
#include "engine/controls/ControlEvent.h"
#include "engine/controls/NineSlice.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

enum class ControlState { Normal, Highlighted, Disabled, Selected };

class Button : public Control, public Tappable {
public:
    static constexpr float kDefaultPressScale = 0.94f;

    // A null frame changes nothing; a frame named that no installed sheet has throws MissingAsset.
    void setBackground(ControlState state, SpriteFrame* frame);
    void setBackground(ControlState state, std::string_view frameName);
    SpriteFrame* background(ControlState state) const { return m_backgrounds[static_cast<std::size_t>(state)]; }
    void setInsets(Insets insets) { m_insets = insets; }
    void setPressScale(float scale) { m_pressScale = scale; }
    void setContentSize(Size size) override;

    // `events` is one event, or several joined with |. See makeHandler() for the forms that `method` may have.
    void addHandler(ControlEvent events, ControlHandler handler);
    template <class Target, class Method>
    void addHandler(ControlEvent events, Target* target, Method method) {
        addHandler(events, makeHandler(target, method));
    }

    // A disabled button lets touches pass.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    void setSelected(bool selected) { m_selected = selected; }
    bool isSelected() const { return m_selected; }
    ControlState state() const;

    // Forgets the finger that went down on it, so that its lifting sends nothing.
    void cancelPush();

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;
    void onExit() override;

protected:
    void draw(const DrawContext& context) override;
    void drawWithChildren(const DrawContext& own, const DrawContext& forChildren) override;

private:
    struct Listener {
        ControlEvent events;
        ControlHandler handler;
    };

    void setHighlighted(bool highlighted);
    void animatePress(float seconds);
    void send(ControlEvent event);
    Color standInTint() const;

    std::array<Ref<SpriteFrame>, 4> m_backgrounds;
    std::optional<Insets> m_insets;
    std::vector<Listener> m_listeners;
    float m_pressScale = kDefaultPressScale;
    float m_pressDepth = 0;
    bool m_hasOwnSize = false;
    bool m_enabled = true;
    bool m_selected = false;
    bool m_pushed = false;      // A finger went down on it and has not lifted.
    bool m_highlighted = false; // That finger is still over it.
};

} // namespace engine
