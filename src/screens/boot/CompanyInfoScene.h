// The first scene: the payment provider's logo and then the studio's, each on white. Every logo layer says when its
// time is up; a factory gives null when the logo is missing.
#pragma once

#include "ui/scenes/SceneBase.h"

namespace UI {

class LogoLayer : public engine::ColorLayer {
public:
    LogoLayer() : ColorLayer(engine::kWhite) {}

    Korvlib::Event<LogoLayer*> doneEvent;

protected:
    void raiseDone() { doneEvent.fire(this); }
};

// Holds its logo, if it has one, and begins to fade it.
class CompanyInfoLayer : public LogoLayer {
public:
    void onEnter() override;

protected:
    engine::Node* m_logo = nullptr;

private:
    void fadeLogo();
};

class MMInfoLayer : public CompanyInfoLayer {
public:
    bool init();
};

// Fades its logo in.
class StudioLayer : public LogoLayer {
public:
    bool init() { return startAnimation(); }

private:
    bool startAnimation();
};

} // namespace UI

namespace Controller {

class CompanyInfoScene : public SceneBase {
public:
    static CompanyInfoScene* create() { return engine::create<CompanyInfoScene>(); }

    ~CompanyInfoScene() override;

    bool init() {
        showMMLogoLayer();
        return true;
    }

    std::string_view getName() const override { return "PN10Controller16CompanyInfoSceneE"; }

    // No loading tip is to show over the logos.
    void showTipsForever(const std::string&, int) override {}

    // This edition goes from the first logo straight to the studio's.
    void showCompanyLayer(UI::LogoLayer* finished);

private:
    void initUI() override { raiseInitUIDoneEvent(); }

    void showMMLogoLayer();
    void skipToStudioLayer();
    // `finished` is null when there was no first logo.
    void showStuidioLayer(UI::LogoLayer* finished);
    void startStartScene();
};

} // namespace Controller
