// The bytes of scripted requests and replies, under the names of the test namespace; dev/scripted/Wire.h holds them.
#pragma once

#include "dev/scripted/Wire.h"

namespace test {

using dev::Bytes;
using dev::ByteView;
using dev::wire;

inline namespace literals {
using namespace dev::literals;
}

} // namespace test
