/*
 * Runs the checks of one table row. The request check builds a package and compares its id and
 * bytes, while each reply check hands payloads to a decoder that makes a new package per call, so
 * no state carries over. Decoders end in deliver, which insists on exactly one result event.
 */
#include "online/packages/PackageRow.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace test {

using testing::AnyOf;
using testing::Optional;

void UntypedRow::checkRequest(const Bytes& expected) const {
    const engine::Ref<WebSocketNS::PackageBase> package = m_maker();
    EXPECT_EQ(static_cast<int>(package->getData().protocolId), m_protocolId);
    EXPECT_EQ(package->getData().data, expected) << "request " << m_protocolId;
}

void UntypedRow::checkReply(const Decoder& decode, const Bytes& payload, const Texts& expected) const {
    SCOPED_TRACE(m_protocolId);
    checkDecoded(decode, payload, expected);
    EXPECT_THAT(decode(wire(payload, 0xEEEEEEEE_u32)), Optional(expected)) << "with bytes to spare";

    Bytes refused = payload;
    // The status byte comes first, so the payload must not be empty. After status 0 the fields
    // must equal those of a lone 0 byte.
    refused.front() = 0;
    EXPECT_EQ(decode(refused), decode({0})) << "refused";

    // A cut number must read as 0, not as its leading bytes.
    for (auto end = payload.begin() + 1; end != payload.end(); ++end) {
        const Texts fields = decode({payload.begin(), end}).value_or(Texts{});
        for (std::size_t index = 0; index < fields.size(); ++index)
            EXPECT_THAT(fields[index], AnyOf(expected[index], "0", "")) << "cut at " << end - payload.begin();
    }
}

void UntypedRow::checkKept(const Decoder& decode, const Texts& expected) const {
    for (const Bytes& payload : {Bytes{}, Bytes{0}, Bytes{1}})
        checkDecoded(decode, payload, expected);
}

void UntypedRow::checkDecoded(const Decoder& decode, const Bytes& payload, const Texts& expected) const {
    EXPECT_THAT(decode(payload), Optional(expected)) << "reply " << m_protocolId;

    // Each is a buffer of exactly its size, so that the sanitizer sees any read past the end.
    for (auto end = payload.begin(); end != payload.end(); ++end)
        decode({payload.begin(), end});
}

void UntypedRow::deliver(WebSocketNS::PackageBase& package, const Bytes& payload, const int& resultsRaised) {
    try {
        package.decodeResult(payload);
    } catch (const std::out_of_range&) {
        // The test's own at(), on a list that a short reply left empty.
    }
    // The handler counts before it reads fields, so a throwing at() still leaves 1 here.
    EXPECT_EQ(resultsRaised, 1);
}

} // namespace test
