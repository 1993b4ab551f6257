/*
 * Turns game messages into frames and back, with the masked length in front as the check.
 */
#include "online/protocol/Frame.h"

#include "engine/core/Log.h"
#include "online/protocol/ResponseDataReader.h"
#include "online/protocol/SendDataWriter.h"

#include <string_view>

namespace WebSocketNS {

namespace {

// Returning nullopt_t lets parse() log and leave in a single statement.
std::nullopt_t drop(std::string_view reason) {
    engine::log::warning("{}", reason);
    return std::nullopt;
}

} // namespace

std::optional<Frame> Frame::parse(ByteView message, std::uint16_t mask) {
    ResponseDataReader in(message);
    std::uint16_t length = 0;
    std::uint8_t dataId = 0;
    std::uint16_t protocolId = 0;

    if (!in.read16u(length))
        return drop("parseVerifyData fail");
    // The length's own two bytes are already read, so a 2-byte payload counts 1 + 2 + 2 = 5, which
    // a mask of 0x00FF turns into 0xFA.
    if (length != low16(in.rest().size() ^ mask))
        return drop("Invalid data");
    if (!in.read8u(dataId))
        return drop("parseDataId fail");
    if (!in.read16u(protocolId))
        return drop("parseProtocolData fail");
    return Frame{dataId, ProtocolId{protocolId}, in.rest()};
}

Bytes Frame::toBytes(std::uint16_t mask) const {
    const std::size_t length = sizeof(dataId) + sizeof(protocolId) + payload.size();
    SendDataWriter out;
    out.fields(low16(length ^ mask), dataId, low16(protocolId));
    out.write(payload);

    // Only the bytes are used; the ids are already among them.
    SendData message;
    out.flush(message);
    return message.data;
}

} // namespace WebSocketNS
