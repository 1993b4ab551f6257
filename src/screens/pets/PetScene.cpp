/*
 * Binds the layers and the back button that pet screens share, and checks a price against the
 * player's purse.
 */
#include "screens/pets/PetScene.h"

#include "player/GlobalData.h"
#include "ui/scenes/SceneManager.h"

namespace Controller {

void PetScene::bind(engine::LayoutBinder& layout) {
    layout.member("m_topBarLayer", m_topBarLayer);
    layout.member("m_mainLayer", m_mainLayer);
    layout.handler("onBackBtnUpInside", this, &PetScene::onBackBtnUpInside);
}

bool PetScene::checkAffordable(int coins, int diamonds) {
    const Data::GlobalData& player = Data::GlobalData::sharedGlobalData();
    // The result is read as zero when the money suffices and as a negative shortfall otherwise:
    // -30 becomes 30 missing coins.
    const int missingCoins = -player.coinEnough(coins);
    const int missingDiamonds = -player.diamondEnough(diamonds);
    if (missingCoins > 0)
        showNotEnoughCoin(missingCoins);
    else if (missingDiamonds > 0)
        showNotEnoughDiamond(missingDiamonds);
    return missingCoins == 0 && missingDiamonds == 0;
}

void PetScene::onBackBtnUpInside() {
    SceneManager::sharedSceneManager().popScene();
}

} // namespace Controller
