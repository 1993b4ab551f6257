/*
 * Puts recording services in place of the player's real ones and hands out the journal they fill.
 * Service calls, tips and watched events all end up in one string, separated by spaces, so a
 * single comparison checks both what happened and in which order.
 */
#include "online/clients/ClientTest.h"

#include "korvlib/text/StringHelper.h"
#include "player/PlayerServices.h"

#include <map>
#include <memory>
#include <utility>

namespace test {

namespace {

class NotingServices : public Data::PlayerServices {
public:
    explicit NotingServices(ClientTest& test) : m_test(test) {}

    void syncEconomy(Data::GlobalData&) override { m_test.note("syncEconomy"); }
    void syncSoap(Data::GlobalData&) override { m_test.note("syncSoap"); }
    void syncEconomySoap(Data::GlobalData&) override { m_test.note("syncBoth"); }
    void postGetPlayerInfo() override { m_test.note("guest"); }
    void hideTips() override { m_test.note("hide"); }

    void showTips(const std::string& text) override {
        // Known tips are noted as short words, which keeps expectations free of the localized
        // texts. Any other text is noted as it is, such as a message sent by a server.
        const auto known = m_words.find(text);
        m_test.note(known == m_words.end() ? text : known->second);
    }

private:
    ClientTest& m_test;
    std::map<std::string, std::string> m_words{{localized("tip_request_failed"), "failed"},
                                               {localized("tip_no_enough_coin_or_diamond"), "poor"},
                                               {localized("no_more_data"), "noMore"},
                                               {localized("buy_success_tips"), "bought"},
                                               {localized("tip_get_reward_have_been_received"), "claimed"},
                                               {localized("login_fail"), "loginFailed"}};
};

} // namespace

ClientTest::ClientTest() {
    Data::PlayerServices::install(std::make_unique<NotingServices>(*this));
    // This is the 7 that opens most of the expected requests.
    player.setUid(7);
}

ClientTest::~ClientTest() {
    // Clients waiting in the release pool would still count as living.
    engine::drainReleasePool();
    EXPECT_EQ(livingClients, 0);
}

void ClientTest::note(std::string_view word) {
    m_journal.append(m_journal.empty() ? "" : " ").append(word);
}

std::string ClientTest::outcome() {
    // Requests must end first, because their answers add words and release clients. The exchange
    // empties the journal, so the next call starts afresh.
    EXPECT_TRUE(GameServer::settle());
    engine::drainReleasePool();
    return std::exchange(m_journal, {});
}

} // namespace test
