// A developer's screen that nothing in the game opens. It shows the result panel, whose buttons switch it between a win
// and a loss, and has entries to the two gauge games.
#pragma once

#include "engine/layout/LayoutBinder.h"
#include "engine/scene/Layer.h"

namespace Data {
struct KavloUser;
}

class DevTestLayer : public engine::Layer, public engine::LayoutBindable {
public:
    static engine::Scene* scene();

    bool init();

    void bind(engine::LayoutBinder& layout) override;

    static void menuGameTwoCallback();
    static void menuGameThreeCallback();
    static void menuCloseCallback();

    // Reads and parses the stage list, and drops the result.
    static void testReadConfigFile();

    // Tries a payment.
    static void onUserLogin(const Data::KavloUser& user);

private:
    void onBtnUpInside(engine::ControlEvent event);
    bool showResult(bool success, int score);

    bool m_nextIsSuccess = true;
};
