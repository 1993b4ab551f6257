/*
 * Runs a loop on the calling thread and on helper threads, which all draw indices from one counter
 * until it reaches the count. The caller takes part itself, so a nested loop advances even when no
 * core is idle.
 */
#include "bake/core/Parallel.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace bake {
namespace {

std::atomic<int> idleCores = static_cast<int>(std::thread::hardware_concurrency()) - 1;

bool claimCore() {
    // Taking before testing keeps two threads from sharing the last core: with 1 idle, one sees 1
    // and wins, the other sees 0 and puts its claim back.
    if (idleCores-- > 0)
        return true;
    ++idleCores;
    return false;
}

} // namespace

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::once_flag failed;
    std::exception_ptr failure;
    const auto step = [&] {
        const std::size_t index = next++;
        try {
            if (index < count)
                work(index);
        } catch (...) {
            std::call_once(failed, [&] { failure = std::current_exception(); });
        }
        return index < count;
    };

    std::vector<std::jthread> helpers;
    do {
        while (next + helpers.size() + 1 < count && claimCore())
            helpers.emplace_back([&] {
                while (step()) {
                }
                ++idleCores;
            });
    } while (step());

    // While this thread only waits, its core may serve the loops nested in its helpers.
    ++idleCores;
    // Clearing joins the helpers, so `failure` is read once none of them can still write it.
    helpers.clear();
    --idleCores;
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace bake
