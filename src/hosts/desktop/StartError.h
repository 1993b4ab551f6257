#pragma once

#include <stdexcept>

namespace desktop {

// Why the program cannot start, in one line for the person who tried.
struct StartError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace desktop
