/*
 * Builds a signed form and sends it through the shared client or on the calling thread. Both ways
 * use genRequest() for the body and callback() for turning the response into an event, so a change
 * to either affects both.
 */
#include "korvlib/http/HttpHelper.h"

#include "engine/io/HttpClient.h"
#include "korvlib/bytes/Digest.h"
#include "korvlib/config/Settings.h"
#include "korvlib/http/HttpClientSync.h"
#include "korvlib/time/TimeHelper.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>

namespace Korvlib {

namespace {

constexpr int kConnectSeconds = 5;

// The second round covers the middle half of the first.
std::string verifyDigest(std::string_view values) {
    const Settings& settings = Settings::shared();
    const std::string first = md5(fmt::format("{}{}{}", settings.signingPrefix, values, settings.signingSuffix));
    // If the first digest has 32 characters, this hashes the 16 that start at index 8.
    return md5(first.substr(first.size() / 4, first.size() / 2));
}

} // namespace

std::string percentEncode(std::string_view text) {
    // curl_easy_escape() takes a length of 0 as a request to call strlen(), which a string_view's
    // data need not support.
    if (text.empty())
        return {};
    const std::unique_ptr<char, void (*)(void*)> encoded(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return encoded ? encoded.get() : "";
}

void HttpHelper::post(std::string_view version, std::string_view action, const Pairs& pairs) {
    engine::HttpClient& client = engine::HttpClient::shared();
    client.setTimeoutForConnect(kConnectSeconds);
    client.send(genRequest(version, action, pairs), callback());
}

void HttpHelper::postSync(std::string_view version, std::string_view action, const Pairs& pairs) {
    HttpClientSync::send(genRequest(version, action, pairs), callback());
}

engine::HttpRequest HttpHelper::genRequest(std::string_view version, std::string_view action,
                                           const Pairs& pairs) const {
    std::string form;
    std::string values;
    // The form gets encoded text, the digest the raw values without keys or separators. Action
    // "save" with the pair "id", "7 8" gives "ac=save&id=7%208&" and "save7 8". The order of the
    // add() calls is therefore part of the signature.
    const auto add = [&](std::string_view key, std::string_view value) {
        form += fmt::format("{}={}&", percentEncode(key), percentEncode(value));
        values += value;
    };
    add("ac", action);
    for (const auto& [key, value] : pairs)
        add(key, value);
    add("ts", std::to_string(TimeHelper::getServerTimeStamp()));
    add("ver", version);
    // Every field added above ends in "&", so "v=" can follow directly. The digest does not cover
    // itself.
    return {.url = m_url, .method = engine::HttpMethod::Post, .body = form + "v=" + verifyDigest(values)};
}

std::function<void(const engine::HttpResponse&)> HttpHelper::callback() {
    return [self = engine::Ref(this)](const engine::HttpResponse& response) {
        if (response.succeeded)
            self->successEvent.fire({response.body});
        else
            self->failedEvent.fire({response.code, response.error});
    };
}

} // namespace Korvlib
