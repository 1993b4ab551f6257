/*
 * Appends values to one growing buffer: every write asks extend() for room and encodes into it,
 * until flush() moves the buffer out and closes the writer.
 */
#include "online/protocol/SendDataWriter.h"

#include "korvlib/bytes/ByteConverter.h"
#include "korvlib/errors/ErrorHook.h"

#include <utility>

namespace WebSocketNS {

void SendDataWriter::write(ByteView bytes) {
    std::ranges::copy(bytes, extend(bytes.size()));
}

void SendDataWriter::write8(std::uint8_t value) {
    ByteConverter::encodeUint8(extend(sizeof(value)), value);
}

void SendDataWriter::write16(std::uint16_t value) {
    ByteConverter::encodeUint16(extend(sizeof(value)), value);
}

void SendDataWriter::write32(std::uint32_t value) {
    ByteConverter::encodeUint32(extend(sizeof(value)), value);
}

void SendDataWriter::writeString(std::string_view text) {
    // Cut before the room is measured, so that the size and the text agree: "abc" takes 2 + 3 = 5
    // bytes.
    text = text.substr(0, ByteConverter::kMaxEncodedText);
    ByteConverter::encodeString(extend(sizeof(std::uint16_t) + text.size()), text);
}

bool SendDataWriter::flush(SendData& out) {
    if (std::exchange(m_flushed, true))
        return false;
    out.data = std::move(m_buffer);
    return true;
}

// The pointer holds until the next call, which may move the buffer.
std::uint8_t* SendDataWriter::extend(std::size_t size) {
    kv::check(!m_flushed, "the writer have invoke flush", "SendDataWriter");
    const std::size_t written = m_buffer.size();
    m_buffer.resize(written + size);
    return m_buffer.data() + written;
}

} // namespace WebSocketNS
