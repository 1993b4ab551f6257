// What the hosts of the two gauge games have in common. They run on the director's own stack, outside the scene
// manager.
#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string_view>

namespace Controller::gaugeHost {

inline constexpr int kGaugeTag = 0;

// The scenery of that layout, and the menu: "retry", and "back", which pops the scene.
void furnish(engine::Node& host, std::string_view layout, std::function<void()> retry);

// Stars for a success, a ring of sparks for a failure.
void showResult(engine::Node& host, bool success);

} // namespace Controller::gaugeHost
