/*
 * Builds sprites that start their own endless animations, and an armature that leaves its parent
 * once its movement ends. The two sprites draw a random pace in their layout callback, while the
 * two loading views are assembled in their constructors, each laid out as a row that widens with
 * every sprite added.
 */
#include "ui/animation/Decorations.h"

#include "engine/actions/Actions.h"
#include "korvlib/random/Random.h"
#include "ui/resources/SharedAssets.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace UI {

using namespace engine;

namespace {

constexpr const char* kLoadingSheet = "img/Loading.plist";

// Draws whole tenths, so a range of 5 to 10 gives paces such as 0.5 or 0.7 seconds.
float randomTenths(int first, int last) {
    return static_cast<float>(Korvlib::Random::getValue(first, last)) / 10;
}

// Adds a sprite at the right end of a row, which grows to hold it.
Sprite& append(Node& row, SpriteFrame* frame, float gap) {
    auto* sprite = make<Sprite>();
    sprite->setFrameIfPresent(frame);
    sprite->setAnchor({});
    // The first sprite starts at 0, whatever the gap; later ones start on a whole point, so a
    // width of 50.5 and a gap of 5 give 55.
    sprite->setPositionX(row.children().empty() ? 0 : std::trunc(row.contentSize().width + gap));
    row.addChild(sprite);
    row.setContentSize(
        {sprite->boundingBox().maxX(), std::max(row.contentSize().height, sprite->contentSize().height)});
    return *sprite;
}

} // namespace

RemoveSelfArmatrue* RemoveSelfArmatrue::create(std::string_view name) {
    // Qualified, because a plain create would find this class's own member first.
    return engine::create<RemoveSelfArmatrue>(name);
}

bool RemoveSelfArmatrue::init(std::string_view name) {
    animation().setMovementCallback([this](Armature&, MovementEvent event, const std::string&) {
        if (event == MovementEvent::Start)
            return;
        animation().setMovementCallback({});
        // Fired before the removal, so listeners still find the armature under its parent.
        finishedEvent.fire(this);
        removeFromParent();
    });
    return Armature::init(name);
}

void RotatingSprite::onNodeLoaded(Node*) {
    constexpr float kHalfTurn = 180;
    constexpr int kFastestTenths = 5;
    constexpr int kSlowestTenths = 10;
    // Drawn once and then kept: half a turn takes 0.5 to 1 second, a full turn 1 to 2.
    runAction(act::repeatForever(act::rotateBy(randomTenths(kFastestTenths, kSlowestTenths), kHalfTurn)));
}

void FlashLightSprite::onNodeLoaded(Node*) {
    constexpr float kLitSeconds = 0.5f;
    constexpr int kQuickestFadeTenths = 1;
    constexpr int kSlowestFadeTenths = 8;
    const float fade = randomTenths(kQuickestFadeTenths, kSlowestFadeTenths);
    // Starts dark, so that the first fade in has something to show.
    setOpacity(0);
    runAction(act::repeatForever(act::sequence({act::fadeIn(fade), act::wait(kLitSeconds), act::fadeOut(fade)})));
}

CustomerLoadingAnimation::CustomerLoadingAnimation() {
    // Each digit picks the picture for one frame. Pose 3 comes at frames 1, 3, 5 and 7, so the
    // hops peak 0.3 seconds apart; the last one wraps round, ending on the 2 that opens its
    // string. The strings need equal lengths, or the customers would drift out of step.
    constexpr std::array<std::string_view, 4> kPoses{"23211111", "11232111", "11112321", "21111123"};
    constexpr float kGap = 60;
    constexpr float kFrameSeconds = 0.15f;

    for (std::size_t customer = 0; customer < kPoses.size(); ++customer) {
        std::vector<SpriteFrame*> frames;
        for (const char pose : kPoses[customer])
            frames.push_back(&frameOf(kLoadingSheet, fmt::format("{}-{}.png", customer + 1, pose)));
        append(*this, frames.front(), kGap).runAction(act::repeatForever(act::animate(frames, kFrameSeconds)));
    }
}

LoadingPointAnimation::LoadingPointAnimation() {
    constexpr Point kGap{5, 1};
    constexpr float kFrameSeconds = 0.25f;

    const std::vector frames{make<SpriteFrame>(), &frameOf(kLoadingSheet, "loading_point_1.png"),
                             &frameOf(kLoadingSheet, "loading_point_2.png"),
                             &frameOf(kLoadingSheet, "loading_point_3.png")};
    append(*this, &frameOf(kLoadingSheet, "loading_num.png"), 0);
    // Placed with the first dot picture, since frame 0 is given none; the loop itself opens with
    // that blank frame and lasts 1 second.
    Sprite& dots = append(*this, frames[1], kGap.x);
    dots.setPositionY(kGap.y);
    dots.runAction(act::repeatForever(act::animate(frames, kFrameSeconds)));
}

} // namespace UI
