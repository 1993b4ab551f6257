// What a stage makes by name from the files of its two resource groups: the bodies of its customers, of the HUD's item
// slots and of its floor, and the figures of its customers. A group that lists no file which gives one of them leaves a
// stage that cannot be played: a customer without a figure would come in unseen and never leave, and without the bodies
// no one could be dropped into a pool. So the stage is refused as its groups load, naming the group that is to give
// what is missing: every stage's group gives the customers and the HUD, a round's group its floor. The scene owns
// nothing here; it hands over the groups that it loaded.
#pragma once

#include <string_view>

namespace Model {
struct ResourceConfig;
}

namespace UI {

// The body of each item slot of the HUD, which customers bump into.
inline constexpr std::string_view kItemSlotShapeName{"image_item_slot"};

struct LoadedGroup {
    std::string_view file;
    const Model::ResourceConfig& listed; // As the group was loaded.
};

// Throws engine::MissingAsset, naming the group that is to give it, for the first body or figure that neither gives.
void requireStageParts(const LoadedGroup& everyStage, const LoadedGroup& round);

} // namespace UI
