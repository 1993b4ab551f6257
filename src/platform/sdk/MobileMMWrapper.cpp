/*
 * Sends orders for the current user to the Java side and passes each reported result to the one
 * handler that is set; without a handler the result is dropped.
 */
#include "platform/sdk/MobileMMWrapper.h"

#include "engine/core/Singleton.h"
#include "platform/java/Methods.h"
#include "player/UserDataHelper.h"

#include <mutex>
#include <utility>

namespace Utils {

namespace {

struct Results {
    std::mutex mutex;
    MobileMMWrapper::ResultHandler handler;
};

} // namespace

void MobileMMWrapper::order(int price) {
    java::callStatic(java::billing::kOrder, UserDataHelper::getInstance().getUserId(), price);
}

void MobileMMWrapper::setResultHandler(ResultHandler handler) {
    Results& results = engine::singleton<Results>();
    const std::lock_guard lock(results.mutex);
    results.handler = std::move(handler);
}

void MobileMMWrapper::reportResult(Result result, const std::string& text) {
    Results& results = engine::singleton<Results>();
    // Held while the handler runs, so setResultHandler cannot replace it midway. The handler must
    // not call either function itself, as the mutex is not recursive.
    const std::lock_guard lock(results.mutex);
    if (results.handler)
        results.handler(result, text);
}

} // namespace Utils
