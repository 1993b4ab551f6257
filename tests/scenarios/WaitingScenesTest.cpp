// Every scene that asks the server for what it needs before it opens, against each way in which the server can let it
// down. Whatever the answer, the change of scene ends, and the next one is carried out.
#include "dev/game/Pets.h"
#include "dev/game/Ranks.h"
#include "dev/offscreen/Ticks.h"
#include "korvlib/text/StringHelper.h"
#include "online/protocol/Brenova_WebSocket.h"
#include "screens/pets/feeding/PetFeedScene.h"
#include "screens/pets/lottery/PetLotteryScene.h"
#include "screens/pets/upgrade/PetUpgradeScene.h"
#include "screens/shop/markets/MarketScenes.h"
#include "screens/social/friends/FriendInviteScene.h"
#include "screens/social/league/LeagueScene.h"
#include "screens/social/mail/MailScene.h"
#include "screens/social/tasks/TasksScene.h"
#include "support_game/Scenario.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace test;
using namespace test::literals;
using Controller::SceneBase;
using Controller::SceneManager;

// caseName() uses these values as indices into its own list of names, so both must keep the same
// order.
enum class Outcome { Refusal, Silence, HangUp };

// One scene and what is expected of it. The defaults describe a scene that opens on none of the
// outcomes and shows the general tip when refused, so a row names only where its scene differs.
struct Waiting {
    const char* name;
    std::function<SceneBase*()> create;
    std::vector<ProtocolId> requests; // What the scene waits for, each asked once.
    bool opensOnRefusal = false;
    const char* refusalTip = "tip_request_failed"; // When it does not open.
    // Covers silence and hanging up alike; only a refusal has an expectation of its own.
    bool opensWithoutServer = false;
    // Does nothing by default, so that the test can call it for every row: calling an empty
    // std::function would throw.
    std::function<void(GameServer&)> setUp = [](GameServer&) {};
};

// A request that a scene sends twice is listed twice. Mail names UnreaderMails two times, so its
// silent case waits for three requests, not two.
const Waiting kScenes[] = {
    {.name = "Friends",
     .create = [] { return Controller::FriendInviteScene::create(); },
     .requests = {ProtocolId::GetFriendsLimit}},
    {.name = "Mail",
     .create = [] { return engine::make<Controller::MailScene>(); },
     .requests = {ProtocolId::UnreaderMessage, ProtocolId::UnreaderMails, ProtocolId::UnreaderMails},
     .opensOnRefusal = true,
     .opensWithoutServer = true},
    {.name = "Tasks",
     .create = [] { return engine::make<Controller::TasksScene>(); },
     .requests = {ProtocolId::DailyTasks, ProtocolId::CommonTasks},
     .opensOnRefusal = true},
    {.name = "League",
     .create = [] { return engine::make<Controller::LeagueScene>(); },
     .requests = {ProtocolId::LeagueLastWeek, ProtocolId::LeagueList},
     .setUp = [](GameServer& server) { dev::joinLeague(server, dev::LeagueMove::None); }},
    {.name = "DiamondMarket",
     .create = [] { return Controller::MarketScene::create(Controller::Market::Diamond); },
     .requests = {ProtocolId::ActivityRechargeType},
     .opensOnRefusal = true},
    {.name = "PetFeeding",
     .create = [] { return Controller::PetFeedScene::create(dev::kPetKeeperUid, _pet_id::Lion); },
     .requests = {ProtocolId::PetInfo},
     .setUp = [](GameServer& server) { dev::becomePetKeeper(server, 1000, 15); }},
    {.name = "PetUpgrade",
     .create = [] { return Controller::PetUpgradeScene::create(_pet_id::Lion); },
     .requests = {ProtocolId::UpgradePet},
     .setUp = [](GameServer& server) { dev::becomePetKeeper(server, 1000, 15); }},
    {.name = "PetLottery",
     .create = [] { return Controller::PetLotteryScene::create(_pet_id::Lion); },
     .requests = {ProtocolId::StartLottery},
     .refusalTip = "tip_get_start_pet_lottery_fail",
     .setUp = [](GameServer& server) { dev::becomePetKeeper(server, 1000, 15); }},
};

// GoogleTest finds this by argument-dependent lookup and prints the scene's name when a case
// fails, instead of the raw bytes of the struct.
void PrintTo(const Waiting& waiting, std::ostream* out) {
    *out << waiting.name;
}

// Where to go next: a scene with nothing to wait for.
class NextScene : public SceneBase {
public:
    std::string_view getName() const override { return "NextScene"; }

private:
    // Reports the interface as done straight away, so the change to this scene depends on no
    // reply.
    void initUI() override { raiseInitUIDoneEvent(); }
};

// Runs one scene against one outcome. The EventTarget base lets the test connect its lambda to the
// scene's failure event.
class WaitingScenes : public Scenario,
                      public Korvlib::EventTarget,
                      public testing::WithParamInterface<std::tuple<Waiting, Outcome>> {
protected:
    WaitingScenes() { launchEmpty(); }

    static std::size_t pending() { return WebSocketNS::Brenova_WebSocket::getInstance().getPendingCount(); }
    static bool isChanging() { return SceneManager::sharedSceneManager().isChangingScene(); }

    // Counts requests that reached the server, not distinct ids: two requests with one listed id
    // count as two, which is what the comparison with the list's size needs.
    std::size_t requestsWaitedFor() const {
        const auto& ids = std::get<0>(GetParam()).requests;
        return static_cast<std::size_t>(std::ranges::count_if(server.requests(), [&](const auto& request) {
            return std::ranges::find(ids, request.protocolId) != ids.end();
        }));
    }

    GameServer server;
    int failures = 0;
};

TEST_P(WaitingScenes, EndTheirWaitAndLetTheNextChangeThrough) {
    const auto& [waiting, outcome] = GetParam();
    // The preparation is handed the server as well, so it goes first and the outcomes for the
    // listed requests are set last.
    waiting.setUp(server);
    for (const ProtocolId id : waiting.requests) {
        switch (outcome) {
        // A refusal is a lone zero byte, where the successful replies scripted in ServicesTest
        // begin with a one.
        case Outcome::Refusal: server.reply(id, wire(0_u8)); break;
        case Outcome::Silence: server.staySilent(id); break;
        case Outcome::HangUp: server.hangUpOn(id); break;
        }
    }

    // The reference keeps the scene alive even when it never opens, so its address can still be
    // compared with the current scene's further down.
    const engine::Ref<SceneBase> waiter = waiting.create();
    // Connected before the push, so that a failure raised during the push itself is counted too.
    waiter->prepareFailedEvent.connect(this, [this] { ++failures; });
    SceneManager::sharedSceneManager().pushScene(waiter);
    if (outcome == Outcome::Silence) {
        // A scene that opens without waiting asks for its lists once it is on screen, a frame later. Everything else
        // is answered first, in real time; then game time runs until the silence has been given up on.
        frames();
        const std::size_t silenced = waiting.requests.size();
        // Both counts are needed. The requests may all have arrived while others are still being
        // answered, and the pending count could match by chance with requests that nobody
        // silenced. For League both must come to 2.
        ASSERT_TRUE(dev::tickUntil([&] { return requestsWaitedFor() == silenced && pending() == silenced; }));
        // Silence is given up on only after a long stretch of game time, hence 300 seconds here
        // against 5 for the outcomes that are answered at once.
        EXPECT_TRUE(waitUntil([] { return !isChanging(); }, 300));
    } else {
        ASSERT_TRUE(dev::ScriptedServer::settle());
        EXPECT_TRUE(waitUntil([] { return !isChanging(); }, 5));
    }

    // Tasks, for instance, opens after a refusal but not after silence or a hang-up, while Mail
    // opens in all three cases.
    const bool opens = outcome == Outcome::Refusal ? waiting.opensOnRefusal : waiting.opensWithoutServer;
    EXPECT_EQ(&scene() == waiter.get(), opens);
    // One failure is expected however many requests went wrong: League has two and must still
    // raise the event once.
    EXPECT_EQ(failures, opens ? 0 : 1);
    if (!opens) {
        const char* tip = outcome == Outcome::Refusal ? waiting.refusalTip : "connect_outtime";
        EXPECT_TRUE(shows(localized(tip))) << tip;
    }

    const engine::Ref<SceneBase> next = engine::make<NextScene>();
    SceneManager::sharedSceneManager().pushScene(next);
    // Being on screen is not enough: the manager must also have finished the change, or a later
    // one could still be held up.
    EXPECT_TRUE(waitUntil([&] { return &scene() == next.get() && !isChanging(); }, 5));
}

// Gives names such as MailAfterSilence. GoogleTest wants them unique and made of plain letters and
// digits, so the scene names in the table must be so too.
std::string caseName(const testing::TestParamInfo<std::tuple<Waiting, Outcome>>& info) {
    constexpr const char* kOutcomes[] = {"Refusal", "Silence", "HangUp"};
    return std::string(std::get<0>(info.param).name) + "After" + kOutcomes[static_cast<int>(std::get<1>(info.param))];
}

// Eight scenes with three outcomes each make 24 cases.
INSTANTIATE_TEST_SUITE_P(EveryOutcome, WaitingScenes,
                         testing::Combine(testing::ValuesIn(kScenes),
                                          testing::Values(Outcome::Refusal, Outcome::Silence, Outcome::HangUp)),
                         caseName);

} // namespace
