#include "screens/menu/story/StoryScene.h"

#include "engine/render/SpriteFrame.h"
#include "korvlib/config/ConfigManager.h"
#include "korvlib/screen/ResourcesManager.h"
#include "korvlib/screen/ScreenHelper.h"
#include "platform/analytics/LogHelper.h"
#include "player/UserDataHelper.h"
#include "screens/menu/rounds/RoundChooserScene.h"
#include "screens/menu/title/MainScene.h"
#include "ui/animation/CustomAnimation.h"
#include "ui/scenes/SceneManager.h"
#include "ui/touch/Clickables.h"

namespace Controller {

using namespace engine;
using UI::ClickedSprite;

namespace {

constexpr std::string_view kPagesFile = "conf/storyscene/anim.conf";
constexpr const char* kSkipPicture = "img/StoryScene/skip.png";
constexpr const char* kStartPicture = "img/StoryScene/start.png";
constexpr const char* kNextPicture = "img/StoryScene/next.png";
constexpr Point kSkipPosition{20, 30};
constexpr Point kCornerOffset{-30, 30};

constexpr int kSkipZOrder = 1;
constexpr int kStartZOrder = 0;
constexpr int kNextZOrder = 10;

} // namespace

StoryScene::StoryScene(_StoryType type) : m_type(type) {}

void StoryScene::initUI() {
    // The corner buttons come later, when a page ends, outside any preparation: without their pictures the story does
    // not open at all. Their pictures are only looked for here, since a story skipped at once never shows them.
    for (const char* picture : {kStartPicture, kNextPicture})
        engine::SpriteFrameCache::shared().checkPicture(picture);
    playVideo();
    addSkipButton();
    raiseInitUIDoneEvent();
}

void StoryScene::playVideo() {
    for (const char* sheet : {"img/StoryScene.plist", "img/Guide.plist"})
        SpriteFrameCache::shared().addSheet(sheet);
    // Without its pages the story would be an empty screen, so their file refuses it. What moves on each page (the
    // page's "child" file) is not needed: a page without it still shows its picture, so the story opens without it.
    Korvlib::ConfigManager::sharedConfigManager().readConf(kPagesFile);
    UI::CustomAnimationLayer* animation = UI::CustomAnimation::parseAnim(kPagesFile);
    animation->setPosition({static_cast<float>(Korvlib::ResourcesManager::sharedResourceManager().getOffsetX()), 0});
    animation->finishedEvent.connect(this, &StoryScene::onAnimationPageEndSlot);
    removeChildByTag(ChildTag::Animation);
    addChild(animation, 0, ChildTag::Animation);
}

// The introduction counts as seen once it is on screen: one that was refused is offered again at the next start.
void StoryScene::onFirstEnter() {
    if (m_type != _StoryType::Introduction)
        return;
    Utils::UserDataHelper& saved = Utils::UserDataHelper::getInstance();
    saved.setMaxStageUnlocked(0, 0);
    saved.setFirstStartUp(false);
}

void StoryScene::addSkipButton() {
    auto* skip = ClickedSprite::create(kSkipPicture);
    skip->setAnchor({0, 0});
    skip->setPosition(kSkipPosition);
    skip->clickedEvent.connect(this, &StoryScene::onSkipClickSlot);
    addChild(skip, kSkipZOrder);
}

ClickedSprite* StoryScene::addCornerButton(const char* picture, int zOrder) {
    auto* button = ClickedSprite::create(picture);
    button->setAnchor({1, 0});
    button->setPosition(Utils::ScreenHelper::getRightBottomPoint() + kCornerOffset);
    addChild(button, zOrder, ChildTag::Button);
    return button;
}

void StoryScene::addNextButton() {
    ClickedSprite* next = addCornerButton(kNextPicture, kNextZOrder);
    next->setEnable(false);
    next->setVisible(false);
    next->clickedEvent.connect(this, &StoryScene::onNextClickSlot);
}

void StoryScene::onAnimationPageEndSlot() {
    addCornerButton(kStartPicture, kStartZOrder)->clickedEvent.connect(this, &StoryScene::onPlayFinish);
}

void StoryScene::onPlayFinish() {
    childByTag<ClickedSprite>(ChildTag::Button)->setEnable(false);
    finishedEvent.fire(false);
    startGameScene();
}

void StoryScene::onSkipClickSlot() {
    if (m_type != _StoryType::Introduction)
        return;
    startGameScene();
    Utils::LogHelper::onEvent("skip_story");
}

void StoryScene::onNextClickSlot() {
    playButtonClickedSfx();
    auto* next = childByTag<ClickedSprite>(ChildTag::Button);
    next->setEnable(false);
    next->setVisible(false);
    playVideo();
}

// The round chooser is the story's only way on: if it cannot open, the player goes back to the title rather than stay
// on a story that has nowhere to go.
void StoryScene::startGameScene() {
    auto* chooser = RoundChooserScene::create();
    chooser->prepareFailedEvent.connect(this, [this] { scheduleOnce(&StoryScene::backToTitle, 0); });
    SceneManager::sharedSceneManager().replaceScene(chooser);
}

void StoryScene::backToTitle() {
    SceneManager::sharedSceneManager().replaceScene(MainScene::create());
}

} // namespace Controller
