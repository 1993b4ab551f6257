// What reaches the local server from a player. An even first byte makes the rest the target of an HTTP GET, an odd one
// a WebSocket message, which is taken apart as a frame and answered as the server answers it.
#include "FuzzSupport.h"
#include "engine/io/Files.h"
#include "korvlib/config/Settings.h"
#include "online/protocol/Frame.h"
#include "server/service/Banners.h"
#include "server/service/GameService.h"

#include <memory>

namespace {

constexpr std::size_t kGet = 0;

server::GameService& service() {
    static const auto shared = std::make_unique<server::GameService>(engine::files::dataFolder() / "server");
    return *shared;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::setUp();
    fuzz::Choice choice{};
    if (!fuzz::choose(data, size, 2, choice))
        return 0;
    if (choice.pick == kGet) {
        (void)server::bannerPage(choice.text());
        return 0;
    }

    const std::uint16_t mask = Korvlib::Settings::shared().frameMask;
    const std::optional<WebSocketNS::Frame> request = WebSocketNS::Frame::parse(choice.rest, mask);
    if (!request)
        return 0;
    const WebSocketNS::Bytes payload = service().answer(*request);
    const WebSocketNS::Bytes reply = WebSocketNS::Frame{request->dataId, request->protocolId, payload}.toBytes(mask);

    // The game must be able to take the reply apart again.
    if (!WebSocketNS::Frame::parse(reply, mask))
        std::abort();
    return 0;
}
