// The flower valley's bar: the share of the flowers caught so far, and a mark at the share that passes.
#pragma once

#include "engine/layout/LayoutBinder.h"
#include "engine/scene/Layer.h"
#include "ui/widgets/ProgressBarBase.h"

namespace UI {

inline constexpr const char* kFlowerValleySheet = "img/FlowerValley.plist";

class FlowerValleyProgressBar : public ProgressBarBase {
protected:
    void initSprites() override;
    engine::Rect progressRect() const override { return {{3, 0}, {565, 35}}; }
};

class FlowerValleyUILayer : public engine::Layer, public engine::LayoutBindable {
public:
    // Both in per cent.
    void setAim(int aim);
    void setProgress(int progress) { m_progressBar->setProgress(progress); }

    void bind(engine::LayoutBinder& layout) override;

private:
    FlowerValleyProgressBar* m_progressBar = nullptr;
    engine::Sprite* m_thumb = nullptr;
    engine::Sprite* m_passLabel = nullptr;
    engine::Sprite* m_perfectLabel = nullptr;
};

} // namespace UI
