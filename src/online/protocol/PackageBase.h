// One request to the game server. It writes its bytes when it is built; Brenova_WebSocket then holds it until the reply
// has been decoded or the request has failed. Exactly one of the two happens, and finishedEvent follows either.
#pragma once

#include "engine/core/Object.h"
#include "korvlib/events/Event.h"
#include "online/protocol/ErrorData.h"
#include "online/protocol/SendDataWriter.h"

#include <cstdint>

namespace WebSocketNS {

class PackageBase : public engine::Object {
public:
    ~PackageBase() override;

    SendData& getData() { return m_sendData; }

    // Takes the reply's payload, which may be empty. Unless a package says otherwise, it is ignored.
    virtual void decodeResult(ByteView /*payload*/) {}

    // Asking is counting: a yes counts one time-out, and starts the wait afresh.
    virtual bool isTimeOut();

    // Whether it has timed out so often that no reply is expected any more.
    bool isDead() const;

    Korvlib::Event<PackageBase*> finishedEvent;
    Korvlib::Event<ErrorData> errorEvent;

protected:
    explicit PackageBase(ProtocolId protocolId);

    // The request's fields, in wire order.
    void request(const auto&... fields) {
        SendDataWriter out;
        out.fields(fields...);
        out.flush(m_sendData);
    }

private:
    std::int64_t m_lastTimeOutCheck;
    int m_timeOutCount = 0;
    SendData m_sendData;
};

} // namespace WebSocketNS
