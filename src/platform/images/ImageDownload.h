// What the two kinds of remote picture share: how one is fetched, and how its bytes become a texture.
#pragma once

#include "engine/io/HttpClient.h"

#include <string>
#include <string_view>

namespace engine {
class Texture;
}

namespace UI {

// Calls back in a later frame. A picture that is too large, or whose address is not http or https, fails like a
// broken transfer: with no status and no body.
void downloadImage(const std::string& url, engine::HttpClient::Callback callback);

// From PNG or JPEG bytes, at the density of the game's own pictures. Null for anything else.
engine::Texture* decodeTexture(std::string_view bytes);

} // namespace UI
