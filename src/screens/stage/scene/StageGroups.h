// What a stage makes by name from the files of its two resource groups: the bodies of its customers, of the HUD's item
// slots and of its floor, the figures of its customers and the armatures that its placements name, the pictures and the
// sheet that it shows, and the placements of a wrong pool and of the light switch. A group that lists no file which
// gives one of them leaves a stage that cannot be played as meant: a customer without a figure would come in unseen and
// never leave, without the bodies no one could be dropped into a pool, and a picture not listed would be read from disk
// as the stage plays. So the stage is refused as its groups load, naming the group that is to give what is missing
// (every stage's group gives the customers, the HUD and the items, a round's group its floor and its decorations), or
// the shapes file that left a body out, with its fault. The scene owns nothing here; it hands over the groups that it
// loaded.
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

// Throws engine::MissingAsset, naming the group that is to give it, for the first of them that neither gives.
void requireStageParts(const LoadedGroup& everyStage, const LoadedGroup& round);

// The same for the loading scene, which loads only the pictures and figures ahead of the stage: the bodies are those
// that the groups' shapes files name, read but not loaded, and the figures that placements name are left to the stage.
void requireStageAhead(const LoadedGroup& everyStage, const LoadedGroup& round);

} // namespace UI
