// The panel at the bottom of the screen through which the robot, the spirit of the steam or a boss speaks. It takes one
// tap, anywhere on the screen; whoever added it removes it.
#pragma once

#include "ui/touch/Clickables.h"
#include "ui/widgets/MultiStatusSprite.h"

namespace engine {
class Label;
}

namespace UI {

enum class _GuiderStatus {
    Robot = 0,
    RobotFailed = 1,
    RobotCorrect = 2,
    Mystical = 3,
    Kappa = 4,
    Death = 5,
    Giant = 6,
    NoFace = 7,
};

// The speakers, the panel and the skip button.
inline constexpr const char* kGuideSheet = "img/Guide.plist";

class GuiderSprite : public MultiStatusSprite<_GuiderStatus> {
public:
    static GuiderSprite* create();

protected:
    void initStatusFrame() override;
};

class GuideTips : public ClickedSprite {
public:
    // It starts as the robot's. Throws MissingAsset without the panel's picture.
    static GuideTips* create();
    bool init();

    void setGuiderName(std::string_view name);
    void setMessage(std::string_view message);
    void setGuiderStatus(_GuiderStatus status);

    bool touchContains(const engine::Touch& /*touch*/) override { return true; }

protected:
    bool onClicked() override;

private:
    GuiderSprite* m_speaker = nullptr;
    engine::Label* m_name = nullptr;
    engine::Label* m_message = nullptr;
};

} // namespace UI
