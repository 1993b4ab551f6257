// Writes the fields of a request in order. A field's type is its width: numbers are big-endian, a flag is a byte, a
// text has a 16-bit length before it and a list an 8-bit count. Writing after flush() is a fatal error.
#pragma once

#include "online/protocol/ProtocolId.h"
#include "online/transport/Bytes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace WebSocketNS {

// A request, ready to be framed.
struct SendData {
    std::uint8_t dataId = 0; // Given when it is sent.
    ProtocolId protocolId{};
    Bytes data;
};

// For values that are wider in the game than on the wire.
constexpr std::uint8_t low8(auto value) {
    return static_cast<std::uint8_t>(value);
}

// A yes or no that the wire carries in a byte of its own.
constexpr std::uint8_t flag8(bool on) {
    return on ? 1 : 0;
}

constexpr std::uint16_t low16(auto value) {
    return static_cast<std::uint16_t>(value);
}

template <class Value>
std::vector<std::uint16_t> eachLow16(const std::vector<Value>& values) {
    std::vector<std::uint16_t> cut(values.size());
    std::ranges::transform(values, cut.begin(), low16<Value>);
    return cut;
}

class SendDataWriter {
public:
    static constexpr std::size_t kMaxRows = 255;

    void write(ByteView bytes);
    void write8(std::uint8_t value);
    void write16(std::uint16_t value);
    void write32(std::uint32_t value);
    void writeString(std::string_view text);

    void fields(const auto&... values) { (field(values), ...); }

    // Writes a list's count, and gives the rows that the caller is to write: as many as the count can announce.
    template <class Row>
    std::span<const Row> rows(const std::vector<Row>& list) {
        write8(countOf(list));
        return {list.data(), countOf(list)};
    }

    static std::uint8_t countOf(const auto& list) { return low8(std::min(list.size(), kMaxRows)); }

    // Hands over what was written. False, with no change, the second time.
    bool flush(SendData& out);

private:
    void field(bool flag) { write8(flag); }
    void field(std::uint8_t value) { write8(value); }
    void field(std::uint16_t value) { write16(value); }
    void field(std::uint32_t value) { write32(value); }
    void field(std::string_view text) { writeString(text); }
    void field(const char*) = delete; // It would pass for a flag.

    template <class Row>
    void field(const std::vector<Row>& list) {
        for (const Row& row : rows(list))
            field(row);
    }

    std::uint8_t* extend(std::size_t size);

    Bytes m_buffer;
    bool m_flushed = false;
};

} // namespace WebSocketNS
