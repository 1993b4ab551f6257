// What every test runs inside, without asking: the baked assets, an empty data folder of its own, a stopped clock and
// a fixed seed. When the test ends every singleton is destroyed, and an error in the log that the test did not expect
// fails it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace test {

// 2024-01-15 12:00:00 UTC, where the clock stands when a test begins.
inline constexpr std::int64_t kStartSeconds = 1'705'320'000;

// Announces that an error holding `text` will be logged. The test fails if none is.
void expectError(std::string_view text);

// Whether a line holding `text` has been logged in this test, at any level.
bool logged(std::string_view text);

// The errors logged so far in this test, in order.
std::vector<std::string> errorsLogged();

// A folder for the test's own files, removed when it ends.
const std::filesystem::path& scratchFolder();

// Writes a file into the scratch folder and gives its absolute path.
std::filesystem::path writeFile(std::string_view name, std::string_view content);

// Makes the scratch folder the asset folder, so that writeFile() makes assets. The baked ones stay, unless replaced.
void useScratchAssets();

// Ends every singleton, as the end of the program does. What was stored stays.
void restart();

} // namespace test
