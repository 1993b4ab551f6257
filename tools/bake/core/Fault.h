// A mistake in a source, with the place to mend it. Thrown anywhere in the baker; Plan::attempt and the oven catch it.
#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace bake {

// "file:line"
using Location = std::string;

inline Location locate(const std::string& file, int line = 1) {
    return fmt::format("{}:{}", file, line);
}

class Fault : public std::runtime_error {
public:
    template <typename... Args>
    Fault(const Location& where, fmt::format_string<Args...> message, Args&&... args)
        : std::runtime_error(where + ": error: " + fmt::format(message, std::forward<Args>(args)...)) {}
};

// Runs `work`, and turns any other exception into a fault at `where()`. Helpers that know nothing of sources throw
// plain exceptions, and the caller that knows the place wraps them in this.
template <typename Where, typename Work>
auto blaming(const Where& where, const Work& work) {
    try {
        return work();
    } catch (const Fault&) {
        throw;
    } catch (const std::exception& error) {
        throw Fault(where(), "{}", error.what());
    }
}

} // namespace bake
