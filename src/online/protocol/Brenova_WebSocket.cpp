/*
 * Carries packages over one web socket and matches each reply to its request by a one-byte data
 * id. send() files the package in m_protocolMap, queues its data and opens a connection if there
 * is none; onOpen then empties the queue. A package leaves the map through its reply, a close, a
 * timer tick that finds it dead, or a newer package that needs its id. Listeners may call back
 * into this class, so the maps and queues are put in order before events are raised.
 */
#include "online/protocol/Brenova_WebSocket.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "korvlib/config/Settings.h"
#include "online/packages/AppPackages.h"
#include "online/protocol/Frame.h"

#include <chrono>
#include <limits>
#include <utility>

namespace WebSocketNS {

namespace {

constexpr float kHeartSeconds = 3;
constexpr std::chrono::milliseconds kConnectTimeOut{3000};

} // namespace

Brenova_WebSocket& Brenova_WebSocket::getInstance() {
    return engine::singleton<Brenova_WebSocket>();
}

Brenova_WebSocket::Brenova_WebSocket() : m_heartTimer(kHeartSeconds) {
    m_heartTimer.tickEvent.connect(this, &Brenova_WebSocket::onHeartTickSlot);
    m_heartTimer.start();
}

Brenova_WebSocket::~Brenova_WebSocket() {
    // Set before closing, so that packages ended from here on report no error and a listener that
    // sends again cannot open a new connection.
    m_shuttingDown = true;
    disconnect();
}

void Brenova_WebSocket::send(const engine::Ref<PackageBase>& package) {
    if (m_shuttingDown)
        return fail(*package);

    // When the ids have gone all the way round, the package that still holds this one has to give way.
    const std::uint8_t dataId = getDataId();
    // Taken out before the new package is filed under the same id, which would otherwise overwrite
    // it and leave its listeners without an end.
    const engine::Ref<PackageBase> displaced = popPackage(dataId);

    package->getData().dataId = dataId;
    m_protocolMap[dataId] = package;
    // The queue holds a plain pointer into the package; the reference in the map is what keeps it
    // valid.
    m_sendQueue.push_back(&package->getData());
    if (isConnect())
        sendDatas();
    else
        connect();

    // Left until last, since a listener may send again at once and must find the new package
    // already in place.
    if (displaced)
        fail(*displaced);
}

void Brenova_WebSocket::disconnect() {
    if (m_webSocket)
        m_webSocket->close();
}

bool Brenova_WebSocket::isConnect() const {
    return m_webSocket && m_webSocket->getReadyState() == ReadyState::Open;
}

void Brenova_WebSocket::onOpen(WebSocket& socket) {
    engine::log::info("Websocket ({}) opened", fmt::ptr(&socket));
    sendDatas();
}

void Brenova_WebSocket::onMessage(WebSocket&, const WebSocket::Data& data) {
    const std::optional<Frame> frame = Frame::parse(data.bytes, m_frameMask);
    if (!frame)
        return;

    // Removed before decoding, so the id is free when listeners run and a repeated reply finds
    // nothing. The local reference keeps the package alive until its events are done.
    const engine::Ref<PackageBase> package = popPackage(frame->dataId);
    if (!package) {
        engine::log::warning("No request waits for the reply with data id {}", frame->dataId);
        return;
    }
    package->decodeResult(frame->payload);
    package->finishedEvent(package);
}

// Everything is forgotten before any event is raised, so that a listener that sends again starts a new connection.
void Brenova_WebSocket::onClose(WebSocket& socket) {
    engine::log::info("websocket instance ({}) closed.", fmt::ptr(&socket));
    m_webSocket.reset();
    m_sendQueue.clear();
    for (auto& [dataId, package] : std::exchange(m_protocolMap, {})) {
        fail(*package);
        package = nullptr;
    }
}

void Brenova_WebSocket::onError(WebSocket&, WebSocket::ErrorCode code) {
    engine::log::info("Error was fired, error code: {}", static_cast<int>(code));
}

void Brenova_WebSocket::onHeartTickSlot() {
    // Only collected here, because failing a package runs listeners that can change the map during
    // the loop.
    std::vector<engine::Ref<PackageBase>> dead;
    for (const auto& [dataId, package] : m_protocolMap) {
        if (package->isDead()) {
            dead.push_back(package);
        } else if (package->isTimeOut()) {
            // One late request is enough reason for a heartbeat. The loop must stop here, as
            // send() changes the map it walks; dead packages further on wait for a later tick.
            send(engine::makeRef<HeartTickPackage>());
            break;
        }
    }

    // A listener of one may have ended the next, by disconnecting.
    for (const engine::Ref<PackageBase>& package : dead) {
        const auto pending = m_protocolMap.find(package->getData().dataId);
        if (pending != m_protocolMap.end() && pending->second.get() == package.get())
            fail(*popPackage(pending->first));
    }
}

void Brenova_WebSocket::connect() {
    // A socket that is still opening counts too: the new package stays queued until onOpen.
    if (m_webSocket)
        return;

    const Korvlib::Settings& settings = Korvlib::Settings::shared();
    // Kept for the whole connection, so that sending and parsing use the same mask even if the
    // settings change meanwhile.
    m_frameMask = settings.frameMask;
    m_webSocket = std::make_unique<WebSocket>();
    m_webSocket->setConnectTimeOut(kConnectTimeOut);
    if (!m_webSocket->init(*this, fmt::format("ws://{}:{}", settings.gameServerHost, settings.gameServerPort)))
        disconnect();
}

void Brenova_WebSocket::sendDatas() {
    // The queue is emptied first, so nothing is sent twice. Data that finds the socket not open is
    // dropped, and its package stays in the map until it is ended there.
    for (const SendData* data : std::exchange(m_sendQueue, {}))
        sendBinary(*data);
}

void Brenova_WebSocket::sendBinary(const SendData& data) {
    if (isConnect())
        m_webSocket->send(Frame{data.dataId, data.protocolId, data.data}.toBytes(m_frameMask));
    else
        engine::log::info("send binary websocket instance wasn't ready...");
}

// 1 to 255, and round again.
std::uint8_t Brenova_WebSocket::getDataId() {
    // After 254 comes 254 % 255 + 1 = 255, and after 255 comes 255 % 255 + 1 = 1, so 0 is never
    // given out.
    m_dataId = low8(m_dataId % std::numeric_limits<std::uint8_t>::max() + 1);
    return m_dataId;
}

engine::Ref<PackageBase> Brenova_WebSocket::popPackage(std::uint8_t dataId) {
    auto entry = m_protocolMap.extract(dataId);
    if (!entry)
        return nullptr;
    // Drops data not yet sent; otherwise the queue could keep a pointer to a package that is gone.
    std::erase(m_sendQueue, &entry.mapped()->getData());
    return std::move(entry.mapped());
}

// Ends a package without a reply. finishedEvent is raised in both cases, but during shutdown no
// error comes before it.
void Brenova_WebSocket::fail(PackageBase& package) const {
    if (!m_shuttingDown)
        package.errorEvent(ErrorData::timeOut());
    package.finishedEvent(&package);
}

} // namespace WebSocketNS
