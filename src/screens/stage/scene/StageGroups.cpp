#include "screens/stage/scene/StageGroups.h"

#include "engine/armature/ArmatureCache.h"
#include "engine/core/MissingAsset.h"
#include "physics/B2FixtureCache.h"
#include "screens/stage/customers/Figures.h"
#include "screens/stage/layers/BackgroundSprite.h"
#include "screens/stage/pools/PoolSprites.h"
#include "ui/resources/ResourceManager.h"

#include <fmt/format.h>

#include <set>
#include <string>
#include <vector>

namespace UI {

namespace {

enum class Part { Body, Figure };

struct Need {
    Part part;
    std::string name;
    bool ofRound; // Else of every stage's group.
};

std::vector<Need> stageNeeds() {
    std::vector<Need> needs;
    for (const _rich_customer_type kind : kWalkingKinds) {
        needs.push_back({Part::Figure, std::string(figureName(kind)), false});
        if (bathes(kind))
            needs.push_back({Part::Figure, bathingFigureName(kind), false});
        needs.push_back({Part::Body, std::string(bodyName(kind)), false});
    }
    needs.push_back({Part::Body, std::string(kItemSlotShapeName), false});
    for (const std::string_view body :
         {BackgroundSprite::kShapeName, PoolSprite::kManShapeName, PoolSprite::kWomanShapeName})
        needs.push_back({Part::Body, std::string(body), true});
    return needs;
}

// What the files of the group gave as they were loaded: a group whose root is empty loads nothing.
void addGiven(const Model::ResourceConfig& listed, std::set<std::string>& bodies, std::set<std::string>& figures) {
    for (const std::string& element : listed.pesFiles.elements) {
        for (std::string& body : Utils::B2FixtureCache::sharedB2FixtureCache().bodiesIn(listed.pesFiles.root + element))
            bodies.insert(std::move(body));
    }
    for (const std::string& element : listed.armatures.elements) {
        for (std::string& figure : engine::ArmatureCache::shared().namesIn(listed.armatures.root + element))
            figures.insert(std::move(figure));
    }
}

} // namespace

void requireStageParts(const LoadedGroup& everyStage, const LoadedGroup& round) {
    std::set<std::string> bodies;
    std::set<std::string> figures;
    addGiven(everyStage.listed, bodies, figures);
    addGiven(round.listed, bodies, figures);
    for (const Need& need : stageNeeds()) {
        const bool given = need.part == Part::Body ? bodies.contains(need.name) : figures.contains(need.name);
        if (given)
            continue;
        const std::string_view group = need.ofRound ? round.file : everyStage.file;
        throw engine::MissingAsset(group, need.part == Part::Body
                                              ? fmt::format("no shapes file of it gives the body \"{}\"", need.name)
                                              : fmt::format("no armature of it holds \"{}\"", need.name));
    }
}

} // namespace UI
