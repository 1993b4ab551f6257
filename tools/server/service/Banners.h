// The web side of the server: the pictures of the round chooser's two banner cards, and the pages that they link to.
#pragma once

#include "server/service/Listener.h"

#include <optional>
#include <string_view>

namespace server {

// Nothing for any other target, and for a picture that the asset folder lacks.
std::optional<Page> bannerPage(std::string_view target);

} // namespace server
