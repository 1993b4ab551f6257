// Plays the story once, on the way from the main menu to the round chooser. It can be skipped at any time; at its end a
// start button appears. The introduction is recorded as seen as it first comes on screen, not before.
#pragma once

#include "ui/scenes/SceneBase.h"

namespace UI {
class ClickedSprite;
}

namespace Controller {

enum class _StoryType { Introduction = 0 };

class StoryScene : public SceneBase {
public:
    enum class ChildTag { Animation = 290, Button = 291 };

    static StoryScene* create(_StoryType type) { return engine::make<StoryScene>(type); }

    explicit StoryScene(_StoryType type);

    std::string_view getName() const override { return "PN10Controller10StorySceneE"; }

    // For a story of several parts, which this edition does not have. The button starts hidden.
    void addNextButton();

    // When the player goes on after the end.
    Korvlib::Event<bool> finishedEvent;

private:
    void initUI() override;
    void onFirstEnter() override;

    void playVideo();
    void addSkipButton();
    UI::ClickedSprite* addCornerButton(const char* picture, int zOrder);

    void onAnimationPageEndSlot();
    void onPlayFinish();
    void onSkipClickSlot();
    void onNextClickSlot();
    void startGameScene();
    void backToTitle();

    _StoryType m_type;
};

} // namespace Controller
