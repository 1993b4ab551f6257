// Posts signed forms to one HTTP service: an action, its pairs, the time, the version, and a digest by which the
// server knows the game. Each post raises one of the two events, and keeps the helper alive until then. Nothing is
// tried again.
#pragma once

#include "engine/core/Object.h"
#include "engine/io/Http.h"
#include "korvlib/events/Event.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvlib {

struct HttpSuccessData {
    std::string body;
};

struct HttpFailedData {
    int code = 0;
    std::string message;
};

// All but letters, digits and "-._~" as "%XX".
std::string percentEncode(std::string_view text);

class HttpHelper : public engine::Object {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    static HttpHelper* create(std::string url) { return engine::make<HttpHelper>(std::move(url)); }

    explicit HttpHelper(std::string url) : m_url(std::move(url)) {}

    void post(std::string_view version, std::string_view action, const Pairs& pairs = {});

    // Raises its event before it returns.
    void postSync(std::string_view version, std::string_view action, const Pairs& pairs = {});

    Event<HttpSuccessData> successEvent;
    Event<HttpFailedData> failedEvent;

private:
    engine::HttpRequest genRequest(std::string_view version, std::string_view action, const Pairs& pairs) const;
    std::function<void(const engine::HttpResponse&)> callback();

    std::string m_url;
};

} // namespace Korvlib
