// Web pages, which the Java side shows: over the game, or in the system's browser. Addresses come from servers, so
// only http and https ones are opened. Without a running activity nothing happens.
#pragma once

#include "engine/core/Object.h"

#include <string>

class AndroidWebView {
public:
    static void openWebView(const std::string& url);
    static void closeWebView();
    static void openWebViewInSystemBrowser(const std::string& url);
};

// What a screen holds for as long as it has the web view.
class AppWebView : public engine::Object, public AndroidWebView {
public:
    static AppWebView* create() { return engine::make<AppWebView>(); }
};
