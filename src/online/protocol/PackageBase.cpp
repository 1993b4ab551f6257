/*
 * Keeps a request's time-out clock, which starts when the package is built.
 */
#include "online/protocol/PackageBase.h"

#include "engine/core/Clock.h"

namespace WebSocketNS {

namespace {

constexpr int kTimeOutSeconds = 5;
// The sixteenth time-out is the first to exceed this; at 5 seconds or more each, that takes at
// least 80 seconds.
constexpr int kMaxTimeOuts = 15;

} // namespace

PackageBase::PackageBase(ProtocolId protocolId)
    : m_lastTimeOutCheck(engine::clock::seconds()), m_sendData{.protocolId = protocolId} {}

PackageBase::~PackageBase() = default;

bool PackageBase::isTimeOut() {
    const std::int64_t now = engine::clock::seconds();
    if (now - m_lastTimeOutCheck < kTimeOutSeconds)
        return false;
    m_lastTimeOutCheck = now;
    ++m_timeOutCount;
    return true;
}

bool PackageBase::isDead() const {
    return m_timeOutCount > kMaxTimeOuts;
}

} // namespace WebSocketNS
