#include "screens/boot/CompanyInfoScene.h"

#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "korvlib/screen/ScreenHelper.h"
#include "screens/boot/GameHelperScene.h"
#include "ui/scenes/SceneManager.h"

using namespace engine;

namespace {

constexpr const char* kProviderLogo = "CompanyInfoScene/mmlogo.png";
constexpr Point kProviderLogoOffset{0, -25};
constexpr float kHoldSeconds = 1.5f;
constexpr float kFadeOutSeconds = 2;

constexpr const char* kStudioLogo = "CompanyInfoScene/dravel_log.png";
constexpr float kStudioLogoScale = 0.85f;
constexpr Point kStudioLogoAnchor{0.5f, 0.2f};
constexpr float kStudioDelaySeconds = 0.3f;
constexpr float kStudioFadeInSeconds = 1.5f;
constexpr float kStudioHoldSeconds = 1;

} // namespace

namespace UI {

void CompanyInfoLayer::onEnter() {
    LogoLayer::onEnter();
    scheduleOnce(&CompanyInfoLayer::fadeLogo, kHoldSeconds);
}

void CompanyInfoLayer::fadeLogo() {
    if (m_logo)
        m_logo->runAction(act::fadeOut(kFadeOutSeconds));
    scheduleOnce(&CompanyInfoLayer::raiseDone, kHoldSeconds);
}

bool MMInfoLayer::init() {
    // Without its picture the logo is skipped, and the launch goes on to the next one.
    m_logo = Sprite::fromFileIfPresent(kProviderLogo);
    if (!m_logo)
        return false;
    m_logo->setPosition(Utils::ScreenHelper::getCenterPoint() + kProviderLogoOffset);
    addChild(m_logo);
    return true;
}

bool StudioLayer::startAnimation() {
    // Without its picture the logo is skipped, and the launch goes on.
    Sprite* logo = Sprite::fromFileIfPresent(kStudioLogo);
    if (!logo)
        return false;
    logo->setScale(kStudioLogoScale);
    logo->setAnchor(kStudioLogoAnchor);
    logo->setPosition(Utils::ScreenHelper::getCenterPoint());
    logo->setOpacity(0);
    addChild(logo);
    logo->runAction(act::sequence({act::wait(kStudioDelaySeconds), act::fadeIn(kStudioFadeInSeconds),
                                   act::wait(kStudioHoldSeconds), act::call(this, &StudioLayer::raiseDone)}));
    return true;
}

} // namespace UI

namespace Controller {

// The logos live to the end of the frame, so their textures do not yet count as unused: they are dropped by name.
CompanyInfoScene::~CompanyInfoScene() {
    TextureCache::shared().remove(kProviderLogo);
    TextureCache::shared().remove(kStudioLogo);
    TextureCache::shared().removeUnused();
}

// Without the first logo, the studio's comes at once: a missing picture does not keep the game from starting.
void CompanyInfoScene::showMMLogoLayer() {
    if (auto* layer = engine::create<UI::MMInfoLayer>()) {
        layer->doneEvent.connect(this, &CompanyInfoScene::showStuidioLayer);
        addChild(layer);
    } else {
        scheduleOnce(&CompanyInfoScene::skipToStudioLayer, 0);
    }
}

void CompanyInfoScene::skipToStudioLayer() {
    showStuidioLayer(nullptr);
}

void CompanyInfoScene::showCompanyLayer(UI::LogoLayer* finished) {
    auto* layer = make<UI::CompanyInfoLayer>();
    layer->doneEvent.connect(this, &CompanyInfoScene::showStuidioLayer);
    addChild(layer);
    finished->removeFromParent();
}

void CompanyInfoScene::showStuidioLayer(UI::LogoLayer* finished) {
    if (auto* layer = engine::create<UI::StudioLayer>()) {
        layer->doneEvent.connect(this, &CompanyInfoScene::startStartScene);
        addChild(layer);
    } else {
        startStartScene();
    }
    if (finished)
        finished->removeFromParent();
}

void CompanyInfoScene::startStartScene() {
    SceneManager::sharedSceneManager().replaceScene(GameHelperScene::create());
}

} // namespace Controller
