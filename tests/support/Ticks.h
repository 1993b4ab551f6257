#pragma once

#include "dev/offscreen/Ticks.h"

namespace test {

using dev::tickFor;
using dev::tickUntil;

} // namespace test
