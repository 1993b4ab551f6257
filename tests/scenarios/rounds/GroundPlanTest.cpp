/*
 * Drops customers at 21 points of a stage, for each of two window sizes, and follows where they
 * walk. Wherever one is let go, it must soon be on the open floor between the two side strips and
 * below the back wall, and must keep moving there. The floor is cleared after each drop, so one
 * customer is watched at a time.
 */
#include "korvlib/screen/ScreenHelper.h"
#include "screens/stage/customers/CustomerLayer.h"
#include "screens/stage/customers/NormalCustomerSprite.h"
#include "screens/stage/layers/RegularStageLayer.h"
#include "support_game/Scenario.h"

#include <algorithm>

using namespace UI;
using namespace test;
using engine::Point;

namespace {

constexpr float kPoolWidth = 230;
constexpr float kFloorTop = 468;

class GroundPlan : public Scenario, public testing::WithParamInterface<engine::PixelSize> {
protected:
    GroundPlan() : Scenario(GetParam()) {}
};

// A customer can be let go anywhere: against the back wall, or over a pool that is frozen.
TEST_P(GroundPlan, WhoeverLandsInTheSceneryReachesTheFloorAndWalksOn) {
    launchEmpty();
    Utils::ResourceManager::loadResource("conf/Stage/resource/common.conf");
    const auto round = Utils::ResourceManager::loadResource("conf/Stage/resource/pirate.conf");
    CustomerLayer& floor = *show(RegularStageLayer::create({}, round)).getCustomerLayer();
    const float width = Utils::ScreenHelper::getSize().width;

    // The ends and 116 lie inside the side strips, and kPoolWidth is their very edge, which the
    // strict comparisons below also exclude. Of the heights, 520 is above kFloorTop.
    for (const float x : {0.0f, 116.0f, kPoolWidth, width / 2, width - kPoolWidth, width - 116, width}) {
        for (const float y : {0.0f, 260.0f, 520.0f}) {
            SCOPED_TRACE(testing::Message() << "from " << x << ", " << y);
            NormalCustomerSprite& customer = *floor.addScaredCustomer(_rich_customer_type{1});
            customer.setEntrancePosition({x, y});
            wait(1);

            // One second is allowed for getting out of the scenery; after that 40 looks, 0.2
            // seconds apart, cover eight seconds.
            const Point start = customer.position();
            float reach = 0;
            for (int look = 0; look < 40; ++look) {
                wait(0.2f);
                const Point feet = customer.position();
                ASSERT_GT(feet.x, kPoolWidth);
                ASSERT_LT(feet.x, width - kPoolWidth);
                ASSERT_GE(feet.y, 0);
                ASSERT_LT(feet.y, kFloorTop);
                // The farthest distance from the start, not the length of the path, so trembling
                // on one spot does not pass.
                reach = std::max(reach, (feet - start).length());
            }
            EXPECT_GT(reach, 100);
            floor.removeAllCustomer();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, GroundPlan,
                         testing::Values(engine::PixelSize{1024, 768}, engine::PixelSize{1280, 720}));

} // namespace
