// The desktop program's command line, and the set-up that follows from it. Whatever is wrong is a StartError.
#pragma once

#include "engine/render/Image.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace desktop {

struct Options {
    // Nothing when the command line only asked for help or the version, which has then been printed.
    static std::optional<Options> parse(int argc, const char* const* argv);

    // Fills in the shared settings, and tells the engine its two folders.
    void apply() const;

    engine::PixelSize size{1136, 640};
    bool fullscreen = false;
    bool verbose = false;
    std::filesystem::path dataFolder;   // Empty for the user's default.
    std::filesystem::path settingsFile; // Empty for the user's default, which need not exist.
    std::optional<std::string> server;
    std::optional<std::string> bannerHost;
};

// "WxH", of a shape from 4:3 to 16:9.
engine::PixelSize parseSize(std::string_view text);

// Makes "HOST" or "HOST:PORT" the game server of the shared settings.
void useServer(std::string_view address);

} // namespace desktop
