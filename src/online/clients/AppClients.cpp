/*
 * Fetches the server's time and sends the stored error reports.
 */
#include "online/clients/AppClients.h"

#include "korvlib/time/TimeHelper.h"
#include "online/packages/AppPackages.h"
#include "player/ErrorList.h"

namespace Model {

void TimeClient::postSyncTime() {
    ask<WebSocketNS::ServerTimePackage>().connect(this, [this](unsigned serverTime) {
        // Set first, so that the listeners of doneEvent already read the new time.
        Utils::TimeHelper::initServerTimeStamp(serverTime);
        doneEvent.fire(true);
    });
}

void ErrorClient::postErrors() {
    if (Data::ErrorList::sharedErrorList().getCount() > 0)
        post<WebSocketNS::ErrorPackage>();
}

} // namespace Model
