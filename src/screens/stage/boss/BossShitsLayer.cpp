/*
 * Lays two strips along each edge of the screen, the second directly behind the first, and pushes
 * both on with every update. A strip that has run off the screen is put back behind its partner,
 * so the pair goes round without end. The rows of kEdges drive both the layout and the movement,
 * tied together by the strips' tags. The entrance and the departure change opacity alone, so the
 * strips go on creeping while they fade.
 */
#include "screens/stage/boss/BossShitsLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "korvlib/screen/ScreenHelper.h"
#include "ui/resources/LateAsset.h"

#include <array>

namespace UI {

using namespace engine;
using Utils::ScreenHelper;

namespace {

constexpr int kStripZOrder = 1;
// Counted per update, not per second: at 60 updates a second the strips cover 42 points.
constexpr float kPointsPerFrame = 0.7f;
constexpr float kFadeSeconds = 2;

// The border comes with the boss, once the fog has lifted.
const LatePicture kTopStrip{ShownIn::BossStage, "img/BossUI/shit_t.png"};
const LatePicture kBottomStrip{ShownIn::BossStage, "img/BossUI/shit_b.png"};
const LatePicture kLeftStrip{ShownIn::BossStage, "img/BossUI/shit_l.png"};
const LatePicture kRightStrip{ShownIn::BossStage, "img/BossUI/shit_r.png"};

struct Edge {
    // Tags must differ across all rows, since doShitsMove finds its strips by them.
    int tag;
    int partnerTag;
    const LatePicture* picture;
    Point anchor; // Also where on the screen the first strip starts.
    // A unit step along one axis, with the other at zero; behind and hasLeftScreen rely on that.
    Point heading;
};

constexpr std::array<Edge, 4> kEdges{{
    {1, 5, &kTopStrip, {0.5f, 1}, {1, 0}},
    {2, 6, &kBottomStrip, {0.5f, 0}, {-1, 0}},
    {3, 7, &kLeftStrip, {0, 0.5f}, {0, 1}},
    {4, 8, &kRightStrip, {1, 0.5f}, {0, -1}},
}};

// Gives the place one full strip back, against the heading. A strip 1000 wide at x 480 that heads
// right gives x -520. Both strips of an edge share picture and anchor, so they meet without a gap.
Point behind(const Node& strip, Point heading) {
    const Size size = strip.contentSize();
    return strip.position() - Point{heading.x * size.width, heading.y * size.height};
}

// Tests just the side the strip is heading for. One that waits beyond the opposite side, as after
// being put behind its partner, doesn't count as gone.
bool hasLeftScreen(const Node& strip, Point heading) {
    const Rect box = strip.boundingBox();
    const Rect screen = ScreenHelper::getVisibleRect();
    return (heading.x > 0 && box.minX() > screen.maxX()) || (heading.x < 0 && box.maxX() < screen.minX()) ||
           (heading.y > 0 && box.minY() > screen.maxY()) || (heading.y < 0 && box.maxY() < screen.minY());
}

} // namespace

BossShitsLayer* BossShitsLayer::create() {
    return engine::create<BossShitsLayer>();
}

bool BossShitsLayer::init() {
    const Rect screen = ScreenHelper::getVisibleRect();
    for (const Edge& edge : kEdges) {
        SpriteFrame* frame = &edge.picture->frame();
        Point place = screen.origin + Point{edge.anchor.x * screen.size.width, edge.anchor.y * screen.size.height};
        for (const int tag : {edge.tag, edge.partnerTag}) {
            Sprite* strip = Sprite::fromFrame(frame);
            strip->setAnchor(edge.anchor);
            strip->setPosition(place);
            addChild(strip, kStripZOrder, tag);
            place = behind(*strip, edge.heading);
        }
    }
    scheduleUpdate();
    return true;
}

void BossShitsLayer::doEntrance() {
    for (Node* strip : children()) {
        // An earlier fade still running would fight the new one over the opacity.
        strip->stopAllActions();
        strip->setOpacity(0);
        strip->runAction(act::fadeIn(kFadeSeconds));
    }
}

void BossShitsLayer::doMarches() {
    for (Node* strip : children()) {
        strip->stopAllActions();
        strip->runAction(act::fadeTo(kFadeSeconds, 0));
    }
}

void BossShitsLayer::onEnter() {
    Layer::onEnter();
    doEntrance();
}

void BossShitsLayer::onExit() {
    Layer::onExit();
    doMarches();
}

void BossShitsLayer::doShitsMove() {
    for (const Edge& edge : kEdges) {
        // Dereferenced unchecked: the eight strips from init must stay children of this layer.
        Node& first = *childByTag(edge.tag);
        Node& partner = *childByTag(edge.partnerTag);
        for (Node* strip : {&first, &partner})
            strip->setPosition(strip->position() + edge.heading * kPointsPerFrame);
        // The new place is taken from the partner, after both have moved, and not from a fixed
        // point, so an overshoot of part of a step opens no gap.
        if (hasLeftScreen(first, edge.heading))
            first.setPosition(behind(partner, edge.heading));
        if (hasLeftScreen(partner, edge.heading))
            partner.setPosition(behind(first, edge.heading));
    }
}

} // namespace UI
