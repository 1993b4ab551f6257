/*
 * Stages the regular stage layer without the game scene around it, and poses customers, sprays,
 * flushes, ice and darkness by calling its parts directly. Each function starts from showStage and
 * reaches the pools, the mask and the customers through that one layer. Short waits between the
 * calls let the animations get to the moment that the picture is to catch.
 */
#include "dev/gallery/Gallery.h"
#include "korvlib/screen/ScreenHelper.h"
#include "screens/stage/customers/BonusCustomerLayer.h"
#include "screens/stage/customers/NormalCustomerSprite.h"
#include "screens/stage/customers/TroubleCustomerSprite.h"
#include "screens/stage/layers/MaskLayer.h"
#include "screens/stage/layers/RegularStageLayer.h"
#include "screens/stage/pools/RegularPoolLayer.h"
#include "screens/stage/scene/StageGroups.h"

namespace dev {

using namespace UI;
using engine::Point;
using Utils::ResourceManager;
using Utils::ScreenHelper;

namespace {

using Kind = _rich_customer_type;
using Mood = _normal_customer_mood;

constexpr auto kMen = _game_gender::Man;
constexpr auto kWomen = _game_gender::Woman;

// Checked as the game scene checks its groups.
RegularStageLayer& showStage(Game& game) {
    constexpr std::string_view kCommon = "conf/Stage/resource/common.conf";
    constexpr std::string_view kRound = "conf/Stage/resource/pirate.conf";
    const Model::ResourceConfig common = ResourceManager::loadResource(kCommon);
    const Model::ResourceConfig round = ResourceManager::loadResource(kRound);
    // Both groups are checked here, but only the round's own goes on to the layer. The check comes
    // first, so that the stage is not built from a group that fails it.
    UI::requireStageParts({kCommon, common}, {kRound, round});
    return game.show(RegularStageLayer::create({0, 1}, round));
}

void addCustomer(RegularStageLayer& stage, Kind kind, Mood mood, Point fromCenter) {
    // Two things can be null here, the layer and the new customer, and either one ends the exhibit
    // with a throw.
    NormalCustomerSprite& customer = given(given(stage.getCustomerLayer()).addScaredCustomer(kind));
    customer.setEntrancePosition(ScreenHelper::getCenterPoint() + fromCenter);
    customer.setMood(mood);
}

void showRush(Game& game, ScriptedServer&) {
    RegularStageLayer& stage = showStage(game);
    addCustomer(stage, Kind::NormalMan, Mood::Explode, {70, -230});
    addCustomer(stage, Kind::RichWoman1, Mood::Mad, {-110, -210});
    addCustomer(stage, Kind::NormalWoman, Mood::Frozen, {130, 20});
    addCustomer(stage, Kind::RichMan1, Mood::Crazy, {-110, 0});
    TroubleCustomerSprite& trouble = given(TroubleCustomerSprite::create(stage.getB2Helper()));
    // The layer is used without `given` because the addCustomer calls above have already thrown if
    // it was null.
    stage.getCustomerLayer()->addChild(&trouble);
    trouble.setEntrancePosition(stage.getCustomerLayer()->getDoorPosition(_customer_door::Top));
    game.wait(0.2f);

    // One picture has to show both sides at once, so the sprays and the combos start together and
    // share the wait that follows. The numbers 3 and 12 give one combo of a single digit and one
    // of two.
    stage.playNormalSpray(kMen);
    stage.playDoubleSpray(kWomen);
    stage.onCombo({kMen, 3});
    stage.onCombo({kWomen, 12});
    game.wait(0.25f);
}

void showFlushes(Game& game, ScriptedServer&) {
    RegularStageLayer& stage = showStage(game);
    RegularPoolLayer& pool = given(stage.getPoolLayer(kMen));
    // Three rows of three make nine customers in the men's pool before it is flushed.
    for (int row = 0; row < 3; ++row)
        pool.addScenceCustomer({Kind::NormalMan, Kind::RichMan2, Kind::RichMan1});
    pool.flushCustomerByFull();
    // The women's side is flushed in the other way during the same wait, so one picture holds both
    // kinds of flush.
    stage.flushCustomerByError(kWomen);
    game.wait(1.1f);
}

void showIceAndDarkness(Game& game, ScriptedServer&) {
    RegularStageLayer& stage = showStage(game);
    // The sheet is loaded before the mask is asked to show its trigger.
    Utils::ResourceUtils::loadTexturePacker("img/GameScene/boss/light_progress.plist");
    MaskLayer& mask = given(stage.getMaskLayer());
    mask.setLightTriggerPosition(MaskLayer::getLightTriggerTopPosition());
    mask.showLightTrigeer();
    mask.onDarkLevelDecrease(2);
    stage.onIceBoundStart(kMen);
    stage.onIceBoundStart(kWomen);
    game.wait(0.5f);
    // Only the women's ice is knocked, twice, so the men's stays as it was for comparison.
    for (int knock = 0; knock < 2; ++knock)
        game.tap(given(stage.getPoolLayer(kWomen)).getPoolCenter());
    game.wait(0.5f);
}

void showBeauties(Game& game, ScriptedServer&) {
    using enum BonusPoolCustomer::Kind;
    RegularPoolLayer& pool = given(showStage(game).getPoolLayer(kWomen));
    pool.flushCustomerByFull();
    game.wait(3);

    // Held in a named variable so that it lives until the function returns. A temporary would be
    // destroyed at the end of this line, before the loop makes the customers.
    const Utils::LoadedArmature beauties("armature/GameScene/beauties");
    Point offset{-40, 50};
    for (const auto kind : {Angel, Fox, Rabbit}) {
        game.show(BonusPoolCustomer::create(kind)).setPosition(pool.getPoolCenter() + offset);
        // Flips the side and steps 70 down, which gives a zigzag: (-40, 50), then (40, -20), then
        // (-40, -90). A fourth offset is worked out but not used.
        offset = {-offset.x, offset.y - 70};
    }
}

} // namespace

Exhibits floorExhibits() {
    return {
        {"RegularStageLayer", showRush},
        {"RegularStageLayer-flushes", showFlushes},
        {"RegularStageLayer-ice-and-darkness", showIceAndDarkness},
        {"BonusPoolCustomer", showBeauties},
    };
}

} // namespace dev
