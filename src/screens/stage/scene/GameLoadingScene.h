// The second between choosing a stage and playing it. It then gives its place on the stack to the game scene.
#pragma once

#include "data/GameStartData.h"
#include "ui/resources/ResourceManager.h"
#include "ui/scenes/SceneBase.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace Controller {

class GameLoadingScene : public SceneBase {
public:
    static GameLoadingScene* create(const Data::GameStartData& start) { return engine::make<GameLoadingScene>(start); }

    explicit GameLoadingScene(Data::GameStartData start) : m_startData(std::move(start)) {}
    ~GameLoadingScene() override;

    std::string_view getName() const override { return "PN10Controller16GameLoadingSceneE"; }

    void onEnter() override;
    void onExit() override;

private:
    void initUI() override;
    void tellUntold();
    void startGame();
    void preloadNextEffect();
    void goBack();

    Data::GameStartData m_startData;
    Utils::LoadedArmature m_waterPipe{"armature/GameLoadingScene/water_pipe"};
    bool m_started = false;
    std::size_t m_effectsPreloaded = 0;
    // What the pictures loaded ahead lack, until the stage's refusal names it, or this scene goes without one.
    std::vector<engine::MissingAsset> m_untold;
};

} // namespace Controller
