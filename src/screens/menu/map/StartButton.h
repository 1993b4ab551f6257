// The sign beside a stage map's icon that starts or continues its stage, and can announce the buff that was picked. It
// is loaded from "StageMap/StartButton", and is hidden until an icon shows it. The pictures that it changes between are
// found when it loads, so that it does not load without them.
#pragma once

#include "engine/layout/LayoutBinder.h"
#include "engine/scene/Sprite.h"
#include "ui/touch/Touchable.h"

#include <functional>
#include <string_view>

namespace engine {
class BitmapLabel;
} // namespace engine

namespace UI {

class StartButton : public TouchableNode<engine::Sprite, Buttonable>,
                    public engine::LayoutBindable,
                    public engine::LayoutListener {
public:
    // The side of the icon on which it stands.
    void setLeft();
    void setRight();

    void setTextStart();
    void setTextContinue();
    void showBuff(std::string_view text);
    void hideBuff();

    // A light flares, and at its brightest the buff appears, or the caption changes to "continue".
    void onPickBuff(std::string_view text);
    void onPickContinueItem();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;

private:
    void doPreAnimation(std::function<void()> reveal);

    engine::Sprite* m_text = nullptr;
    engine::Sprite* m_buff = nullptr;
    engine::BitmapLabel* m_buffDesc = nullptr;

    struct Pictures {
        engine::Ref<engine::SpriteFrame> left, right, start, resume;
    } m_pictures;
};

} // namespace UI
