// Sprites and armatures that announce a tap. The sprites' factories throw MissingAsset when their picture is missing;
// the armature's gives null when its armature is.
#pragma once

#include "engine/armature/Armature.h"
#include "engine/scene/Sprite.h"
#include "ui/touch/Touchable.h"

namespace UI {

// Swallows the touches it takes.
class ClickedSprite : public TouchableNode<engine::Sprite>, public engine::Tappable {
public:
    // Never null: throws MissingAsset without the picture.
    static ClickedSprite* create(std::string_view file);

    ClickedSprite() { setPassThrough(false); }

    Korvlib::Event<bool> clickedEvent;

protected:
    bool onClicked() override;
};

class ClickedFrameSprite : public ClickedSprite {
public:
    // Never null: throws MissingAsset when no installed sheet has the frame.
    static ClickedFrameSprite* create(std::string_view frameName);
};

// Lets the touches it takes pass on.
class ClickedArmature : public TouchableNode<engine::Armature, ArmatureTouchAble>,
                        public engine::Tappable,
                        public Korvlib::EventTarget {
public:
    static ClickedArmature* create(std::string_view name);

    bool canClick() const { return isEnabled(); }
    void setCanClick(bool canClick) { setEnable(canClick); }

    Korvlib::Event<bool> clickedEvent;

protected:
    bool onClicked() override;
};

} // namespace UI
