// The four treasure chests of a stage map. The screen that holds one sets its status. While a chest shakes or opens,
// the sprite hides and an armature stands in for it in its parent; without a parent nothing plays.
#pragma once

#include "engine/armature/ArmatureAnimation.h"
#include "ui/touch/Touchable.h"
#include "ui/widgets/MultiStatusSprite.h"

#include <string>

namespace UI {

enum class _chest_status { Closed = 1, CanOpen = 2, Opened = 3, Opening = 4 };

class ChestSpriteBase : public TouchableNode<MultiStatusSprite<_chest_status>, Buttonable> {
public:
    void setStatus(_chest_status status) override;

    void setCanOpen(bool canOpen) { m_canOpen = canOpen; }
    bool canOpen() const { return m_canOpen; }

    // Chests of one stage in one parent share an armature.
    void setStage(int stage) { m_stage = stage; }
    int getChestArmatureTag() const;

    Korvlib::Event<bool> chestOpenedEvent;

protected:
    explicit ChestSpriteBase(int kind);

private:
    void initStatusFrame() override;
    std::string getArmatureName() const;
    engine::Armature* getArmature();
    void removeArmature();
    void play(std::string_view movement);
    void moveEventCallback(engine::MovementEvent event, const std::string& movement);

    int m_kind;
    int m_stage = 0;
    bool m_canOpen = false;
};

template <int Kind>
class ChestSprite : public ChestSpriteBase {
public:
    ChestSprite() : ChestSpriteBase(Kind) {}
};

using Chest1Sprite = ChestSprite<1>;
using Chest2Sprite = ChestSprite<2>;
using Chest3Sprite = ChestSprite<3>;
using Chest4Sprite = ChestSprite<4>;

} // namespace UI
