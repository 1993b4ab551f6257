// The meters of the pet screens: love, the length of an item's effect, and the level. Make them with engine::create.
#pragma once

#include "ui/widgets/ProgressBarBase.h"

namespace UI {

// Its track is part of the layout, so its picture lies to the upper right of its origin.
class PetLoveProgressBar : public ProgressBarBase {
    void initSprites() override;
    engine::Rect progressRect() const override { return {{45, 1.5f}, {180, 58}}; }
};

class PetUpgradeProgressBar : public ProgressBarBase {
    void initSprites() override;
    engine::Rect progressRect() const override { return {{3, 0}, {200, 18}}; }
};

class PetLevelProgressBar : public ProgressBarBase {
    void initSprites() override;
    engine::Rect progressRect() const override { return {{1, 0}, {130, 17}}; }
};

} // namespace UI
