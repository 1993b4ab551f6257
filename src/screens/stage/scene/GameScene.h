// One game of one stage. It owns the running game and steps it, and shows it as a stage layer under the HUD and the
// overlays. It leads from the fog through any tutorial to the result, stores scores and unlocks, and then replaces
// itself: with a new game scene, the endless board or the round chooser.
//
// Several things can hold the game at once, and end in any order. It runs only while none is left.
#pragma once

#include "data/Cost.h"
#include "data/GameStartData.h"
#include "data/GameTypes.h"
#include "data/replies/Friends.h"
#include "engine/layout/LayoutBinder.h"
#include "korvlib/random/Random.h"
#include "platform/audio/AudioId.h"
#include "screens/stage/items/ItemContainerDelegate.h"
#include "ui/scenes/SceneBase.h"

#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace engine {
class BitmapLabel;
}

namespace Model {
class BossStage;
class RegularGame;
class RegularStage;
struct ResourceConfig;
} // namespace Model

namespace UI {
class GameUILayer;
class GuideStageLayer;
class ItemAnimationCenter;
class MessageLayer;
class RegularStageLayer;
class StageLayer;
} // namespace UI

namespace Controller {

class GameScene : public SceneBase, public UI::ItemContainerDelegate, public engine::LayoutBindable {
public:
    // What every stage loads, beside its round's resource file.
    static constexpr const char* kCommonResources = "conf/Stage/resource/common.conf";

    enum class Child { StageLayer = 291, MessageLayer = 292, Hud = 294, RetryPopUp = 295 };

    enum class PauseReason { Fog, Announcement, Tutorial, Menu, DiamondShop, FullPool, Failure, StageChange };

    static GameScene* create(const Data::GameStartData& start) { return engine::make<GameScene>(start); }

    // The sounds that a stage loads as it is built, and lets go of as it ends. A scene that leads to a stage may load
    // them ahead, so that the stage's first frame need not decode them.
    static std::span<const AUDIO_ID> preloadedEffects();

    explicit GameScene(const Data::GameStartData& start);
    ~GameScene() override;

    std::string_view getName() const override { return "PN10Controller9GameSceneE"; }

    Model::RegularGame& getGame() const { return *m_game; }

    // A tutorial's, while one runs.
    UI::StageLayer* getCurrentStageLayer() const;
    void replaceRunStageLayer(UI::StageLayer* layer, bool cleanup);

    // These stop and start the stage's picture and ambience as well as the game.
    void pauseGame(PauseReason reason);
    void resumeGame(PauseReason reason);

    // These leave the picture moving.
    void pauseModel(PauseReason reason);
    void resumeModel(PauseReason reason);

    void exitGame();

    // Nothing in the flow of a game leads to these.
    void onResurgence(Data::_ResurgenceResult result);
    void startCoinMarket();
    void startDiamondMarket();
    void retryShowGameOverLayer();
    void showGameOverLayer();
    void onBossDead(Model::BossStage* boss);
    void getSurpassFriends();
    static void playFairySfx();

    UI::BaseSceneAnimation* addScenceAnimation(const Utils::AnimationAttr& attr) override;
    void addItemBuffSprite(UI::ItemBuffTimerSprite* icon) override;
    void bind(engine::LayoutBinder& layout) override;
    void update(float seconds) override;
    void onEnter() override;

private:
    // GameScene.cpp: setting up, and the start of the stage.
    void initGame();
    void initData() override;
    void initUI() override;
    void onFirstEnter() override;
    void initHud();
    Data::StageInfo stageInfo() const;
    int score() const;
    Model::ResourceConfig loadStageResources() const;
    void unloadStageResources() const;
    void onRegularStageStart();
    void onBossStageStart();
    void beginStage();
    void changeRegularStage();
    void bindRegularStage();
    void openFog();
    void onOpenFogDone();
    void onBossTransEnd();
    void onItemClick(_item_id id);

    // GameSceneGuides.cpp: the tutorials. Each of the first two says whether it applies to this stage.
    bool doNormalGuide();
    bool doTroubleGuide();
    void doGuideItem();
    void doBossGuide(int round);
    bool runGuide(UI::GuideStageLayer* guide);
    void onGuideFinish();
    void onGuideItemEnd();
    void onStoryFinish();

    // GameScenePauses.cpp: what holds the game, and the ambience.
    void openPauseMenu();
    void onPauseBtnUpInside(engine::ControlEvent event);
    void onBtnResumeUpInside(engine::ControlEvent event);
    void onBtnExitUpInside(engine::ControlEvent event);
    void onApplicationDidEnterBackground() { openPauseMenu(); }
    void onApplicationWillEnterForeground();
    void onCounterAnimationEndEvent() { onApplicationWillEnterForeground(); }
    void onDiamondLayerShow() { pauseGame(PauseReason::DiamondShop); }
    void onDiamondLayerHide();
    void onFullPool(_game_gender pool);
    void startPlayStageEffect();
    void stopPlayStageEffect();
    void tryPlayStageEffect();
    void playStageEffect();

    // GameSceneOutcome.cpp: the end of the stage, and the ways out.
    void onGameFaild(_GameFailedType cause);
    void onErrorCustomerInPool(_game_gender pool);
    void dealFaild();
    void onRegularStageEnd(Model::RegularStage* stage);
    void onBossStageEnd(Model::BossStage* boss);
    void dealSucess();
    void fallSilent();
    void storeScore() const;
    void onGameFinish();
    void onNextBtnUpinside(engine::ControlEvent event);
    void onRestartBtnUpinside(engine::ControlEvent event);
    void onBackBtnUpinside(engine::ControlEvent event);
    void changeStage(Data::StageInfo stage);
    void onCloseFogDone();

    // GameSceneOffers.cpp
    Data::Cost getResurgenceCondition() const;
    void retryCommit() { onGameFinish(); }
    void onSurpassFriends(const Data::StructFriendInfos& reply);

    // Before the game was built, which draws: a scene refused as it prepares goes back there (KeptChance).
    Korvlib::Random::Place m_chanceBefore = Korvlib::Random::place();
    std::unique_ptr<Model::RegularGame> m_game;
    std::unique_ptr<UI::ItemAnimationCenter> m_itemAnimationCenter;
    std::string m_stageResources;                  // The round's resource file.
    std::optional<Data::StageInfo> m_pendingStage; // To follow this one.

    std::set<PauseReason> m_modelPauses;
    std::set<PauseReason> m_stagePauses;

    engine::Ref<UI::RegularStageLayer> m_stageLayer; // Off screen while a tutorial runs.
    UI::GameUILayer* m_hud = nullptr;
    UI::MessageLayer* m_messageLayer = nullptr;
    engine::Ref<engine::BitmapLabel> m_result_score;

    std::vector<Data::StructFriendInfo> m_surpassFriends;
};

} // namespace Controller
