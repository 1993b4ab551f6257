/*
 * Shows the gift code, announcement and daily sign-in pop-ups over an empty scene and uses them by
 * touch. Server answers are scripted before the tap that needs them, and the results are read from
 * the texts, the nodes and the recorded requests. Where a pop-up reports through confirmEvent, the
 * shared listener counts it in confirmations, because such a pop-up stays open after its button.
 */
#include "dev/game/Friends.h"
#include "korvlib/text/StringHelper.h"
#include "korvlib/time/TimeHelper.h"
#include "player/GlobalData.h"
#include "screens/social/rewards/AnnouncementLayer.h"
#include "screens/social/rewards/DailySignInLayer.h"
#include "screens/social/rewards/GiftExchangeLayer.h"
#include "support_game/Scenario.h"
#include "ui/resources/LayoutFileHelper.h"
#include "ui/tables/Tables.h"

using namespace UI;
using namespace test;
using namespace dev::literals;
using dev::ProtocolId;
using dev::wire;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Rewards : public Scenario {
protected:
    Rewards() {
        launchEmpty();
        Data::GlobalData::sharedGlobalData().setUid(7);
    }

    GameServer server;
    Korvlib::EventTarget listener;
    int confirmations = 0;
};

TEST_F(Rewards, AGiftCodeIsSentAndItsResultTold) {
    server.reply(ProtocolId::ActivityBanners, wire(0_u8));
    show(LayoutFileHelper::createIfPresent("PopUp/GiftExchange"));
    // Nothing has been typed yet, so the tap must bring up a tip and send no request.
    tap("m_btnYes");
    settle();
    EXPECT_TRUE(shows(localized("activity_exchange_empty")));
    EXPECT_THAT(server.payloads(ProtocolId::ActivityExchange), IsEmpty());

    tap("m_textLayer");
    type("BATH2026-TOO-LONG");
    std::uint8_t result = 0;
    // The order matters: each key's position is the result code sent for it, from 0 for failed to
    // 3 for disable_code_given.
    for (const std::string key : {"failed", "success", "disable_logout", "disable_code_given"}) {
        server.reply(ProtocolId::ActivityExchange, wire(result++));
        tap("m_btnYes");
        settle();
        EXPECT_TRUE(shows(localized("activity_exchange_" + key))) << key;
    }
    // The box keeps ten characters, so BATH2026-TOO-LONG is sent as BATH2026-T.
    EXPECT_THAT(server.payloads(ProtocolId::ActivityExchange), testing::Each(wire(7_u32, "BATH2026-T")));

    // Lets the last tip fade first. An answer outside the four known codes must then leave the
    // texts on screen unchanged.
    wait(3);
    const auto quiet = texts();
    server.reply(ProtocolId::ActivityExchange, wire(4_u8));
    tap("m_btnYes");
    settle();
    EXPECT_EQ(texts(), quiet);

    tap("m_btnClose");
    EXPECT_EQ(find<GiftExchangeLayer>(), nullptr);
}

TEST_F(Rewards, AnAnnouncementKeepsItsOrderAndStaysOpen) {
    // An announcement without a title or without a text is not built at all.
    EXPECT_EQ(AnnouncementLayer::createFromLayoutIfPresent({1, 0, "", "Text"}), nullptr);
    EXPECT_EQ(AnnouncementLayer::createFromLayoutIfPresent({1, 0, "Title", ""}), nullptr);

    constexpr std::uint32_t kTime = 1'798'243'200;
    AnnouncementLayer& popUp =
        show(AnnouncementLayer::createFromLayoutIfPresent({1, kTime, "Title", "One\nTwo\n100%s"}));
    const auto rows = findAll<RichTextLabelCell>();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_GT(rows[1]->contentSize().height, 100);
    // The y axis points up, so lines in reading order have falling y values.
    EXPECT_GT(rows[0]->position().y, rows[1]->position().y);
    EXPECT_GT(rows[1]->position().y, rows[2]->position().y);
    // The text has to appear as written, with the percent sign not treated as a format.
    EXPECT_TRUE(shows("100%s"));
    EXPECT_TRUE(shows(Utils::TimeHelper::getTimeByTimestampYMD(kTime)));

    popUp.confirmEvent.connect(&listener, [this] { ++confirmations; });
    tap("onBtnConfirmUpInside");
    EXPECT_EQ(confirmations, 1);
    EXPECT_EQ(find<AnnouncementLayer>(), &popUp);
}

TEST_F(Rewards, ATouchAnywhereTakesTheGiftOfTheDay) {
    DailySignInLayer& popUp = dev::showSignIn(*this);
    popUp.confirmEvent.connect(&listener, [this] { ++confirmations; });
    EXPECT_TRUE(shows(localized("day_of_week", 7)));
    EXPECT_EQ(findAll("m_selectedSprite").size(), 3u);
    EXPECT_EQ(findAll("m_mask").size(), 4u);
    // The confirm button does not exist until the day's gift has been taken.
    EXPECT_EQ(find("m_btnConfirm"), nullptr);
    wait(1);
    // About a quarter turn in the first second; the tolerance of 5 degrees allows for frame
    // timing.
    EXPECT_NEAR(get("m_flash").rotation(), 90, 5);

    tap(get("m_flash"));
    // The second touch must not take another gift: the count goes from 3 to 4 and no further.
    tap(engine::Point{10, 10});
    EXPECT_EQ(findAll("m_selectedSprite").size(), 4u);
    EXPECT_EQ(find("m_flash"), nullptr);
    // Once today's gift is taken, the pop-up cannot be created again.
    EXPECT_EQ(DailySignInLayer::createFromLayoutIfPresent(), nullptr);

    // Drops earlier reports so that the one found below comes from the confirmation.
    phone.takeReports();
    server.reply(ProtocolId::SyncEconomySoap, wire(0_u8));
    tap("m_btnConfirm");
    server.waitFor(ProtocolId::SyncEconomySoap);
    EXPECT_THAT(phone.takeReports(), testing::Contains(testing::HasSubstr("Sign")));
    EXPECT_EQ(confirmations, 1);
    EXPECT_EQ(Data::GlobalData::sharedGlobalData().getItemFreeCount(static_cast<_item_id>(1)), 0);
    EXPECT_EQ(find<DailySignInLayer>(), &popUp);
}

} // namespace
