/*
 * Runs a login on a web page and receives its outcome through the notification centre. The base
 * layer owns the web view and observes AuthResult between onEnter and onExit, handing each result
 * to the subclass. One subclass opens the page from the settings after a short delay and only logs
 * the result; the other opens a given page, stores the user id and reports success or failure.
 */
#include "platform/web/WebLogin.h"

#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "korvlib/config/Settings.h"
#include "player/GlobalData.h"

#include <any>
#include <charconv>
#include <cstdint>
#include <utility>

namespace {

constexpr float kOpeningDelay = 0.5f;

// 0 when the text does not begin with a number that can be an id.
std::uint32_t leadingId(const std::string& text) {
    // Stays 0 when from_chars fails, which covers text without leading digits, a minus sign and
    // overflow. "42abc" gives 42, while "abc", "-5" and "4294967296" give 0.
    std::uint32_t id = 0;
    std::from_chars(text.data(), text.data() + text.size(), id);
    return id;
}

} // namespace

WebLoginLayerBase::WebLoginLayerBase() {
    setBackKeyEnabled(true);
}

void WebLoginLayerBase::openWebView(const std::string& url) {
    if (m_webView)
        m_webView->openWebView(url);
}

void WebLoginLayerBase::giveUpWebView() {
    // The member is emptied before the page is closed, so a second call does nothing and
    // openWebView has no effect from then on. The local reference keeps the object alive during
    // the call.
    if (const engine::Ref<AppWebView> webView = std::exchange(m_webView, nullptr))
        webView->closeWebView();
}

void WebLoginLayerBase::onEnter() {
    initListener();
    Layer::onEnter();
}

void WebLoginLayerBase::onExit() {
    removeListener();
    Layer::onExit();
}

void WebLoginLayerBase::initListener() {
    engine::NotificationCenter::shared().addObserver(this, AuthResult::kNotification, [this](const std::any& result) {
        // The cast throws std::bad_any_cast unless the notification carries exactly an AuthResult,
        // so whoever posts under this name has to send that type.
        onWebviewRequestCallback(std::any_cast<const AuthResult&>(result));
    });
}

void WebLoginLayerBase::removeListener() {
    engine::NotificationCenter::shared().removeObserver(this);
}

engine::Scene* AuthWebViewScene::scene() {
    auto* scene = engine::make<engine::Scene>();
    scene->addChild(engine::make<AuthWebViewScene>());
    return scene;
}

AuthWebViewScene::AuthWebViewScene() {
    engine::log::debug("AuthWebViewScene");
}

AuthWebViewScene::~AuthWebViewScene() {
    engine::log::debug("~AuthWebViewScene");
}

void AuthWebViewScene::onEnter() {
    WebLoginLayerBase::onEnter();
    scheduleOnce(&AuthWebViewScene::open, kOpeningDelay);
}

void AuthWebViewScene::open() {
    // The query is appended as it is, so the address in the settings must not have one of its own.
    openWebView(Korvlib::Settings::shared().webLoginUrl + "?ac=ostraauth&uid=1");
}

void AuthWebViewScene::setAuthResult(const std::string& userId, const std::string& time) {
    engine::log::debug("userId: {}, time = {}", userId, time);
    engine::log::debug("setRequestResult ok");
}

LoginWebViewLayer* LoginWebViewLayer::createWithUrl(const std::string& url) {
    auto* layer = engine::make<LoginWebViewLayer>();
    // The page opens before the layer is on the stage, but results are observed only from onEnter.
    // The caller has to add the layer promptly.
    layer->openWebView(url);
    return layer;
}

LoginWebViewLayer::LoginWebViewLayer() {
    engine::log::debug("LoginWebViewLayer");
}

LoginWebViewLayer::~LoginWebViewLayer() {
    engine::log::debug("~LoginWebViewLayer");
}

void LoginWebViewLayer::setRequestResult(const std::string& userId, const std::string& time) {
    engine::log::debug("userId: {}, time = {}", userId, time);
    const std::uint32_t uid = leadingId(userId);
    const bool succeeded = uid > 0 && !time.empty();
    // The id is stored before the event fires, so listeners already find the new player's uid. A
    // failed login leaves the old one in place.
    if (succeeded)
        Data::GlobalData::sharedGlobalData().setUid(uid);
    loginResultEvent.fire(succeeded);
    engine::log::debug("setRequestResult ok");
    removeFromParent();
}
