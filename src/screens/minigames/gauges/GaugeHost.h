// What the hosts of the two gauge games have in common. They run on the director's own stack, outside the scene
// manager.
#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string_view>

namespace Controller::gaugeHost {

inline constexpr int kGaugeTag = 0;

// The scenery of that layout, and the menu: "retry", and "back", which pops the scene. Throws MissingAsset without the
// layout.
void furnish(engine::Node& host, std::string_view layout, std::function<void()> retry);

// Stars for a success, a ring of sparks for a failure. Their files are read when a game opens, which throws
// MissingAsset without them; a result comes later, with a touch or a time-out, and only shows what was read.
class ResultBursts {
public:
    ResultBursts();

    void show(engine::Node& host, bool success) const;

private:
    engine::ParticleSettings m_success;
    engine::ParticleSettings m_failure;
};

} // namespace Controller::gaugeHost
