#include "server/service/Banners.h"

#include "engine/io/Files.h"

#include <fmt/format.h>

#include <array>

namespace server {

namespace {

struct Banner {
    std::string_view picture; // Also its path among the assets.
    std::string_view link;
    std::string_view greeting;
};

constexpr std::array kBanners{
    // "Welcome to the bath house! The water is just right."
    Banner{"/image/big_bar_map/AD1.png", "/?ac=ad_redirect&link=begin", "欢迎光临澡堂！水温刚刚好。"},
    // "Thank you for playing. Come again soon!"
    Banner{"/image/big_bar_map/AD2.png", "/?ac=ad_redirect&link=end", "感谢游玩，欢迎下次光临！"},
};

constexpr std::string_view kLinkedPage = R"(<!DOCTYPE html>
<html lang="zh-CN">
<meta charset="utf-8">
<title>Brenova</title>
<body style="margin: 3em; text-align: center; font-family: sans-serif; color: #4a2a18; background: #fff3dc">
<img src="{}" alt="" style="max-height: 70vh">
<h1>{}</h1>
</body>
</html>
)";

} // namespace

std::optional<Page> bannerPage(std::string_view target) {
    for (const Banner& banner : kBanners) {
        if (target == banner.link)
            return Page{"text/html; charset=utf-8", fmt::format(kLinkedPage, banner.picture, banner.greeting)};
        if (target != banner.picture)
            continue;
        if (std::optional<std::string> picture = engine::files::read(banner.picture.substr(1)))
            return Page{"image/png", std::move(*picture)};
    }
    return std::nullopt;
}

} // namespace server
