/*
 * Opens the upgrade screen for one pet and checks the grade shown, the price asked and what a
 * refusal leaves untouched. Opening and upgrading use the same protocol, so the fixture scripts a
 * new reply before each step. A grade is built from a level, a price in coins and a price in
 * diamonds.
 */
#include "PetScenario.h"
#include "engine/controls/Button.h"
#include "screens/pets/upgrade/PetUpgradeScene.h"

using namespace Controller;
using namespace test;
using namespace dev::literals;
using dev::petGrade;
using testing::ElementsAre;

namespace {

class PetUpgrade : public PetScenario {
protected:
    void openPanda(const dev::Bytes& grade) {
        server.reply(ProtocolId::UpgradePet, grade);
        open(PetUpgradeScene::create(_pet_id::Pandy));
    }

    void upgrade(const dev::Bytes& reply) {
        server.reply(ProtocolId::UpgradePet, reply);
        tapAndSettle(get("m_btnUpgrader"));
    }
};

TEST_F(PetUpgrade, ShowsTheGradeAndReachesTheHighestLevel) {
    openPanda(petGrade(9, 900, 0));
    EXPECT_TRUE(shows("2.5 " + localized("second")));
    EXPECT_TRUE(shows("1.9 " + localized("second")));
    EXPECT_EQ(textOf("m_coinPlus") + textOf("m_scorePlus"), "+6%+8%");
    EXPECT_EQ(textOf("m_coinPlusNextLevel") + textOf("m_scorePlusNextLevel"), "+7%+9%");
    EXPECT_EQ(textOf("m_effectNextLevel"), localized("item_effect_2") + "\n" + localized("item_effect_4") + "\n");

    upgrade(petGrade(10, 0, 0));
    // The last byte tells the two requests apart: 0 asks for the grade on opening, 1 pays for the
    // upgrade.
    EXPECT_THAT(server.payloads(ProtocolId::UpgradePet),
                ElementsAre(wire(7_u32, 3_u16, 0_u8), wire(7_u32, 3_u16, 1_u8)));
    EXPECT_THAT(phone.takeReports(), testing::Contains(testing::HasSubstr("upgrade to 10, 900")));
    EXPECT_EQ(textOf("m_petLevel"), "Lv.10");
    EXPECT_EQ(textOf("m_maxLevelLabel"), localized("petshopcell_highestlevel", 10));
    // Level 10 is the highest, so there is nothing left to buy.
    EXPECT_FALSE(get<engine::Button>("m_btnUpgrader").isEnabled());
    EXPECT_TRUE(player().getNeedToRefreshPetList());
}

TEST_F(PetUpgrade, CoinsComeFirstInAPriceOfBoth) {
    // The player has 1000 coins and 15 diamonds, too few of either. The label and the message
    // speak of coins, 1200 - 1000 = 200, and the one request counted is the opening.
    openPanda(petGrade(5, 1200, 30));
    EXPECT_EQ(textOf("m_cost"), "1200");
    upgrade(petGrade(6, 0, 0));
    EXPECT_TRUE(shows(localized("coin_not_enough", 200)));
    EXPECT_EQ(server.requests(ProtocolId::UpgradePet).size(), 1u);
}

TEST_F(PetUpgrade, ARefusalChangesNothing) {
    openPanda(wire(0_u8));
    EXPECT_FALSE(isAt<PetUpgradeScene>());

    // With no price in coins the label shows the diamonds. The player's 15 cover the 10, so the
    // request goes out and it is the server that refuses.
    openPanda(petGrade(5, 0, 10));
    EXPECT_EQ(textOf("m_cost"), "10");
    upgrade(wire(0_u8));
    EXPECT_TRUE(shows(localized("tip_request_failed")));
    EXPECT_EQ(textOf("m_petLevel"), "Lv.5");
    EXPECT_FALSE(player().getNeedToRefreshPetList());
}

} // namespace
