// Time for tests without a screen, under the names of the test namespace; dev/offscreen/Ticks.h holds the functions.
#pragma once

#include "dev/offscreen/Ticks.h"

namespace test {

using dev::tickFor;
using dev::tickUntil;

} // namespace test
