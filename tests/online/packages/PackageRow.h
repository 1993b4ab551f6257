// One row of the package table: a package's protocol id and arguments, the bytes it must send, and a reply with the
// fields that it must fill. The same row also checks every truncation of the reply, and its refusal.
#pragma once

#include "online/protocol/PackageBase.h"
#include "support_online/Wire.h"

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

// Names fields of the decoded reply `r`.
#define FIELDS(...) [](const auto& r) { return test::texts(__VA_ARGS__); }

namespace test {

using Texts = std::vector<std::string>;

inline constexpr std::uint32_t kUid = 0x01020304;

template <class Value>
std::string textOf(const Value& value) {
    if constexpr (std::is_convertible_v<Value, std::string>)
        return value;
    else
        return std::to_string(static_cast<long long>(value));
}

Texts texts(const auto&... values) {
    return {textOf(values)...};
}

class UntypedRow {
protected:
    using Maker = std::function<engine::Ref<WebSocketNS::PackageBase>()>;

    // Decodes in a new package. Gives nothing when a row that it looks for is not in the record.
    using Decoder = std::function<std::optional<Texts>(const Bytes& payload)>;

    UntypedRow(int protocolId, Maker maker) : m_protocolId(protocolId), m_maker(std::move(maker)) {}

    void checkRequest(const Bytes& expected) const;
    void checkReply(const Decoder& decode, const Bytes& payload, const Texts& expected) const;
    void checkKept(const Decoder& decode, const Texts& expected) const;
    void checkDecoded(const Decoder& decode, const Bytes& payload, const Texts& expected) const;
    static void deliver(WebSocketNS::PackageBase& package, const Bytes& payload, const int& resultsRaised);

    int m_protocolId;
    Maker m_maker;
};

template <class Package>
class Row : UntypedRow {
public:
    explicit Row(int protocolId, auto... arguments)
        : UntypedRow(protocolId, [=] { return engine::makeRef<Package>(arguments...); }) {}

    const Row& sends(const auto&... fields) const {
        checkRequest(wire(fields...));
        return *this;
    }

    // A reply of these values, in wire order, fills the fields with them, in the same order.
    const Row& reads(auto fields, const auto&... values) const {
        checkReply(decoder(fields), wire(values...), texts(values...));
        return *this;
    }

    // These come back from the request, whatever the status.
    const Row& keeps(auto fields, const auto&... values) const {
        checkKept(decoder(fields), texts(values...));
        return *this;
    }

    // For replies that are not simply their fields.
    const Row& decodes(const Bytes& payload, auto fields, const auto&... values) const {
        checkDecoded(decoder(fields), payload, texts(values...));
        return *this;
    }

private:
    Decoder decoder(auto fields) const {
        return [this, fields](const Bytes& payload) {
            const engine::Ref<WebSocketNS::PackageBase> package = m_maker();
            Korvlib::EventTarget listener;
            std::optional<Texts> decoded;
            int results = 0;
            static_cast<Package&>(*package).resultEvent.connect(&listener, [&](const auto& reply) {
                ++results;
                decoded = fields(reply);
            });
            deliver(*package, payload, results);
            return decoded;
        };
    }
};

} // namespace test
