/*
 * Gives the service clients their tips, their access to the player and their way out to the
 * server. post() and ask() both end in sendPackage(), which ties the package's end and its errors
 * to the client's events before it sends the package. The checks judge a reply's status and show
 * the tip themselves, so a handler can simply return when one says no.
 */
#include "online/clients/ClientBase.h"

#include "korvlib/text/StringHelper.h"
#include "online/protocol/Brenova_WebSocket.h"
#include "player/GlobalData.h"
#include "player/PlayerServices.h"

namespace Model {

void ClientBase::showRequestFailMessage() {
    showTips(localized("tip_request_failed"));
}

void ClientBase::showNotEnoughEconomyMessage() {
    showTips(localized("tip_no_enough_coin_or_diamond"));
}

void ClientBase::showNoMoreDatasMessage() {
    showTips(localized("no_more_data"));
}

Data::GlobalData& ClientBase::player() {
    return Data::GlobalData::sharedGlobalData();
}

std::uint32_t ClientBase::uid() {
    return player().getUid();
}

void ClientBase::showTips(const std::string& text) {
    Data::PlayerServices::shared().showTips(text);
}

bool ClientBase::checkSuccess(std::uint8_t status) {
    if (status != Data::kStatusSuccess)
        showRequestFailMessage();
    return status == Data::kStatusSuccess;
}

bool ClientBase::checkNotRefused(std::uint8_t status) {
    if (status == Data::kStatusRefused)
        showRequestFailMessage();
    return status != Data::kStatusRefused;
}

bool ClientBase::checkPurchase(std::uint8_t status) {
    // Every other status goes through checkSuccess(), so a failed purchase shows one tip and not
    // two.
    if (status != Data::kStatusCannotAfford)
        return checkSuccess(status);
    showNotEnoughEconomyMessage();
    return false;
}

void ClientBase::sendPackage(WebSocketNS::PackageBase& package) {
    // The package owns this connection, and through it the client.
    package.finishedEvent.connect(this, [self = engine::Ref(this)] { self->requestFinishedEvent.fire(false); });
    package.errorEvent.connect(this, errorEvent);
    WebSocketNS::Brenova_WebSocket::getInstance().send(&package);
}

} // namespace Model
