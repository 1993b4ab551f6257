// An account at the publisher, as its SDK describes it. The access token is a secret: it is never logged or stored.
#pragma once

#include <cstdint>
#include <string>

namespace Data {

struct KavloUser {
    std::string uid;
    std::string nickName;
    std::string userName;
    std::string accessToken;
    std::int64_t expiredAt = 0;
    bool loggedIn = false; // Only when the SDK gave a user.

    bool operator==(const KavloUser&) const = default;
};

} // namespace Data
