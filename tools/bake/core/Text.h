// The small pieces of text handling that the source formats share. What cannot be parsed throws.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

std::string_view trimmed(std::string_view text);

// The pieces between any of the separators, trimmed, without the empty ones.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");

std::string replaced(std::string text, std::string_view what, std::string_view with);
std::string escapedForXml(std::string text);

// The line, from 1, that holds the byte at `offset`.
int lineAt(std::string_view text, std::size_t offset);

std::optional<double> asNumber(std::string_view text);
double toNumber(std::string_view text);

// "true" or "false": a flag that XML readers would take loosely ("yes", "1", "True") is a fault.
bool toFlag(std::string_view text);

// Exactly `count` numbers, separated by spaces or commas.
std::vector<double> toNumbers(std::string_view text, std::size_t count);

// To four decimal places, without trailing zeros.
std::string toText(double number);

} // namespace bake
