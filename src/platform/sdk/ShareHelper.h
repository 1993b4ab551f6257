// Sharing on social networks, which the Java side does, and the screenshots that go with it. UI thread only.
#pragma once

#include "korvlib/events/Event.h"

#include <string>

namespace Utils {

enum class _ShareType { WeiXin = 1, Tencent = 2, SinaWB = 3 };

class ShareHelper {
public:
    static ShareHelper& shareInstance();

    // `imageFile` is empty, or the name given to screenShotScene(). The first lets the player choose the channel.
    static void showShareLayer(const std::string& text, const std::string& imageFile);
    static void share(_ShareType channel, const std::string& text, const std::string& imageFile);

    // Saves the running scene in the data folder, under a name that ends in ".jpg". An empty one is an assertion
    // failure.
    static void screenShotScene(const std::string& fileName);

    void onShareSuccess(int channel) { shareSuccessEvent.fire(static_cast<_ShareType>(channel)); }

    Korvlib::Event<_ShareType> shareSuccessEvent;
};

} // namespace Utils
