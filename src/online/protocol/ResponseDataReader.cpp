/*
 * Takes typed values off the front of m_rest, which shrinks as they are read. The read functions
 * report a shortage to their caller, while the field overloads note it in m_ranOut and skip what
 * comes later, so a decoder can list its fields and look at the outcome once. Records are broken
 * down into the same fields, in wire order.
 */
#include "online/protocol/ResponseDataReader.h"

#include "data/GiftData.h"
#include "data/replies/Economy.h"
#include "data/replies/Status.h"
#include "korvlib/bytes/ByteConverter.h"

#include <algorithm>

namespace WebSocketNS {

template <class Number>
bool ResponseDataReader::readNumber(Number& out) {
    // Checked first, since decode() gets a bare pointer and no size.
    if (m_rest.size() < sizeof(Number))
        return false;
    m_rest = m_rest.subspan(ByteConverter::decode(out, m_rest.data()));
    return true;
}

std::optional<std::uint8_t> ResponseDataReader::read8() {
    std::uint8_t byte = 0;
    return read8u(byte) ? std::optional(byte) : std::nullopt;
}

bool ResponseDataReader::read8u(std::uint8_t& out) {
    return readNumber(out);
}

bool ResponseDataReader::read16u(std::uint16_t& out) {
    return readNumber(out);
}

bool ResponseDataReader::read32u(std::uint32_t& out) {
    return readNumber(out);
}

bool ResponseDataReader::read32(std::int32_t& out) {
    return readNumber(out);
}

bool ResponseDataReader::readString(std::string& out) {
    std::uint16_t length = 0;
    if (!read16u(length))
        return false;
    // Cleared before the check, so a text cut short comes out empty; if even the length is
    // missing, the old text stays.
    out.clear();
    if (m_rest.size() < length)
        return false;

    const ByteView text = m_rest.first(length);
    // The bytes a, b, 0, c, d give "ab", yet all five are skipped, so the next field starts in the
    // right place.
    out.assign(text.begin(), std::ranges::find(text, 0));
    m_rest = m_rest.subspan(length);
    return true;
}

bool ResponseDataReader::readAccepted() {
    // A missing status counts as refused.
    return read8().value_or(Data::kStatusRefused) != Data::kStatusRefused;
}

std::uint8_t ResponseDataReader::byteAfterStatus(std::uint8_t fallback) {
    return readAccepted() ? read8().value_or(fallback) : fallback;
}

void ResponseDataReader::field(std::uint8_t& value) {
    m_ranOut = m_ranOut || !read8u(value);
}

void ResponseDataReader::field(std::uint16_t& value) {
    m_ranOut = m_ranOut || !read16u(value);
}

void ResponseDataReader::field(std::uint32_t& value) {
    m_ranOut = m_ranOut || !read32u(value);
}

void ResponseDataReader::field(std::int16_t& value) {
    m_ranOut = m_ranOut || !readNumber(value);
}

void ResponseDataReader::field(std::int32_t& value) {
    m_ranOut = m_ranOut || !read32(value);
}

void ResponseDataReader::field(std::string& text) {
    m_ranOut = m_ranOut || !readString(text);
}

void ResponseDataReader::field(Data::StructEconomy& economy) {
    fields(economy.coin, economy.diamond);
}

void ResponseDataReader::field(Data::StructSoap& soap) {
    fields(soap.soap, soap.soapCountDown);
}

void ResponseDataReader::field(Data::StructGift& gift) {
    std::uint8_t type = 0;
    fields(type, gift.id, gift.count);
    // The byte went through a local because field() has no overload for GiftType; if it was
    // missing, the type becomes the one numbered 0, while id and count stay as they were.
    gift.type = Data::GiftType{type};
}

} // namespace WebSocketNS
