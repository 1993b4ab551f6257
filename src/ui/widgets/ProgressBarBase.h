// A bar that slides in from the left behind a stencil, so that both its ends keep their shape. Its three pictures have
// one size, and it is drawn centred on the node's origin. Make it with engine::create, which calls init().
#pragma once

#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

namespace UI {

class ProgressBarBase : public engine::Sprite {
public:
    static constexpr int kFull = 100;

    // Throws MissingAsset when a picture is missing.
    bool init();

    int getProgress() const { return m_progress; }

    // At most kFull; below 0 the bar is empty.
    void setProgress(int progress);

    // Gets there in steps.
    void setProgress(int progress, int milliseconds);

protected:
    // Makes the three sprites.
    virtual void initSprites() = 0;

    // The part of the pictures that fills, from their lower-left corner.
    virtual engine::Rect progressRect() const = 0;

    engine::Ref<engine::Sprite> m_background;
    engine::Ref<engine::Sprite> m_stencil;
    engine::Ref<engine::Sprite> m_bar;

private:
    void drawFill();

    int m_progress = 0;
    engine::RenderTexture* m_fill = nullptr;
};

} // namespace UI
