// Turns the asset sources into the files that the game loads (docs/assets.md). Each stage reads its sources and plans
// jobs; only the jobs whose inputs changed are then run. A fault stops its own source and nothing else.
#pragma once

#include "bake/core/Oven.h"

namespace bake {

Report bakeAssets(const Folders& folders);

// The faults go to the standard error stream, in the form that compilers use.
void print(const Report& report);

} // namespace bake
