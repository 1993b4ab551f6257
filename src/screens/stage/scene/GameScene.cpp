#include "screens/stage/scene/GameScene.h"

#include "engine/core/NotificationCenter.h"
#include "engine/render/TextureCache.h"
#include "engine/text/BitmapLabel.h"
#include "korvlib/errors/ErrorHook.h"
#include "online/clients/TaskClients.h"
#include "platform/analytics/LogHelper.h"
#include "platform/audio/AudioManager.h"
#include "player/User.h"
#include "rules/RegularGame.h"
#include "rules/customers/CustomerFactory.h"
#include "rules/stages/BossStage.h"
#include "rules/stages/StageConfigManager.h"
#include "rules/stages/StageFactory.h"
#include "screens/stage/boss/BossUILayer.h"
#include "screens/stage/hud/GameUILayer.h"
#include "screens/stage/items/ItemAnimationCenter.h"
#include "screens/stage/items/ItemBuffTimerSprite.h"
#include "screens/stage/layers/RegularStageLayer.h"
#include "screens/stage/overlays/MessageLayer.h"
#include "screens/stage/scene/StageGroups.h"
#include "ui/resources/LateAsset.h"
#include "ui/resources/MissingAsset.h"
#include "ui/resources/ResourceManager.h"
#include "ui/scenes/GlobalEventAdapter.h"
#include "ui/scenes/Notifications.h"

#include <algorithm>
#include <array>
#include <exception>

namespace Controller {

using namespace engine;
using Utils::AnimationConfigUtils;
using Utils::AudioManager;
using Utils::ResourceManager;

namespace {

constexpr int kStageZOrder = 0;
constexpr int kHudZOrder = 1000;
constexpr int kMessageZOrder = 1001;

constexpr int kItemSlots = 2; // One more opens with each round.
constexpr int kHappyCandyPrice = 5;
constexpr int kItemPrice = 8;

constexpr std::array kPreloadedEffects{
    AUDIO_ID::SwitchStage,
    AUDIO_ID::BonusStageEnterExit,
    AUDIO_ID::PopCoin,
    AUDIO_ID::PopItem,
    AUDIO_ID::ItemDoubleScore,
    AUDIO_ID::ItemHappyCandy,
    AUDIO_ID::ItemDoorPlate,
    AUDIO_ID::ItemTransformDoor,
    AUDIO_ID::ItemFrozenIce,
    AUDIO_ID::ItemDuckTransform,
    AUDIO_ID::ItemRestoreHp,
    AUDIO_ID::OperationError,
    AUDIO_ID::AngryWarning,
    AUDIO_ID::AngryExplosion,
    AUDIO_ID::TroubleMakerEntrance,
    AUDIO_ID::TroubleMakerDestroyed,
    AUDIO_ID::Robot,
    AUDIO_ID::Gold,
};

// Takes the stream of chance back to where it was before the game was built when a step of the preparation is
// refused, so that what the refused attempt drew is as if never drawn, and a seed replays.
class KeptChance {
public:
    explicit KeptChance(const Korvlib::Random::Place& before) : m_before(before) {}
    KeptChance(const KeptChance&) = delete;
    KeptChance& operator=(const KeptChance&) = delete;
    ~KeptChance() {
        if (std::uncaught_exceptions() > m_exceptions)
            Korvlib::Random::goBack(m_before);
    }

private:
    Korvlib::Random::Place m_before;
    int m_exceptions = std::uncaught_exceptions();
};

} // namespace

std::span<const AUDIO_ID> GameScene::preloadedEffects() {
    return kPreloadedEffects;
}

GameScene::GameScene(const Data::GameStartData& start) : m_game(std::make_unique<Model::RegularGame>(start)) {
    NotificationCenter& notifications = NotificationCenter::shared();
    notifications.addObserver(this, kEnterBackgroundNotification, [this](auto&) { onApplicationDidEnterBackground(); });
    notifications.addObserver(this, kEnterForegroundNotification,
                              [this](auto&) { onApplicationWillEnterForeground(); });
    initGame();
}

GameScene::~GameScene() {
    NotificationCenter::shared().removeObserver(this);
    removeFromAllConnectedEvents();
    removeAllChildren();
    if (m_stageLayer)
        m_stageLayer->cleanup(); // It is no child while a tutorial runs.
    TextureCache::shared().removeUnused();
    if (stageInfo().isBossStage() && !(m_pendingStage && m_pendingStage->isBossStage()))
        UI::BossUILayer::releaseFiles();
    if (m_pendingStage)
        return;
    UI::LateAsset::releaseAll(UI::ShownIn::Stage);
    ResourceManager::unloadResource(kCommonResources);
    if (!m_stageResources.empty())
        unloadStageResources();
    for (const AUDIO_ID effect : kPreloadedEffects)
        AudioManager::sharedAudioManager().unloadEffect(effect);
}

void GameScene::initGame() {
    m_game->loadConfigs();

    m_game->regularStageStartEvent.connect(this, &GameScene::onRegularStageStart);
    m_game->regularStageEndEvent.connect(this, &GameScene::onRegularStageEnd);
    m_game->bossStageStartEvent.connect(this, &GameScene::onBossStageStart);
    m_game->bossStageEndEvent.connect(this, &GameScene::onBossStageEnd);
    m_game->gameFinishEvent.connect(this, &GameScene::onGameFinish);
    m_game->gameOverEvent.connect(this, &GameScene::onGameFaild);
    m_game->getGameData().fullPoolEvent.connect(this, &GameScene::onFullPool);

    GlobalEventAdapter& events = GlobalEventAdapter::getInstance();
    events.diamondLayerShownEvent.connect(this, &GameScene::onDiamondLayerShow);
    events.diamondLayerHiddenEvent.connect(this, &GameScene::onDiamondLayerHide);
}

void GameScene::initData() {
    const KeptChance chance(m_chanceBefore);
    // The round list names the stage's files: without it, or without the round, the stage does not open.
    m_stageResources =
        Model::StageConfigManager::sharedStageConfigManager().getRegularResourceConfig(m_game->getStageIndex());
    Model::StageFactory::checkWaves(stageInfo());
    Model::CustomerFactory::checkMoods();
    AnimationConfigUtils::shareAnimationConfigUtils().removeSceneAnimationAttrs(Utils::ANIMATION_ID::Decorations);
    ResourceManager::loadResource(kCommonResources);
    // What comes long after the start, on a timer, at a touch or with the boss, is checked now.
    UI::LateAsset::checkAll(stageInfo().isBossStage() ? UI::ShownIn::BossStage : UI::ShownIn::Stage,
                            m_game->getStageIndex());
    m_itemAnimationCenter = std::make_unique<UI::ItemAnimationCenter>(*this);
    for (const AUDIO_ID effect : kPreloadedEffects)
        AudioManager::sharedAudioManager().preloadEffect(effect);
    raiseInitDataDoneEvent();
}

void GameScene::initUI() {
    const KeptChance chance(m_chanceBefore);
    initHud();

    m_messageLayer = make<UI::MessageLayer>();
    m_messageLayer->counterAnimationEndEvent.connect(this, &GameScene::onCounterAnimationEndEvent);
    m_messageLayer->maffickEndEvent.connect(this, [this] { resumeGame(PauseReason::FullPool); });
    // A game that could not be paused, by its button or by a visit to the background, would leave no way out.
    m_messageLayer->createPauseLayer(this);
    addChild(m_messageLayer, kMessageZOrder, Child::MessageLayer);

    m_itemAnimationCenter->setBuffStartPoint(m_hud->getBuffStartPosition());
    changeRegularStage();
    raiseInitUIDoneEvent();
}

// Each frame steps the game before the stage that shows it: a customer who appears is moved by the same frame's
// physics, and a collision is met in the frame that made it. So the scene's update is scheduled ahead of its
// children's, which schedule theirs as they enter.
void GameScene::onEnter() {
    if (isPrepared())
        scheduleUpdate();
    SceneBase::onEnter();
}

// The stage was built as the scene prepared, and what it shows later was checked then. Only now does the game begin:
// its log entry, its analytics, its music.
void GameScene::onFirstEnter() {
    m_game->start();
}

void GameScene::initHud() {
    m_hud = UI::GameUILayer::createWithOwner(this);
    addChild(m_hud, kHudZOrder, Child::Hud);
    m_hud->setScore(score());
    m_hud->setItemSlotLimit(std::min(m_game->getStageIndex(), kItemSlots));
    m_hud->itemEvent.connect(this, &GameScene::onItemClick);

    Data::GameData& data = m_game->getGameData();
    data.scoreEvent.connect(m_hud, &UI::GameUILayer::setScore);
    data.skipScoreEvent.connect(m_hud, &UI::GameUILayer::onScoreChangeDistance);
}

void GameScene::bind(LayoutBinder& layout) {
    layout.optionalMember("m_result_score", m_result_score);
    layout.handler("onPauseBtnUpInside", this, &GameScene::onPauseBtnUpInside);
    layout.handler("onBtnResumeUpInside", this, &GameScene::onBtnResumeUpInside);
    layout.handler("onBtnExitUpInside", this, &GameScene::onBtnExitUpInside);
    layout.handler("onBackBtnUpinside", this, &GameScene::onBackBtnUpinside);
    layout.handler("onRestartBtnUpinside", this, &GameScene::onRestartBtnUpinside);
    layout.handler("onNextBtnUpinside", this, &GameScene::onNextBtnUpinside);
}

void GameScene::update(float seconds) {
    m_game->update(seconds);
}

Data::StageInfo GameScene::stageInfo() const {
    return m_game->getCurrentStage().getStageInfo();
}

int GameScene::score() const {
    return m_game->getGameData().getScore();
}

Model::ResourceConfig GameScene::loadStageResources() const {
    try {
        Model::ResourceConfig round = ResourceManager::loadResource(m_stageResources);
        UI::requireStageParts({kCommonResources, ResourceManager::parseFile(kCommonResources)},
                              {m_stageResources, round});
        return round;
    } catch (const engine::MissingAsset& missing) {
        if (missing.file() != m_stageResources)
            throw;
        throw missing.namedIn(Model::StageConfigManager::whereResourcesAreNamed(m_game->getStageIndex()));
    }
}

void GameScene::unloadStageResources() const {
    ResourceManager::unloadResource(m_stageResources);
}

UI::StageLayer* GameScene::getCurrentStageLayer() const {
    return childByTag<UI::StageLayer>(Child::StageLayer);
}

void GameScene::replaceRunStageLayer(UI::StageLayer* layer, bool cleanup) {
    if (layer == getCurrentStageLayer())
        return;
    removeChildByTag(Child::StageLayer, cleanup);
    addChild(layer, kStageZOrder, Child::StageLayer);
    if (!m_stagePauses.empty())
        layer->gamePause();
}

UI::BaseSceneAnimation* GameScene::addScenceAnimation(const Utils::AnimationAttr& attr) {
    if (attr.hierarchy == Utils::Hierarchy::Top)
        return m_hud->addScenceAnimation(attr);
    return getCurrentStageLayer()->addScenceAnimation(attr);
}

void GameScene::addItemBuffSprite(UI::ItemBuffTimerSprite* icon) {
    m_hud->addChild(icon);
}

void GameScene::onRegularStageStart() {
    beginStage();
    if (!doNormalGuide())
        openFog();
}

void GameScene::onBossStageStart() {
    beginStage();
    openFog();
}

void GameScene::beginStage() {
    AudioManager::sharedAudioManager().playEffect(AUDIO_ID::SwitchStage);
    AudioManager::sharedAudioManager().playBackgroundMusic(AUDIO_ID::StageMusic, true);
    bindRegularStage();
}

// Every file that the stage needs is loaded here, as the scene prepares, so a missing one refuses the stage before
// anything of it has begun.
void GameScene::changeRegularStage() {
    const Model::ResourceConfig resources = loadStageResources();
    // Its pictures throw MissingAsset; an init that fails otherwise is our own fault.
    m_stageLayer = UI::RegularStageLayer::create(stageInfo(), resources);
    kv::check(m_stageLayer != nullptr, "the stage layer could not be built");
    // The round's decorations (its group's "conf/Stage/animation/" file, read if present) are only props around the
    // pools: a stage is whole without them, so their file, named in the log, closes nothing.
    const AnimationConfigUtils& placements = AnimationConfigUtils::shareAnimationConfigUtils();
    for (const Utils::AnimationAttr& attr : placements.getSceneAnimationAttrList(Utils::ANIMATION_ID::Decorations))
        m_stageLayer->addScenceAnimation(attr);
    m_stageLayer->setPauseBtnPosition(m_hud->getBtnPauseLocation());

    replaceRunStageLayer(m_stageLayer, true);
    for (Node* node : m_hud->getNeedBodyNodes())
        m_stageLayer->createExtendStaticBody(node, std::string(UI::kItemSlotShapeName));
}

// As the stage starts, its layer and the items hear of it, and its ambience begins.
void GameScene::bindRegularStage() {
    Model::RegularStage& stage = m_game->getCurrentStage();
    m_stageLayer->bindRegularStage(&stage);
    m_game->getGameData().comboEvent.connect(m_stageLayer.get(), &UI::RegularStageLayer::onCombo);
    m_stageLayer->flushDoneEvent.connect(m_messageLayer, &UI::MessageLayer::showMaffickAnimation);
    m_stageLayer->errorFlushDoneEvent.connect(this, &GameScene::dealFaild);
    m_itemAnimationCenter->bindStage(&stage);
    startPlayStageEffect();
}

void GameScene::openFog() {
    pauseModel(PauseReason::Fog);
    m_messageLayer->openFog(stageInfo()).connect(this, &GameScene::onOpenFogDone);
}

void GameScene::onOpenFogDone() {
    if (auto* boss = dynamic_cast<Model::BossStage*>(&m_game->getCurrentStage())) {
        pauseModel(PauseReason::Announcement);
        m_messageLayer->showBossTransLayer().connect(this, &GameScene::onBossTransEnd);
        m_stageLayer->bindBossStage(boss);
    } else if (!doTroubleGuide()) {
        doGuideItem();
    }
    resumeModel(PauseReason::Fog);
}

void GameScene::onBossTransEnd() {
    resumeModel(PauseReason::Announcement);
    doBossGuide(m_game->getStageIndex());
}

void GameScene::onItemClick(_item_id id) {
    if (!m_game->canUseItem(id))
        return;
    if (!Data::User::getInstance().useDiamond(id == _item_id::HappyCandy ? kHappyCandyPrice : kItemPrice))
        return m_hud->showNotEnoughDiamond();
    m_game->useItem(id);
    Utils::LogHelper::useBarItem(id);
    Model::MissionManager::sharedMissionManager().useBarItem(id);
}

} // namespace Controller
