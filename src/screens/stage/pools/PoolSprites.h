// The pieces of a pool: its picture, the combo count that rises from it, and the ice that a boss lays over it.
#pragma once

#include "data/CustomerTypes.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "ui/touch/Touchable.h"

namespace Utils {
class IPoolDelegate;
}

namespace UI {

// The picture places itself against its edge of the screen, and asks for its body there. Null without a delegate;
// throws MissingAsset without its picture.
class PoolSprite : public engine::Sprite {
public:
    // Of the round's shapes: the men's pool and the women's.
    static constexpr std::string_view kManShapeName{"pool_man"};
    static constexpr std::string_view kWomanShapeName{"pool_woman"};
    // Their pictures, in the folder of the round's pictures.
    static constexpr std::string_view kManPictureName{"pool_man.png"};
    static constexpr std::string_view kWomanPictureName{"pool_woman.png"};

protected:
    bool init(Utils::IPoolDelegate* delegate, std::string_view path, _game_gender gender);
};

class ManPoolSprite : public PoolSprite {
public:
    static ManPoolSprite* create(Utils::IPoolDelegate* delegate, std::string_view path);
};

class WomanPoolSprite : public PoolSprite {
public:
    static WomanPoolSprite* create(Utils::IPoolDelegate* delegate, std::string_view path);
};

class ComboSprite : public engine::BitmapLabel {
public:
    // Of the stage's common resources.
    static constexpr std::string_view kDigitsPicture{"img/GameScene/combo_number.png"};
    static constexpr std::string_view kBannerPicture{"img/GameScene/combo.png"};

    static ComboSprite* create() { return engine::create<ComboSprite>(); }
    bool init();

    // Shows the count, floats off and removes itself.
    void doAction(int combo);
};

// Three taps break it. Its movements are the freezing, and then one for each tap.
class IceboundSprite : public TouchableNode<engine::Armature, ArmatureTouchAble> {
public:
    Korvlib::Event<bool> brokenEvent;

    static IceboundSprite* create();

    // A broken block is left to finish shattering.
    void removeSelf();

private:
    bool onClicked() override;
    void movementCallBack();

    int m_clicks = 0;
    bool m_broken = false;
};

} // namespace UI
