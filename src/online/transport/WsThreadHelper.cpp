/*
 * Runs one connection on a thread of its own, with a locked queue in each direction. Outgoing data
 * waits in m_subMessages until wake() interrupts the library and the socket's writable callback
 * sends it; events wait in m_uiMessages until the UI thread takes them. Both threads move the
 * ready state by compare-and-exchange, so of two rival changes one wins. The thread must be joined
 * before the members go, which the destructor sees to.
 */
#include "online/transport/WsThreadHelper.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <system_error>
#include <utility>

namespace WebSocketNS {

namespace {

// One connection needs only a few descriptors; unless told so, the library makes room for all that a process may have.
constexpr unsigned kMaxDescriptors = 8;

} // namespace

WsThreadHelper::~WsThreadHelper() {
    quitSubThread();
}

bool WsThreadHelper::createThread(Target target) {
    // Set before the thread starts, which then reads it without a lock.
    m_target = std::move(target);
    try {
        m_thread = std::thread(&WsThreadHelper::wsThreadEntryFunc, this);
        return true;
    } catch (const std::system_error& refused) {
        // The caller takes the connection for lost, as it would one that the server refused; only the log says why.
        engine::log::warning("the game server's connection has no thread: {}", refused.what());
        return false;
    }
}

void WsThreadHelper::quitSubThread() {
    // The state changes first, so that the woken thread finds the connection over. Calling this
    // twice is harmless: the state stays, and a joined thread is no longer joinable.
    finish();
    wake();
    if (m_thread.joinable())
        m_thread.join();
}

void WsThreadHelper::sendMessageToSubThread(WsData data) {
    if (m_readyState != ReadyState::Open)
        return;
    {
        const std::lock_guard lock(m_subMutex);
        m_subMessages.push_back(std::move(data));
    }
    // Outside the block above, since wake() takes the same mutex.
    wake();
}

std::optional<WsMessage> WsThreadHelper::takeUIMessage() {
    const std::lock_guard lock(m_uiMutex);
    if (m_uiMessages.empty())
        return std::nullopt;
    WsMessage message = std::move(m_uiMessages.front());
    m_uiMessages.pop_front();
    return message;
}

void WsThreadHelper::wsThreadEntryFunc() {
    if (!m_target.url.host.empty())
        run();
    // Acts only if the state is still Connecting: a missing host or context gives Failed and then
    // Closed, a time-out just Closed.
    failToConnect();
    finish();
    // The last of the events: run() has destroyed its context by now, so no callback can queue
    // another.
    sendMessageToUIThread({WsMessage::Type::Closed});
}

void WsThreadHelper::run() {
    std::vector<lws_protocols> protocols;
    // The library keeps pointers to these names and to the array, so both must outlive the
    // context: the names belong to m_target, and the array is declared before the context and so
    // destroyed after it.
    for (const std::string& name : m_target.protocols)
        protocols.push_back({.name = name.c_str(), .callback = onSocketCallback});
    protocols.emplace_back();

    lws_context_creation_info info{};
    info.port = CONTEXT_PORT_NO_LISTEN;
    info.protocols = protocols.data();
    info.options = m_target.url.useSSL ? LWS_SERVER_OPTION_DO_SSL_GLOBAL_INIT : 0;
    info.fd_limit_per_thread = kMaxDescriptors;
    info.user = this;
    const Context context = createContext(info);
    if (!context)
        return;

    setContextToWake(context.get());
    startConnectTimer(*context);
    connect(*context);
    while (!isOver() && lws_service(context.get(), 0) >= 0) {
    }
    // From here the UI thread cannot wake a context that is about to be destroyed; callbacks made
    // during its destruction find null too.
    setContextToWake(nullptr);
    lws_sul_cancel(&m_connectTimer.entry);
}

void WsThreadHelper::connect(lws_context& context) {
    const WsUrl& url = m_target.url;
    const std::string names = fmt::format("{}", fmt::join(m_target.protocols, ", "));

    lws_client_connect_info info{};
    info.context = &context;
    info.address = info.host = info.origin = url.host.c_str();
    info.port = url.port;
    info.ssl_connection = url.useSSL ? LCCSCF_USE_SSL : 0;
    info.path = url.path.c_str();
    info.protocol = names.c_str();
    info.ietf_version_or_minus_one = -1;
    if (!lws_client_connect_via_info(&info))
        failToConnect();
}

void WsThreadHelper::startConnectTimer(lws_context& context) {
    if (!m_target.connectTimeOut)
        return;
    const auto giveUp = [](lws_sorted_usec_list_t* entry) {
        // The cast needs entry to be the first member of ConnectTimer, where both share an
        // address.
        WsThreadHelper& helper = *reinterpret_cast<ConnectTimer*>(entry)->owner;
        helper.changeState(ReadyState::Connecting, ReadyState::Closing);
        helper.wake(); // Timers run before the library goes to sleep.
    };
    const std::chrono::microseconds delay = *m_target.connectTimeOut;
    lws_sul_schedule(&context, 0, &m_connectTimer.entry, giveUp, delay.count());
}

void WsThreadHelper::setContextToWake(lws_context* context) {
    const std::lock_guard lock(m_subMutex);
    m_wsContext = context;
}

// The one call into the library that either thread may make.
void WsThreadHelper::wake() {
    // Held through the call, or the network thread could destroy the context between the test and
    // its use.
    const std::lock_guard lock(m_subMutex);
    if (m_wsContext)
        lws_cancel_service(m_wsContext);
}

int WsThreadHelper::onSocketCallback(lws* socket, lws_callback_reasons reason, void*, void* in, std::size_t size) {
    lws_context* context = socket ? lws_get_context(socket) : nullptr;
    auto* helper = context ? static_cast<WsThreadHelper*>(lws_context_user(context)) : nullptr;
    return !helper || helper->handle(socket, reason, in, size) ? 0 : -1;
}

// Answers whether the connection is to go on.
bool WsThreadHelper::handle(lws* socket, lws_callback_reasons reason, const void* in, std::size_t size) {
    switch (reason) {
    case LWS_CALLBACK_CLIENT_CONNECTION_ERROR:
        failToConnect();
        wake();
        break;
    case LWS_CALLBACK_CLIENT_ESTABLISHED:
        m_wsInstance = socket;
        // Fails if the UI thread has closed meanwhile, and then no Opened is queued.
        if (changeState(ReadyState::Connecting, ReadyState::Open))
            sendMessageToUIThread({WsMessage::Type::Opened});
        break;
    case LWS_CALLBACK_CLIENT_CLOSED:
        m_wsInstance = nullptr;
        finish();
        wake();
        break;
    case LWS_CALLBACK_CLIENT_RECEIVE:
        if (gatherFragment(socket, in, size, m_receiveBuffer) && !m_receiveBuffer.empty()) {
            const bool isBinary = lws_frame_is_binary(socket) != 0;
            sendMessageToUIThread({WsMessage::Type::Received, {std::exchange(m_receiveBuffer, {}), isBinary}});
        }
        break;
    case LWS_CALLBACK_EVENT_WAIT_CANCELLED:
        // Brought about by wake(): the request to write has to be made on the network thread, so
        // it starts here and not in sendMessageToSubThread().
        if (m_wsInstance)
            lws_callback_on_writable(m_wsInstance);
        break;
    case LWS_CALLBACK_CLIENT_WRITEABLE: return writeNextMessage(socket);
    default: break;
    }
    return true;
}

bool WsThreadHelper::writeNextMessage(lws* socket) {
    std::unique_lock lock(m_subMutex);
    if (m_subMessages.empty())
        return true;
    const WsData data = std::move(m_subMessages.front());
    m_subMessages.pop_front();
    lock.unlock();

    const bool written = writeBytes(socket, data.bytes, data.isBinary ? LWS_WRITE_BINARY : LWS_WRITE_TEXT);
    // One message goes out per callback, so the next callback is asked for here; an empty queue
    // ends the round. Three queued messages take four callbacks.
    lws_callback_on_writable(socket);
    return written;
}

// The library can report one failure several times, and reports another as it is torn down. Only the first counts.
void WsThreadHelper::failToConnect() {
    if (changeState(ReadyState::Connecting, ReadyState::Closing))
        sendMessageToUIThread({WsMessage::Type::Failed});
}

bool WsThreadHelper::changeState(ReadyState from, ReadyState to) {
    return m_readyState.compare_exchange_strong(from, to);
}

void WsThreadHelper::finish() {
    // In this order, since the network thread may open the connection between the two attempts;
    // the other way round, both could miss it.
    if (!changeState(ReadyState::Connecting, ReadyState::Closed))
        changeState(ReadyState::Open, ReadyState::Closed);
}

void WsThreadHelper::sendMessageToUIThread(WsMessage message) {
    const std::lock_guard lock(m_uiMutex);
    m_uiMessages.push_back(std::move(message));
}

} // namespace WebSocketNS
