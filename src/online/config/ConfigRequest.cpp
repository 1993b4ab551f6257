/*
 * Each request is one GET whose outcome ends in one of the two events.
 */
#include "online/config/ConfigRequest.h"

#include "engine/io/HttpClient.h"
#include "korvlib/config/Settings.h"

#include <fmt/format.h>

namespace Utils {

void ConfigRequest::request(std::string_view action) {
    // The callback holds a reference to this object, so a requester that nobody else keeps lives
    // until its event has fired.
    engine::HttpClient::shared().send(
        {.url = fmt::format("{}?ac={}", Korvlib::Settings::shared().configServiceUrl, action)},
        [self = engine::Ref(this)](const engine::HttpResponse& response) { self->requestCallBack(response); });
}

void ConfigRequest::requestCallBack(const engine::HttpResponse& response) {
    if (response.succeeded)
        successEvent.fire(response.body);
    else
        failedEvent.fire(response.error);
}

} // namespace Utils
