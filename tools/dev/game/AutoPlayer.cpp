/*
 * Plays a stage frame by frame until an event of the rules sets m_won. While the rules are not
 * running, play() taps guides away; while they run, act() picks one deed at a time. Every deed
 * spends its time through pass(), which advances the game, counts m_frame and updates m_sightings
 * through watchFloor(). The choices are made from those sightings, so pointers into them must not
 * be kept across a pass().
 */
#include "dev/game/AutoPlayer.h"

#include "dev/game/Stages.h"
#include "rules/RegularGame.h"
#include "screens/stage/customers/CustomerLayer.h"
#include "screens/stage/customers/NormalCustomerSprite.h"
#include "screens/stage/items/ItemSprite.h"
#include "screens/stage/layers/LightTrigger.h"
#include "screens/stage/layers/MaskLayer.h"
#include "screens/stage/pools/RegularPoolLayer.h"
#include "screens/stage/tutorial/GuideItem.h"
#include "screens/stage/tutorial/GuideTips.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace dev {

using engine::Point;
using UI::BaseCustomerSprite;

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kReactionFrames = 18;
constexpr int kGlanceFrames = 3;
// In frames, 1800 for a hold and 108000 for a whole stage.
constexpr int kLongestHoldFrames = 30 * kFramesPerSecond;
constexpr int kLongestStageFrames = 30 * 60 * kFramesPerSecond;

// A trouble-maker goes before bathers who came up to this much earlier, and a bubble before anyone so newly come.
constexpr int kTroubleHeadStartFrames = 400;
constexpr int kLeisureFrames = 200;

constexpr int kBearableDarkness = 100;
constexpr int kKnocksOnIce = 3;

// As parts of the pace.
constexpr float kTapPaces = 0.6f;
// The three knocks together take one pace: at a pace of 0.5 that is 30 frames, 10 for each.
constexpr float kKnockPaces = 1.0f / kKnocksOnIce;
constexpr float kCarryPaces = 0.8f;

bool isTroubleMaker(const BaseCustomerSprite& customer) {
    return customer.getGender() == _game_gender::Neither;
}

} // namespace

AutoPlayer::Result AutoPlayer::play() {
    // Held by reference count, so that the scene and its rules outlive a change of scene during
    // play.
    const engine::Ref<Controller::GameScene> scene = &m_game.get<Controller::GameScene>();
    Model::RegularGame& rules = scene->getGame();

    Korvlib::EventTarget listener;
    // value_or keeps the first outcome: a game over that comes after a win leaves m_won true.
    rules.gameOverEvent.connect(&listener, [this](_GameFailedType) { m_won = m_won.value_or(false); });
    rules.regularStageEndEvent.connect(&listener, [this](Model::RegularStage*) { m_won = m_won.value_or(true); });
    rules.bossStageEndEvent.connect(&listener, [this](Model::BossStage*) { m_won = m_won.value_or(true); });

    for (int lastRunning = 0; !m_won;) {
        // lastRunning moves only while the rules run, so the second test limits one unbroken hold
        // and the first the whole play. Both branches below pass frames, so one of the limits is
        // reached in the end.
        if (m_frame > kLongestStageFrames || m_frame - lastRunning > kLongestHoldFrames)
            throw Stalled("the stage has stalled");
        if (!rules.isRunning()) {
            dismissGuides();
            continue;
        }
        lastRunning = m_frame;
        // The cast gives null for a stage layer of another type; time then just passes, without
        // sightings.
        m_stage = dynamic_cast<UI::RegularStageLayer*>(scene->getCurrentStageLayer());
        if (m_stage && !m_style.idle)
            act();
        else
            pass(kReactionFrames);
    }

    return {*m_won, rules.getGameData().getScore(), static_cast<float>(m_frame) / kFramesPerSecond};
}

void AutoPlayer::act() {
    if (breakIce() || switchLightOn())
        return;
    const Sighting* next = mostUrgent();
    const bool hasTime = !next || (!isTroubleMaker(*next->customer) && m_frame - next->frame < kLeisureFrames);
    // popBubble() passes no frames when it returns false, so next still points into m_sightings
    // below. When it returns true, next may be stale, hence the return.
    if (hasTime && popBubble())
        return;
    if (next)
        serve(*next->customer);
    else
        pass(kGlanceFrames);
}

void AutoPlayer::dismissGuides() {
    if (m_game.find<UI::GuideTips>() || m_game.find<UI::GuideItem>())
        tap(m_game.scene().worldBounds().center(), kTapPaces);
    if (const engine::Node* skip = m_game.find("skip"))
        tap(skip->worldBounds().center(), kTapPaces);
    pass(kGlanceFrames);
}

bool AutoPlayer::breakIce() {
    for (const _game_gender gender : {_game_gender::Man, _game_gender::Woman}) {
        const UI::RegularPoolLayer& pool = *m_stage->getPoolLayer(gender);
        if (!pool.isIceBound())
            continue;
        pass(kReactionFrames);
        // Stops early once the ice is gone. If it holds after three knocks, the next act() starts
        // over. The point is chosen anew for each knock, since customers may have moved.
        for (int knock = 0; knock < kKnocksOnIce && pool.isIceBound(); ++knock)
            tap(uncoveredPointNear(pool.getPoolCenter()), kKnockPaces);
        return true;
    }
    return false;
}

bool AutoPlayer::switchLightOn() {
    if (m_stage->getMaskLayer()->opacity() < kBearableDarkness)
        return false;
    const auto* lightSwitch = m_game.find<UI::LightTrigger>();
    if (!lightSwitch)
        return false;
    // Read before the reaction time, since the switch may be gone once those frames have passed.
    const Point place = lightSwitch->worldBounds().center();
    pass(kReactionFrames);
    tap(place, kTapPaces);
    return true;
}

bool AutoPlayer::popBubble() {
    if (m_frame < m_nextBubbleSearch)
        return false;
    m_nextBubbleSearch = m_frame + kReactionFrames;

    // One is popped at the second sight of it.
    const engine::Ref<engine::Node> seenBefore = std::exchange(m_bubble, m_game.find<UI::ItemBubbleSprite>());
    if (!m_bubble || m_bubble.get() != seenBefore.get())
        return false;
    tap(m_bubble->worldBounds().center(), kTapPaces);
    return true;
}

void AutoPlayer::serve(const BaseCustomerSprite& customer) {
    const Point grip = customer.getArmature()->worldBounds().center();
    m_game.down(grip);

    // Where figures overlap, the finger may catch another than the one it was meant for.
    const auto held = std::ranges::find_if(m_sightings, [](const Sighting& sighting) {
        const auto* bather = dynamic_cast<const UI::NormalCustomerSprite*>(sighting.customer.get());
        return bather && bather->getStatus() == _normal_customer_status::Grabbed;
    });
    // The finger caught nobody, so it is lifted again, and the next act() chooses afresh.
    if (held == m_sightings.end()) {
        pass(1);
        m_game.up(grip);
        pass(framesOf(kTapPaces));
        return;
    }

    // Looked up before any frame passes, since watchFloor() may then change m_sightings and
    // invalidate held.
    const Point water = m_stage->getPoolLayer(held->customer->getGender())->getPoolCenter();
    const int carryFrames = framesOf(kCarryPaces);
    // At a pace of 0.5 this is 30 frames: the finger arrives after 24, and min() keeps it over the
    // water for the other 6.
    for (int frame = 1; frame <= framesOf(1) && !m_won; ++frame) {
        m_game.move(engine::lerp(grip, water, std::min(1.0f, static_cast<float>(frame) / carryFrames)));
        pass(1);
    }
    m_game.up(water);
    pass(1);
}

void AutoPlayer::watchFloor() {
    std::erase_if(m_sightings, [](const Sighting& sighting) { return !sighting.customer->parent(); });
    for (const auto& customer : m_stage->getCustomerLayer()->getCustomers()) {
        const auto isThis = [&](const Sighting& sighting) { return sighting.customer.get() == customer.get(); };
        // Each customer is added once, with the frame of first sight, which keeps the list in
        // order of age.
        if (customer->getArmature()->isVisible() && std::ranges::none_of(m_sightings, isThis))
            m_sightings.push_back({customer, m_frame});
    }
}

const AutoPlayer::Sighting* AutoPlayer::mostUrgent() const {
    const auto turn = [](const Sighting& sighting) {
        // A trouble-maker seen at frame 900 counts as 500: before a bather seen at 600, but after
        // one seen at 450.
        return sighting.frame - (isTroubleMaker(*sighting.customer) ? kTroubleHeadStartFrames : 0);
    };
    const Sighting* first = nullptr;
    for (const Sighting& sighting : m_sightings) {
        const bool isNoticed = m_frame - sighting.frame >= kReactionFrames;
        if (isNoticed && isAbout(*sighting.customer) && (!first || turn(sighting) < turn(*first)))
            first = &sighting;
    }
    return first;
}

// A customer who was dropped on the ice catches the taps that are meant for it.
Point AutoPlayer::uncoveredPointNear(Point centre) const {
    constexpr Point kOffsets[]{{0, 0}, {-80, 130}, {80, 130}, {-80, -130}, {80, -130}};
    for (const Point offset : kOffsets) {
        const auto covers = [&](const Sighting& each) { return each.customer->containsWorldPoint(centre + offset); };
        if (std::ranges::none_of(m_sightings, covers))
            return centre + offset;
    }
    // With all five points covered, the centre is as good as any.
    return centre;
}

void AutoPlayer::tap(Point point, float paces) {
    if (m_won)
        return;
    m_game.down(point);
    pass(1);
    m_game.up(point);
    // The frame between down and up is part of the tap's time: 18 frames are 1 held and 17 after.
    pass(framesOf(paces) - 1);
}

void AutoPlayer::pass(int frames) {
    // Ends as soon as the stage is decided, so the frame count, and the seconds made from it, stop
    // there.
    for (; frames > 0 && !m_won; --frames) {
        m_game.frames();
        ++m_frame;
        if (afterFrame)
            afterFrame();
        if (m_stage)
            watchFloor();
    }
}

int AutoPlayer::framesOf(float paces) const {
    // At least one frame, so that a very small pace still lets the game advance.
    return std::max(1, static_cast<int>(std::lround(paces * m_style.pace * kFramesPerSecond)));
}

} // namespace dev
