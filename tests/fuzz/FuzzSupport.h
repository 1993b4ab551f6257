// What every fuzzing target shares: a throw-away data folder, a stopped clock, and a log in which an error, being our
// own fault, ends the run as a find. Targets call setUp() once, before their first input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace fuzz {

void setUp();

// The input less its first byte, which a target with several entry points uses to pick one.
struct Choice {
    std::size_t pick;
    std::span<const std::uint8_t> rest;

    std::string_view text() const { return {reinterpret_cast<const char*>(rest.data()), rest.size()}; }
};

// Nothing for an empty input.
bool choose(const std::uint8_t* data, std::size_t size, std::size_t choices, Choice& choice);

} // namespace fuzz

// The entry point that libFuzzer, or the replay runner, calls with each input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
