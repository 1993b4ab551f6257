#include "platform/images/ImageDownload.h"

#include "engine/core/Scheduler.h"
#include "engine/render/Texture.h"
#include "korvlib/config/Settings.h"
#include "platform/web/WebAddress.h"

#include <cstddef>
#include <optional>
#include <utility>

namespace UI {

namespace {

constexpr std::size_t kMaxImageBytes = 8 << 20;

} // namespace

void downloadImage(const std::string& url, engine::HttpClient::Callback callback) {
    if (!isWebAddress(url)) {
        engine::Scheduler::shared().post(
            [callback = std::move(callback)] { callback({.error = "not a web address"}); });
        return;
    }
    engine::HttpClient::shared().send({.url = url,
                                       .headers = {"Referer:" + Korvlib::Settings::shared().imageReferer},
                                       .maxResponseBytes = kMaxImageBytes},
                                      [callback = std::move(callback)](const engine::HttpResponse& response) {
                                          if (response.error.empty())
                                              callback(response);
                                          else
                                              callback({.error = response.error});
                                      });
}

engine::Texture* decodeTexture(std::string_view bytes) {
    std::optional<engine::Image> image = engine::Image::decode(bytes);
    return image ? engine::Texture::fromImage(std::move(*image), engine::kAssetDensity) : nullptr;
}

} // namespace UI
