// What differs from one installation to the next: where the services are, and what is shared with them. All of it is
// empty until the host fills it in at start-up, and a service without an address is simply not asked. After that it
// is only read. In a settings file, each field is a member of one JSON object, under its own name.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Korvlib {

struct Settings {
    static Settings& shared();

    // Takes over the fields that the file names. On failure nothing changes, and one line says what is wrong. The game
    // server's host and port are refused as the command line refuses them.
    [[nodiscard]] std::optional<std::string> load(const std::filesystem::path& file);

    // What can name the game server, wherever it is given: a host that is not empty and holds no space or slash, and
    // any port but 0.
    static bool isServerHost(std::string_view host);
    static bool isServerPort(std::uint16_t port) { return port != 0; }

    std::string gameServerHost;
    std::uint16_t gameServerPort = 8998;
    std::uint16_t frameMask = 0;

    // Whole addresses, http or https.
    std::string configServiceUrl;
    std::string requestServiceUrl;
    std::string accountServiceUrl;
    std::string webLoginUrl;
    std::string imageReferer;

    std::string bannerHost;

    // The two texts that frame the digest of a signed request. Secret: never logged.
    std::string signingPrefix;
    std::string signingSuffix;
};

} // namespace Korvlib
