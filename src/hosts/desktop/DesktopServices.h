// What a phone's Java side and analytics kit are to the game, on a desktop. Device facts come from the machine and
// identify nobody. Vibration, sharing and analytics are lines of the debug log. There is no payment or account
// service, so an order fails with a text that says so, and a login is cancelled.
#pragma once

#include <functional>
#include <string>

namespace desktop {

using LinkOpener = std::function<void(const std::string& url)>;

void openInSystemBrowser(const std::string& url);

// They stay connected until the singletons end.
void connectServices(const LinkOpener& openLink = openInSystemBrowser);

} // namespace desktop
