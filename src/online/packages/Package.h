// The two shapes that nearly every package has. Its constructor is its whole description: request() lists what is
// sent, and reply() what comes back. resultEvent is raised whatever the status; judging that is the listener's job.
#pragma once

#include "data/replies/Status.h"
#include "online/protocol/PackageBase.h"
#include "online/protocol/ResponseDataReader.h"

#include <functional>
#include <utility>

namespace WebSocketNS {

// The reply is a record: a status byte and then, unless that is 0, whatever the package's decoder reads.
template <class Record>
class Package : public PackageBase {
public:
    using Reply = Record;

    void decodeResult(ByteView payload) override {
        ResponseDataReader in(payload);
        if (in.read8u(m_reply.status) && m_reply.status != Data::kStatusRefused && m_decoder)
            m_decoder(in, m_reply);
        resultEvent(m_reply);
    }

    Korvlib::Event<Reply> resultEvent;

protected:
    using PackageBase::PackageBase;
    using Decoder = std::function<void(ResponseDataReader&, Reply&)>;

    void reply(Decoder decoder) { m_decoder = std::move(decoder); }

    // What a constructor puts here comes back to the listener with the reply.
    Reply m_reply;

private:
    Decoder m_decoder;
};

// The reply is one value, which the package's decoder makes from the whole payload.
template <class Value>
class ValuePackage : public PackageBase {
public:
    using Reply = Value;

    void decodeResult(ByteView payload) override {
        ResponseDataReader in(payload);
        resultEvent(m_decoder(in));
    }

    Korvlib::Event<Reply> resultEvent;

protected:
    using PackageBase::PackageBase;
    using Decoder = std::function<Reply(ResponseDataReader&)>;

    void reply(Decoder decoder) { m_decoder = std::move(decoder); }

private:
    Decoder m_decoder;
};

} // namespace WebSocketNS
