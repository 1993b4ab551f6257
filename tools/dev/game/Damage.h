// The ways in which the sweep damages an installed file, and the statuses with which its runs end. Each damage gives
// the file's new content, or nothing where it does not apply to that file (a picture has no class names) or would leave
// it as it was, so that no run is spent on a file that is not damaged.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dev {

enum class Damage {
    Missing,  // Taken away.
    Cut,      // Cut short: its first half only.
    Class,    // Every class name of a layout replaced by one that is not registered.
    Negative, // Every number of a text file at -1.
    Largest,  // Every number of a text file at the largest int.
};

inline constexpr Damage kDamages[]{Damage::Missing, Damage::Cut, Damage::Class, Damage::Negative, Damage::Largest};

// As the sweep spells them after a file's name: img/a.png~cut. Missing has no spelling there.
std::string_view nameOf(Damage damage);

// Throws std::runtime_error for a name that is no damage.
Damage damageNamed(std::string_view name);

// The class that no layout registers.
inline constexpr std::string_view kUnknownClass = "NoSuchClass";

// Judged by the content, not by the name: valid UTF-8 with no NUL and no other control character but white space.
bool isText(std::string_view content);

std::optional<std::string> damaged(std::string_view content, Damage damage);

// The statuses with which `brenova-dev place` ends: 0 when the game went as far as it could; 1 for a fault of the tool
// (a name that is no place); kEscapedStatus when an exception escaped the game's frames or input, which a real host
// dies of; kSanitizerStatus when a sanitizer reported a fault, with the options that sanitizerOptions gives.
inline constexpr int kEscapedStatus = 3;
inline constexpr int kSanitizerStatus = 4;

// The variables for the environment of a run, "NAME=VALUE", given the current one: each sanitizer ends the program with
// kSanitizerStatus at its first report, ASan also with the sanitize build's own setting (unless the environment has
// ASan options of its own), whose leak checker now and then crashes on a loaded library's thread-local storage without
// it. Options that the environment already has are kept, ahead of ours.
std::vector<std::string> sanitizerOptions(std::span<const char* const> environment);

} // namespace dev
