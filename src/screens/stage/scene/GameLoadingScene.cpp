#include "screens/stage/scene/GameLoadingScene.h"

#include "engine/armature/Armature.h"
#include "engine/core/Log.h"
#include "engine/core/MissingAsset.h"
#include "engine/text/Label.h"
#include "korvlib/screen/ScreenHelper.h"
#include "korvlib/text/StringHelper.h"
#include "platform/audio/AudioManager.h"
#include "rules/stages/StageConfigManager.h"
#include "screens/stage/scene/GameScene.h"
#include "screens/stage/scene/StageGroups.h"
#include "ui/resources/SharedAssets.h"
#include "ui/scenes/SceneManager.h"

#include <span>
#include <utility>

namespace Controller {

using namespace engine;

namespace {

constexpr float kShownSeconds = 1;
constexpr float kFontSize = 25;
constexpr Point kLowerRight{1, 0};
constexpr Point kTextFromCorner{-50, 30};
constexpr float kPipeAboveText = 20;

} // namespace

void GameLoadingScene::initUI() {
    // So that the stage's first frame finds its pictures decoded.
    Model::StageConfigManager& rounds = Model::StageConfigManager::sharedStageConfigManager();
    rounds.init();
    const int round = m_startData.stage.getStageIndex();
    const std::string roundResources = rounds.getRegularResourceConfig(round);
    for (const std::string& group : {std::string(GameScene::kCommonResources), roundResources}) {
        std::optional<MissingAsset> missing = Utils::ResourceManager::loadPicturesIfPresent(group);
        if (!missing)
            continue;
        // The round's group that cannot be read is named where the list of rounds names it, as the stage names it.
        if (group == roundResources && missing->file() == roundResources)
            missing = missing->namedIn(Model::StageConfigManager::whereResourcesAreNamed(round));
        m_untold.push_back(*std::move(missing));
    }
    // Loaded whole, the groups may still lack what the stage makes by name: the stage's refusal names it.
    if (m_untold.empty()) {
        try {
            const Model::ResourceConfig common = Utils::ResourceManager::parseFile(GameScene::kCommonResources);
            const Model::ResourceConfig ofRound = Utils::ResourceManager::parseFile(roundResources);
            UI::requireStageAhead({GameScene::kCommonResources, common}, {roundResources, ofRound});
        } catch (const MissingAsset& missing) {
            m_untold.push_back(missing);
        }
    }

    auto* layer = make<ColorLayer>();

    Label* text = UI::textLabel(localized("game_loading_tips_0"), kFontSize);
    text->setAnchor(kLowerRight);
    text->setPosition(Utils::ScreenHelper::getRightBottomPoint() + kTextFromCorner);
    layer->addChild(text);

    if (Armature* pipe = Armature::createIfPresent("water_pipe")) {
        pipe->animation().playByIndex(0);
        pipe->setAnchor(kLowerRight);
        pipe->setPosition(text->position() + Point{0, text->contentSize().height + kPipeAboveText});
        layer->addChild(pipe);
    }

    addChild(layer);
    raiseInitUIDoneEvent();
}

// A stage that is refused for what its pictures lack names it; a loading scene that goes without one names it as it
// is left (for the stage, or as the game ends), or, never shown, as it goes.
GameLoadingScene::~GameLoadingScene() {
    tellUntold();
}

void GameLoadingScene::tellUntold() {
    for (const MissingAsset& missing : std::exchange(m_untold, {})) {
        if (isFirstTelling(missing.file()))
            log::error("{}", missing.what());
    }
}

void GameLoadingScene::onExit() {
    tellUntold();
    SceneBase::onExit();
}

void GameLoadingScene::onEnter() {
    SceneBase::onEnter();
    if (!std::exchange(m_started, true)) {
        scheduleOnce(&GameLoadingScene::startGame, kShownSeconds);
        schedule(&GameLoadingScene::preloadNextEffect);
    }
}

// The stage's sounds, one a frame while this scene is shown. Decoded all at once as the stage is built, they took the
// larger part of the time that its first frame spent stepping. What this scene has no time for, the stage loads itself.
void GameLoadingScene::preloadNextEffect() {
    const std::span effects = GameScene::preloadedEffects();
    if (m_effectsPreloaded < effects.size())
        Utils::AudioManager::sharedAudioManager().preloadEffect(effects[m_effectsPreloaded++]);
    if (m_effectsPreloaded == effects.size())
        unschedule(&GameLoadingScene::preloadNextEffect);
}

void GameLoadingScene::startGame() {
    GameScene* game = GameScene::create(m_startData);
    // A stage that cannot be built does not start, and the player goes back to where they chose it.
    game->prepareFailedEvent.connect(this, [this] {
        m_untold.clear();
        scheduleOnce(&GameLoadingScene::goBack, 0);
    });
    SceneManager::sharedSceneManager().replaceScene(game);
}

void GameLoadingScene::goBack() {
    SceneManager::sharedSceneManager().popScene();
}

} // namespace Controller
