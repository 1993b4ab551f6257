// One message of the game protocol, the same in both directions:
//
//     u16  the number of bytes that follow, XORed with a mask that both sides know
//     u8   data id: a reply repeats that of its request
//     u16  protocol id
//     ...  payload
#pragma once

#include "online/protocol/ProtocolId.h"
#include "online/transport/Bytes.h"

#include <cstdint>
#include <optional>

namespace WebSocketNS {

struct Frame {
    // Nothing, and a warning in the log, when the message is too short or its length is wrong. The payload is a view
    // of the message.
    static std::optional<Frame> parse(ByteView message, std::uint16_t mask);

    Bytes toBytes(std::uint16_t mask) const;

    std::uint8_t dataId = 0;
    ProtocolId protocolId{};
    ByteView payload;
};

} // namespace WebSocketNS
