// The log, usable from any thread. A warning is trouble from outside (no network, no audio device); an error is our
// own fault (a missing asset, a member that did not bind) and fails any test that does not expect it.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

void write(Level level, std::string_view line);

// Lines below this level are not printed to standard error. Warning to begin with.
void setThreshold(Level level);

// Also hands every line, whatever its level, to `sink`. An empty sink ends that.
void setSink(Sink sink);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace engine::log
