/*
 * Passes web page requests to the Java activity, which is fetched anew for each call and not kept.
 * Both ways of opening a page share one check of the address.
 */
#include "platform/web/AppWebView.h"

#include "engine/core/Log.h"
#include "platform/java/Methods.h"
#include "platform/web/WebAddress.h"

namespace {

java::ObjectRef activity() {
    return java::callStatic<java::ObjectRef>(java::activity::kGetJavaActivity);
}

void open(const java::Method& method, const std::string& url) {
    if (isWebAddress(url))
        java::call(activity(), method, url);
    else
        engine::log::warning("A link that is not http or https was not opened");
}

} // namespace

void AndroidWebView::openWebView(const std::string& url) {
    open(java::activity::kOpenWebView, url);
}

void AndroidWebView::closeWebView() {
    java::call(activity(), java::activity::kCloseWebView);
}

void AndroidWebView::openWebViewInSystemBrowser(const std::string& url) {
    open(java::activity::kOpenWebViewInSystemBrowser, url);
}
