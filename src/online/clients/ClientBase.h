// The base of the service clients, through which the game talks to its server:
//
//     auto* client = engine::make<Model::EconomyClient>();
//     client->buyCoinEvent.connect(this, &CoinMarket::buyCoinSlot);
//     client->postBuyCoin(price);
//
// A client lives until its last request has ended, and updates the player's state even when its listeners are gone.
// Unless an operation says otherwise, a refusal shows a tip and raises nothing. A time-out or a lost connection raises
// errorEvent, and shows no tip. UI thread only.
#pragma once

#include "data/RequestData.h"
#include "data/replies/Status.h"
#include "engine/core/Object.h"
#include "korvlib/events/Event.h"
#include "online/protocol/ErrorData.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Data {
class GlobalData;
}

namespace WebSocketNS {
class PackageBase;
}

namespace Model {

class ClientBase : public engine::Object, public Korvlib::EventTarget {
public:
    void setTempData(engine::Ref<Data::RequestData> data) { m_tempData = std::move(data); }
    Data::RequestData* getTempData() const { return m_tempData; }

    static void showRequestFailMessage();
    static void showNotEnoughEconomyMessage();
    static void showNoMoreDatasMessage();

    Korvlib::Event<bool> requestFinishedEvent; // With false, after each reply or failure.
    Korvlib::Event<bool> doneEvent;            // For the operations that have no event of their own.
    Korvlib::Event<WebSocketNS::ErrorData> errorEvent;

protected:
    static Data::GlobalData& player();
    static std::uint32_t uid();
    static void showTips(const std::string& text);

    // The ways to judge a reply. Each shows a tip when it says no; a purchase's tells when the player cannot afford it.
    static bool checkSuccess(std::uint8_t status);
    static bool checkNotRefused(std::uint8_t status);
    static bool checkPurchase(std::uint8_t status);

    // Reply handlers that pass the reply on to `event` if it meets that check.
    template <class Reply>
    static auto onSuccess(Korvlib::Event<Reply>& event) {
        return passIf(checkSuccess, event);
    }
    template <class Reply>
    static auto unlessRefused(Korvlib::Event<Reply>& event) {
        return passIf(checkNotRefused, event);
    }

    void raiseRefusal() { errorEvent.fire(WebSocketNS::ErrorData::refused()); }

    // Builds a package and sends it. No reply comes before the next frame, so there is time to connect to it.
    template <class Package, class... Args>
    Package& post(Args&&... args) {
        auto* package = engine::make<Package>(std::forward<Args>(args)...);
        sendPackage(*package);
        return *package;
    }

    // The same, giving the event that the reply raises.
    template <class Package, class... Args>
    auto& ask(Args&&... args) {
        return post<Package>(std::forward<Args>(args)...).resultEvent;
    }

private:
    template <class Reply>
    static auto passIf(bool (*check)(std::uint8_t), Korvlib::Event<Reply>& event) {
        return [check, &event](const Reply& reply) {
            if (check(reply.status))
                event.fire(reply);
        };
    }

    void sendPackage(WebSocketNS::PackageBase& package);

    engine::Ref<Data::RequestData> m_tempData;
};

} // namespace Model
