// The desktop program from its command line to its exit status: runs an application in a window until the game ends,
// the window is closed, or a signal asks. What keeps it from starting, or what the game gave up on starting for, is one
// line on standard error, and the status is then a failure.
#pragma once

#include "engine/scene/Application.h"

#include <functional>
#include <memory>

namespace desktop {

// Called once the settings, the folders and the window are ready.
using ApplicationFactory = std::function<std::unique_ptr<engine::Application>()>;

int run(int argc, const char* const* argv, const ApplicationFactory& makeApplication);

} // namespace desktop
