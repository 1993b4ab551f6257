/*
 * Writes a line to standard error if it reaches the threshold and to the sink whatever its level,
 * under one lock that also guards changes to both.
 */
#include "engine/core/Log.h"

#include <array>
#include <cstdio>
#include <mutex>

namespace engine::log {

namespace {

struct State {
    // Recursive, since the sink runs under the lock and may itself write a line.
    std::recursive_mutex mutex;
    Level threshold = Level::Warning;
    Sink sink;
};

State& state() {
    static State shared;
    return shared;
}

} // namespace

void write(Level level, std::string_view line) {
    // Indexed by Level, so the order must match the enum.
    static constexpr std::array kNames{"debug", "info", "warning", "error"};

    const std::lock_guard lock(state().mutex);
    if (level >= state().threshold)
        std::fputs(fmt::format("{}: {}\n", kNames[static_cast<std::size_t>(level)], line).c_str(), stderr);
    if (state().sink)
        state().sink(level, line);
}

void setThreshold(Level level) {
    const std::lock_guard lock(state().mutex);
    state().threshold = level;
}

void setSink(Sink sink) {
    const std::lock_guard lock(state().mutex);
    state().sink = std::move(sink);
}

} // namespace engine::log
