/*
 * Joins the lower layers to the classes that do their work, so that the rules and the player's
 * data reach analytics, the network and the screens through interfaces alone. connectServices
 * installs two implementations, one for the running game and one for the player, and hands out
 * callbacks for payments, the market scene, failed writes and pet data. Requests whose answer the
 * caller awaits share one path: make a client, connect the caller's slot, then post.
 */
#include "app/Services.h"

#include "data/KavloUser.h"
#include "data/StageInfo.h"
#include "engine/core/Scheduler.h"
#include "engine/io/LocalStorage.h"
#include "korvlib/text/StringHelper.h"
#include "online/clients/ActivityClients.h"
#include "online/clients/EconomyClient.h"
#include "online/clients/FriendClient.h"
#include "online/clients/GameClient.h"
#include "online/clients/LoginClients.h"
#include "online/clients/MailClient.h"
#include "online/clients/TaskClients.h"
#include "online/config/ConfigClient.h"
#include "platform/analytics/LogHelper.h"
#include "platform/java/DeviceHelper.h"
#include "platform/sdk/MobileMMWrapper.h"
#include "player/GlobalData.h"
#include "player/PlayerServices.h"
#include "player/StageStatistics.h"
#include "rules/GameServices.h"
#include "rules/scoring/GameData.h"
#include "screens/shop/markets/MarketScenes.h"
#include "ui/resources/PetResourceHelper.h"
#include "ui/scenes/GlobalEventAdapter.h"
#include "ui/scenes/GlobalEventHandler.h"
#include "ui/scenes/SceneManager.h"

#include <memory>

using namespace Model;
using Controller::SceneManager;
using Data::GlobalData;
using engine::make;
using UI::PetResourceHelper;
using Utils::DeviceHelper;
using Utils::LogHelper;
using Utils::MobileMMWrapper;
using Utils::StageStatistics;

namespace {

// Told once in a run, so it stays long enough to be read.
constexpr int kSaveFailedTipMilliseconds = 4000;

// Holds no state of its own; each call is passed on to a shared object or a new client.
class AppGameServices : public GameServices {
    // Analytics know rounds only.
    void stageStart(int stageId) override { LogHelper::stageStart(Data::StageInfo(stageId).getStageIndex()); }
    void stageComplete(int stageId) override { LogHelper::stageComplete(Data::StageInfo(stageId).getStageIndex()); }
    // Takes an index already, so it skips the StageInfo step that turns the id into one in the two
    // methods above.
    void stageFailedByExplode(int stageIndex) override { LogHelper::stageFailedByExplode(stageIndex); }
    void loseCoinResurgence(int amount, int used) override { LogHelper::loseCoinResurgence(amount, used); }
    void loseDiamondResurgence(int amount, int used) override { LogHelper::loseDiamondResurgence(amount, used); }

    void countBossDefeat() override { MissionManager::sharedMissionManager().DefeatBoss(); }
    void sendMissions() override { MissionManager::sharedMissionManager().send(); }

    void openStageLogEntry(int stageId) override { StageStatistics::shareInstance().startStage(stageId); }
    void logItemUse(_item_id item) override { StageStatistics::shareInstance().useItem(item); }

    // The stage is closed before the purge, as the closing call still needs the statistics that
    // openStageLogEntry and logItemUse filled.
    void closeStageLog() override {
        StageStatistics::shareInstance().stageOver(true);
        StageStatistics::purge();
    }

    // Ends in one of two calls on the requester: success, or failure with the server's error code
    // as an int. Both handlers are connected before the post, so that no early answer is missed.
    // The lambda keeps a reference to the requester, which must still exist when an error arrives.
    void requestResurgence(Data::GameData& requester, int times, int first, int second) override {
        auto* client = make<GameClient>();
        client->doneEvent.connect(&requester, &Data::GameData::doResurgenceSuccess);
        client->errorEvent.connect(&requester, [&requester](const WebSocketNS::ErrorData& error) {
            requester.doResurgenceFailed(static_cast<int>(error.code));
        });
        client->postResurgence(times, first, second);
    }
};

// Each sync method makes a new client for its request and binds the answer to the matching slot of
// the player passed in.
class AppPlayerServices : public Data::PlayerServices {
    void syncEconomy(GlobalData& player) override {
        auto* client = make<EconomyClient>();
        client->syncEconomyEvent.connect(&player, &GlobalData::syncEconomySlot);
        client->postSyncEconomy();
    }

    void syncSoap(GlobalData& player) override {
        auto* client = make<EconomyClient>();
        client->syncSoapEvent.connect(&player, &GlobalData::syncSoapSlot);
        client->postSyncSoap();
    }

    void syncEconomySoap(GlobalData& player) override {
        auto* client = make<EconomyClient>();
        client->syncEconomySoapEvent.connect(&player, &GlobalData::syncEconomySoapSlot);
        client->postSyncEconomySoap();
    }

    void postMailsStatistica(GlobalData& player) override {
        auto* client = make<MailClient>();
        client->mailsStatisticalEvent.connect(&player, &GlobalData::postMailsStatisticaSlot);
        client->postMailsStatistica();
    }

    void postMessageStatistica(GlobalData& player) override {
        auto* client = make<FriendClient>();
        client->messageStatisticalEvent.connect(&player, &GlobalData::postMessageStatisticaSlot);
        client->postFriendMessageStatistical();
    }

    // Sends two ids: the uid given by the caller and the account's own. Nothing is connected here,
    // so the answer does not come back through this class.
    void postLogin(std::uint32_t uid, const Data::KavloUser& account) override {
        make<UserClient>()->postLogin(uid, account.uid, account.userName, account.nickName, account.accessToken);
    }

    void postGetPlayerInfo() override { make<UserClient>()->postGetPlayerInfo(); }
    void postRechargeResult() override { make<DiscountClient>()->postRechargeResult(); }

    void postStageLog(const std::vector<Utils::StageStatisticsData>& entries) override {
        make<GameClient>()->postStageLog(entries);
    }

    void reportLogin() override { LogHelper::login(); }

    void showTips(const std::string& text) override { SceneManager::sharedSceneManager().showTips(text); }
    void hideTips() override { SceneManager::sharedSceneManager().hideTips(); }

    // The values are matched by position, so their order must follow that of DeviceFacts.
    DeviceFacts deviceFacts() override {
        return {DeviceHelper::getGameVersionName(), DeviceHelper::getDeviceId(), DeviceHelper::getConnectType()};
    }
};

// Raises an event instead of touching the screen, since the result may come from a Java thread.
// Paid becomes PaySuccess; any other result becomes a plain Tip with the same text.
void queuePaymentResult(MobileMMWrapper::Result result, const std::string& text) {
    using Kind = Controller::_globalMessageType;
    const Kind kind = result == MobileMMWrapper::Result::Paid ? Kind::PaySuccess : Kind::Tip;
    Controller::GlobalEventAdapter::getInstance().raiseEvent(kind, text);
}

} // namespace

// Without a current scene the tip is dropped, not kept for later.
void showSaveFailedTip() {
    if (Controller::SceneBase* scene = SceneManager::sharedSceneManager().currentScene())
        scene->showTips(localized("tip_save_failed"), kSaveFailedTipMilliseconds);
}

// Runs before the first scene is made, so that scenes find the services in place. The install
// calls take ownership of the objects.
void connectServices() {
    GameServices::install(std::make_unique<AppGameServices>());
    Data::PlayerServices::install(std::make_unique<AppPlayerServices>());

    // This also makes the adapter, before any of the Java side's threads can ask for it.
    Controller::GlobalEventHandler::getInstance().init();
    MobileMMWrapper::setResultHandler(queuePaymentResult);
    // Only the function is handed over; no market scene is made until the manager calls it.
    SceneManager::sharedSceneManager().setMarketFactory(Controller::MarketScene::create);

    // A write may fail on any thread; the tip waits for the UI thread.
    engine::LocalStorage::shared().setWriteFailedHandler(
        [](const std::filesystem::path&) { engine::Scheduler::shared().post(showSaveFailedTip); });

    // The helper is asked at each call, so analytics read the pet data as it stands then. The
    // prices from the configuration go to the same helper below.
    LogHelper::setPetTable(
        [](_pet_id pet) { return PetResourceHelper::sharedPetResourceHelper().getPetBaseInfo(pet); });
    Client::ConfigClient::sharedShareClient().setPetPricesHandler(
        [](const std::vector<Data::PetItem>& pets) { PetResourceHelper::sharedPetResourceHelper().setConfig(pets); });
}
