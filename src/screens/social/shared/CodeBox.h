#pragma once

#include <string_view>

namespace engine {
class EditBox;
class Node;
} // namespace engine

namespace UI {

// Fills `host` with a box for a player's ID, an invitation code or a gift code: up to ten characters, in red.
engine::EditBox* addCodeBox(engine::Node& host, std::string_view sheet, std::string_view backgroundFrame);

} // namespace UI
