// Logging in on a web page. These layers draw nothing: they hold the Java side's web view and, while they are on the
// stage, wait for the page's AuthResult.
#pragma once

#include "engine/scene/Layer.h"
#include "korvlib/events/Event.h"
#include "platform/web/AppWebView.h"
#include "platform/web/AuthResult.h"

#include <string>

class WebLoginLayerBase : public engine::Layer {
public:
    WebLoginLayerBase();

    // Does nothing once the web view has been given up.
    void openWebView(const std::string& url);

    void onEnter() override;
    void onExit() override;

protected:
    virtual void onWebviewRequestCallback(const AuthResult& result) = 0;

    void giveUpWebView();

private:
    void initListener();
    void removeListener();

    engine::Ref<AppWebView> m_webView = AppWebView::create();
};

// Opens the authorisation page of the settings' web-login address, and logs its result.
class AuthWebViewScene final : public WebLoginLayerBase {
public:
    static engine::Scene* scene();

    AuthWebViewScene();
    ~AuthWebViewScene() override;

    void closeWebView() { giveUpWebView(); }

    void onEnter() override;

private:
    void open();
    void onWebviewRequestCallback(const AuthResult& result) override { setAuthResult(result.userId, result.time); }
    void setAuthResult(const std::string& userId, const std::string& time);
};

// Opens a page, makes the user id of its first result the player's, and removes itself. The web view stays open.
class LoginWebViewLayer final : public WebLoginLayerBase {
public:
    static LoginWebViewLayer* createWithUrl(const std::string& url);

    LoginWebViewLayer();
    ~LoginWebViewLayer() override;

    void removeWebView() { giveUpWebView(); }

    Korvlib::Event<bool> loginResultEvent;

private:
    void onWebviewRequestCallback(const AuthResult& result) override { setRequestResult(result.userId, result.time); }
    void setRequestResult(const std::string& userId, const std::string& time);
};
