// The fixture of the service clients' tests: the local server, a phone, the player 7, and a journal of what the clients
// show, raise and ask of the player's state, in the order in which they do it.
#pragma once

#include "engine/core/Object.h"
#include "korvlib/events/Event.h"
#include "player/GlobalData.h"
#include "support_online/GameServer.h"
#include "support_online/Wire.h"
#include "support_platform/ScriptedJava.h"

#include <gmock/gmock.h>

#include <string>
#include <string_view>

namespace test {

class ClientTest : public testing::Test, public Korvlib::EventTarget {
public:
    ClientTest();
    ~ClientTest() override;

    void note(std::string_view word);

    // Waits for every request to end, and gives the journal since it was last taken.
    std::string outcome();

    // A client that notes its errors. The test fails unless it has been freed by the end.
    template <class Client>
    Client* make() {
        struct Counted : Client {
            explicit Counted(int& count) : living(++count) {}
            ~Counted() override { --living; }
            int& living;
        };
        Client* client = engine::make<Counted>(livingClients);
        client->errorEvent.connect(
            this, [this](const auto& error) { note("error" + std::to_string(static_cast<int>(error.code))); });
        return client;
    }

    template <class Value>
    void watch(Korvlib::Event<Value>& event) {
        if constexpr (std::same_as<Value, bool>)
            event.connect(this, [this](bool value) { note(value ? "true" : "false"); });
        else
            event.connect(this, [this] { note("event"); });
    }

    template <class Value>
    void keep(Korvlib::Event<Value>& event, Value& latest) {
        event.connect(this, [&latest](Value value) { latest = std::move(value); });
    }

    GameServer server;
    ScriptedJava phone;
    Data::GlobalData& player = Data::GlobalData::sharedGlobalData();
    int livingClients = 0;

private:
    std::string m_journal;
};

} // namespace test
