// Reads a reply in the forms that SendDataWriter writes. A short reply is never an error: a read that finds too few
// bytes answers false, and leaves both its target and the position alone. The reader does not own the bytes.
#pragma once

#include "online/transport/Bytes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Data {
struct StructEconomy;
struct StructGift;
struct StructSoap;
} // namespace Data

namespace WebSocketNS {

class ResponseDataReader {
public:
    explicit ResponseDataReader(ByteView data) : m_rest(data) {}

    std::optional<std::uint8_t> read8();
    bool read8u(std::uint8_t& out);
    bool read16u(std::uint16_t& out);
    bool read32u(std::uint32_t& out);
    bool read32(std::int32_t& out);

    // A zero byte ends the text early. When the bytes that its length announces are missing, it becomes empty.
    bool readString(std::string& out);

    // Reads a status byte: whether it is there, and not 0.
    bool readAccepted();

    // The one byte that follows the status of an accepted reply, or else the fallback.
    std::uint8_t byteAfterStatus(std::uint8_t fallback);

    // Reads each by its type. Once the reply has run out no later field is filled, even one that the remnant of a
    // wider field would fit. Answers whether everything so far was there.
    bool fields(auto&... values) {
        (field(values), ...);
        return !m_ranOut;
    }

    // Reads a list's count and gives the list that many zeroed rows, for the caller to fill.
    template <class Row>
    std::vector<Row>& rows(std::vector<Row>& list) {
        std::uint8_t count = 0;
        field(count);
        list.resize(count);
        return list;
    }

    ByteView rest() const { return m_rest; }

private:
    void field(std::uint8_t& value);
    void field(std::uint16_t& value);
    void field(std::uint32_t& value);
    void field(std::int16_t& value);
    void field(std::int32_t& value);
    void field(std::string& text);

    // The records that many replies hold. Their own status is not on the wire.
    void field(Data::StructEconomy& economy);
    void field(Data::StructSoap& soap);
    void field(Data::StructGift& gift);

    template <class Row>
    void field(std::vector<Row>& list) {
        for (Row& row : rows(list))
            field(row);
    }

    // A run of fixed length has no count.
    template <class Row, std::size_t Size>
    void field(std::array<Row, Size>& run) {
        for (Row& row : run)
            field(row);
    }

    template <class Number>
    bool readNumber(Number& out);

    ByteView m_rest;
    bool m_ranOut = false;
};

} // namespace WebSocketNS
