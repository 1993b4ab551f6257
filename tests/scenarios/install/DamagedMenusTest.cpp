// A damaged install, on the screens around the game. A scene that fails to prepare hears nothing more, not even the
// replies to what it asked for.
#include "korvlib/text/StringHelper.h"
#include "online/clients/LoginClients.h"
#include "support_game/Scenario.h"
#include "ui/resources/LayoutFileHelper.h"

namespace {

using namespace Controller;

class DamagedMenus : public test::Scenario {
protected:
    DamagedMenus() { launchEmpty(); }

    void expectLeftWhereTheyWere(SceneBase& before) {
        EXPECT_EQ(&scene(), &before) << dev::className(typeid(scene()));
        EXPECT_TRUE(shows(localized("tip_files_missing")));
    }

    test::GameServer server;
};

// Asks the server while it prepares, through the waiting client and through one of its own, and then misses a file.
class AskingScene : public SceneBase {
public:
    std::string_view getName() const override { return "AskingScene"; }

    int replies = 0;

private:
    void initData() override {
        auto& waiting = makePreparingClient<Model::UserStandAloneClient>();
        waiting.loginEvent.connect(this, [this] { ++replies; });
        waiting.postLogin();
        auto* own = engine::make<Model::UserStandAloneClient>();
        own->loginEvent.connect(this, [this] { ++replies; });
        own->postLogin();
    }

    void initUI() override {
        addChild(&UI::LayoutFileHelper::load("ccb/AskingScene", this));
        raiseInitUIDoneEvent();
    }
};

TEST_F(DamagedMenus, ASceneThatFailsToPrepareHearsNoReply) {
    test::expectError("ccb/AskingScene");
    SceneBase& before = scene();
    // Held, as whatever opens a scene may hold it, so that only the scene's own cut keeps the replies away.
    const engine::Ref<AskingScene> asking = engine::make<AskingScene>();
    Korvlib::EventTarget listener;
    int failures = 0;
    asking->prepareFailedEvent.connect(&listener, [&failures] { ++failures; });

    open(asking.get());
    ASSERT_TRUE(dev::ScriptedServer::settle());
    settle();
    EXPECT_EQ(server.requests(test::ProtocolId::Login).size(), 2U);
    EXPECT_EQ(asking->replies, 0);
    EXPECT_EQ(failures, 1);
    expectLeftWhereTheyWere(before);
}

} // namespace
