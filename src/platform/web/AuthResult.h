// The end of a web login, which the shared notification centre posts on the UI thread.
#pragma once

#include <string>

struct AuthResult {
    static constexpr const char* kNotification = "authRequestCallback";

    std::string userId;
    std::string time;
};
