// Three bars for layouts to place. None has a track of its own: the layout draws that.
#pragma once

#include "ui/widgets/ProgressBarBase.h"

#include <string_view>

namespace UI {

// A bar whose one picture is also its stencil.
class SingleFrameProgressBar : public ProgressBarBase {
protected:
    SingleFrameProgressBar(std::string_view sheet, std::string_view frame, engine::Rect fill)
        : m_sheet(sheet), m_frameName(frame), m_fillRect(fill) {}

private:
    void initSprites() override;
    engine::Rect progressRect() const override { return m_fillRect; }

    std::string_view m_sheet;
    std::string_view m_frameName;
    engine::Rect m_fillRect;
};

class GameProgressBar : public SingleFrameProgressBar {
public:
    GameProgressBar();
};

class CoinProgressBar : public SingleFrameProgressBar {
public:
    CoinProgressBar();
};

class ScoreProgressBar : public SingleFrameProgressBar {
public:
    ScoreProgressBar();
};

} // namespace UI
