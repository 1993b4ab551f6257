#include "screens/stage/scene/StageGroups.h"

#include "engine/armature/ArmatureCache.h"
#include "engine/core/MissingAsset.h"
#include "engine/io/Plist.h"
#include "physics/B2FixtureCache.h"
#include "screens/stage/customers/BaseCustomerSprite.h"
#include "screens/stage/customers/Figures.h"
#include "screens/stage/layers/BackgroundSprite.h"
#include "screens/stage/pools/PoolSprites.h"
#include "ui/resources/AnimationConfigUtils.h"
#include "ui/resources/ResourceManager.h"
#include "ui/resources/SharedAssets.h"

#include <fmt/format.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace UI {

namespace {

enum class Part { Body, Figure, Picture, Sheet, Placement };

struct Need {
    Part part;
    std::string name;
    bool ofRound; // Else of every stage's group.
};

std::vector<Need> stageNeeds(const Model::ResourceConfig& round) {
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
    // Loaded ahead, so that nothing is read from disk while the stage plays.
    for (const std::string_view picture :
         {ComboSprite::kDigitsPicture, ComboSprite::kBannerPicture, BaseCustomerSprite::kFrozenPicture})
        needs.push_back({Part::Picture, std::string(picture), false});
    needs.push_back({Part::Sheet, kItemsSheet, false});
    for (const std::string_view picture :
         {BackgroundSprite::kPictureName, PoolSprite::kManPictureName, PoolSprite::kWomanPictureName})
        needs.push_back({Part::Picture, round.images.root + std::string(picture), true});
    return needs;
}

// A shapes file of the group that left the body out, and why.
std::optional<engine::MissingAsset> leftOut(const Model::ResourceConfig& listed, std::string_view body) {
    for (const std::string& element : listed.pesFiles.elements) {
        const std::string file = listed.pesFiles.root + element;
        const auto& told = Utils::B2FixtureCache::sharedB2FixtureCache().leftOutIn(file);
        if (const auto found = told.find(body); found != told.end())
            return engine::MissingAsset(file, found->second);
    }
    return std::nullopt;
}

// What the files of the group gave as they were loaded: a group whose root is empty loads nothing.
struct Given {
    std::set<std::string> bodies;
    std::set<std::string> figures;
    std::set<std::string> pictures;
    std::set<std::string> sheets;
};

void addGiven(const Model::ResourceConfig& listed, Given& given) {
    for (const std::string& element : listed.pesFiles.elements) {
        for (std::string& body : Utils::B2FixtureCache::sharedB2FixtureCache().bodiesIn(listed.pesFiles.root + element))
            given.bodies.insert(std::move(body));
    }
    for (const std::string& element : listed.armatures.elements) {
        for (std::string& figure : engine::ArmatureCache::shared().namesIn(listed.armatures.root + element))
            given.figures.insert(std::move(figure));
    }
    if (!listed.images.root.empty()) {
        for (const std::string& element : listed.images.elements)
            given.pictures.insert(listed.images.root + element);
    }
    if (!listed.plists.root.empty()) {
        for (const std::string& element : listed.plists.elements)
            given.sheets.insert(listed.plists.root + element);
    }
}

bool isGiven(const Need& need, const Given& given) {
    switch (need.part) {
    case Part::Body: return given.bodies.contains(need.name);
    case Part::Figure: return given.figures.contains(need.name);
    case Part::Picture: return given.pictures.contains(need.name);
    case Part::Sheet: return given.sheets.contains(need.name);
    case Part::Placement: return false;
    }
    return false;
}

std::string lackOf(const Need& need) {
    switch (need.part) {
    case Part::Body: return fmt::format("no shapes file of it gives the body \"{}\"", need.name);
    case Part::Figure: return fmt::format("no armature of it holds \"{}\"", need.name);
    case Part::Picture: return fmt::format("it does not list the picture \"{}\"", need.name);
    case Part::Sheet: return fmt::format("it does not list the sheet \"{}\"", need.name);
    case Part::Placement: return fmt::format("it lists no placements file, which give the places of {}", need.name);
    }
    return {};
}

// The armatures that the placements of the loaded groups name, each with the group that is to hold it: a round's
// decorations, and the animations of the items.
std::vector<Need> placedFigures() {
    const Utils::AnimationConfigUtils& placements = Utils::AnimationConfigUtils::shareAnimationConfigUtils();
    std::vector<Need> needs;
    const auto add = [&needs](const Utils::AnimationConfigUtils::AttrList& list, bool ofRound) {
        for (const Utils::AnimationAttr& attr : list) {
            if (!attr.armatureName.empty())
                needs.push_back({Part::Figure, attr.armatureName, ofRound});
        }
    };
    add(placements.getSceneAnimationAttrList(Utils::ANIMATION_ID::Decorations), true);
    add(placements.getSceneAnimationAttrList(Utils::ANIMATION_ID::WrongPool), false);
    for (int item = 0; item <= static_cast<int>(_item_id::FrozenIce); ++item)
        add(placements.getItemAnimationAttrList(static_cast<_item_id>(item)), false);
    return needs;
}

// The bodies that the shapes files of a group not yet loaded name, which the loading scene reads without loading them.
// A body that is named and cannot be used is left to the stage, which names its fault.
void addNamedBodies(const Model::ResourceConfig& listed, Given& given) {
    for (const std::string& element : listed.pesFiles.elements) {
        const engine::Plist shapes = engine::Plist::load(listed.pesFiles.root + element);
        for (const auto& [body, shape] : shapes["bodies"].members())
            given.bodies.insert(body);
    }
}

// The pools' animation of a wrong drop comes with every stage, and the top of the light switch, without which the
// switch would sit in the screen's corner, with the round. A placements file that the group lists and that is damaged
// names itself as it is read, and the stage goes on without what it left out.
void requirePlacements(const LoadedGroup& everyStage, const LoadedGroup& round) {
    if (everyStage.listed.armatureConfigs.elements.empty())
        throw engine::MissingAsset(everyStage.file, lackOf({Part::Placement, "the animation of a wrong pool", false}));
    if (round.listed.armatureConfigs.elements.empty())
        throw engine::MissingAsset(round.file, lackOf({Part::Placement, "the light switch and the decorations", true}));
}

} // namespace

void requireStageAhead(const LoadedGroup& everyStage, const LoadedGroup& round) {
    Given given;
    addGiven(everyStage.listed, given);
    addGiven(round.listed, given);
    addNamedBodies(everyStage.listed, given);
    addNamedBodies(round.listed, given);
    for (const Need& need : stageNeeds(round.listed)) {
        if (!isGiven(need, given))
            throw engine::MissingAsset(need.ofRound ? round.file : everyStage.file, lackOf(need));
    }
    requirePlacements(everyStage, round);
}

void requireStageParts(const LoadedGroup& everyStage, const LoadedGroup& round) {
    Given given;
    addGiven(everyStage.listed, given);
    addGiven(round.listed, given);
    const auto refuse = [&](const Need& need) {
        if (need.part == Part::Body) {
            if (std::optional<engine::MissingAsset> told =
                    leftOut(need.ofRound ? round.listed : everyStage.listed, need.name))
                throw *told;
        }
        throw engine::MissingAsset(need.ofRound ? round.file : everyStage.file, lackOf(need));
    };
    for (const Need& need : stageNeeds(round.listed)) {
        if (!isGiven(need, given))
            refuse(need);
    }
    requirePlacements(everyStage, round);
    // The placements of the items run from the first to the last item of a stage.
    for (const Need& need : placedFigures()) {
        if (!isGiven(need, given))
            refuse(need);
    }
}

} // namespace UI
