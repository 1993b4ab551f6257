#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

// Addresses come from servers, and any scheme but these two would let a server reach into the player's machine.
inline bool isWebAddress(std::string_view url) {
    const auto hasScheme = [url](std::string_view scheme) {
        return std::ranges::equal(scheme, url.substr(0, scheme.size()), {}, {},
                                  [](unsigned char letter) { return std::tolower(letter); });
    };
    return hasScheme("http://") || hasScheme("https://");
}
