/*
 * Runs the Box2D layer frame by frame and checks where bodies end up, how fast they move and which
 * shape definitions are accepted. Text helpers build property lists, which are written to files
 * and loaded into the shared shape cache; the physics helper then builds bodies from it by shape
 * name. The fixture class loads three basic shapes before each test, and a small node takes the
 * place of a customer, receiving its position and facing from its body. Node positions follow
 * bodies during an update, so tests step the world before reading one. Positions are in pixels, 32
 * to the metre, while velocities stay in Box2D's units.
 */
#include "engine/render/Renderer.h"
#include "physics/B2FixtureCache.h"
#include "physics/B2Helper.h"
#include "physics/Fixtures.h"
#include "support/Refusals.h"
#include "support/Sandbox.h"
#include "support/ScreenTest.h"

#include <box2d/b2_world.h>
#include <fmt/format.h>

namespace test {

namespace {

using engine::Point;
using testing::ElementsAre;
using Utils::B2FixtureCache;

// One step of a 60 Hz display, so 60 updates make one simulated second.
constexpr float kFrame = 1 / 60.0f;

// Builds the text of one circle fixture. The doubled braces are fmt escapes: a centre of (0, 10)
// is written as "{0,10}", the point form the reader parses. Keys passed in more go straight after
// the id, at the level of the fixture and not of the circle, which is where density, isSensor and
// the filter values are read.
std::string circle(int id, float radius, Point at, std::string_view more = "") {
    return fmt::format("<dict><key>fixture_type</key><string>CIRCLE</string><key>id</key><integer>{}</integer>{}"
                       "<key>circle</key><dict><key>radius</key><real>{}</real>"
                       "<key>position</key><string>{{{},{}}}</string></dict></dict>",
                       id, more, radius, at.x, at.y);
}

// Builds one polygon fixture that may hold several polygons. Each becomes a Box2D fixture of its
// own, so two triangles under one id count as 2 in fixtureCount.
std::string polygons(int id, const std::vector<std::vector<Point>>& shapes, std::string_view more = "") {
    std::string text;
    for (const std::vector<Point>& corners : shapes) {
        text += "<array>";
        for (const Point corner : corners)
            text += fmt::format("<string>{{{},{}}}</string>", corner.x, corner.y);
        text += "</array>";
    }
    return fmt::format("<dict><key>fixture_type</key><string>POLYGON</string><key>id</key><integer>{}</integer>{}"
                       "<key>polygons</key><array>{}</array></dict>",
                       id, more, text);
}

// Yields a key and its dictionary without an outer wrapper, so the results for several bodies can
// be joined with + into one bodies dictionary. The anchor is fixed at (0.5, 0), which a later test
// reads back from the cache.
std::string body(std::string_view name, std::string_view fixtures) {
    return fmt::format("<key>{}</key><dict><key>anchorpoint</key><string>{{0.5,0}}</string>"
                       "<key>fixtures</key><array>{}</array></dict>",
                       name, fixtures);
}

// Writes the bodies into a complete file with a scale of 32 pixels to the metre and loads it. The
// returned path is what the cache knows the file by: it is needed to unload the file or to ask
// what was left out of it.
std::string loadShapes(std::string_view name, std::string_view bodies) {
    const std::string path =
        writeFile(name, fmt::format("<plist><dict><key>metadata</key><dict><key>ptm_ratio</key><real>32</real></dict>"
                                    "<key>bodies</key><dict>{}</dict></dict></plist>",
                                    bodies));
    B2FixtureCache::sharedB2FixtureCache().addShapesWithFile(path);
    return path;
}

// Records what the physics passes on to a node. Every call of setDirection counts as a turn, even
// one that repeats the current direction.
struct Walker : engine::Node, Utils::ITurnable {
    void setDirection(DIRECTION direction) override {
        facing = direction;
        ++turns;
    }

    // Belongs to the Box2D world and not to the node, so it must not be followed once the body has
    // been destroyed and the world updated.
    b2Body* body = nullptr;
    DIRECTION facing = DIRECTION::None;
    int turns = 0;
};

class PhysicsTest : public ScreenTest {
protected:
    // Runs after the physics member has been created, since member initialisers come before the
    // constructor's body. The shapes need to be in the cache only by the time a body is made from
    // them.
    PhysicsTest() {
        // A rectangle of 160 by 120 pixels around the body's origin. A body at (200, 300)
        // therefore covers x 120 to 280 and y 240 to 360, the numbers on which the tests below
        // rely.
        const std::vector<Point> box{{-80, -60}, {80, -60}, {80, 60}, {-80, 60}};
        const std::string_view sensor = "<key>isSensor</key><true/>";
        // The man's circle sits 10 above his origin, with no friction and full restitution so that
        // bounces cost him no speed; his isSensor is a real 0.0, which must read as false. In the
        // pool, circle 2 marks the centre, while circle 5 and triangle 3 mark the two seats. The
        // rock is a sensor: it reports contacts without pushing anything back.
        loadShapes("stage.plist",
                   body("man", circle(1, 20, {0, 10},
                                      "<key>density</key><real>1</real><key>friction</key><real>0</real>"
                                      "<key>restitution</key><real>1</real><key>isSensor</key><real>0.0</real>")) +
                       body("pool", polygons(0, {box}) + circle(5, 2, {30, 0}) + circle(2, 2, {0, 8}) +
                                        polygons(3, {{{-30, 0}, {0, 0}, {-30, 30}}})) +
                       body("rock", polygons(8, {box}, sensor)));
    }

    // The node is handed over along with the body's description, so that updates can write to it.
    // Its own position is still the origin until the first update, whatever position was passed
    // in.
    Walker& addWalker(Point position) {
        Walker& walker = add<Walker>();
        walker.body = physics->createCustomerBody({_sprite_type::Customer, false, "man", position, &walker});
        return walker;
    }

    void addPools() {
        physics->createPoolLayerBody({_sprite_type::Pool, true, "pool", {200, 300}}, _game_gender::Man);
        physics->createPoolLayerBody({_sprite_type::Pool, true, "pool", {760, 300}}, _game_gender::Woman);
    }

    // Counts the fixtures that a new body gets from the cache. A name the cache does not hold
    // gives 0, so this also tells whether a definition was loaded. The body made for counting
    // stays in the world.
    std::size_t fixtureCount(std::string shape) {
        return Utils::fixturesOf(*physics->createBody({.shapeName = std::move(shape)})).size();
    }

    static Point velocityOf(const Walker& walker) {
        return {walker.body->GetLinearVelocity().x, walker.body->GetLinearVelocity().y};
    }

    engine::Ref<Utils::B2Helper> physics = Utils::B2Helper::create();
};

} // namespace

// Three customers start below and between the two pools, which cover x 120 to 280 and x 680 to 840
// from y 240 up to 360.
TEST_F(PhysicsTest, CustomersBounceAboutForAMinuteOnTheScreenAndOutOfThePools) {
    addPools();
    std::vector<Walker*> walkers;
    for (const float x : {400, 480, 560}) {
        walkers.push_back(&addWalker({x, 100}));
        physics->applyRandomForce(walkers.back()->body, false);
    }

    const engine::Rect screen{{0, 0}, {960, 640}};
    const engine::Rect mensPool = engine::Rect::between({120, 240}, {280, 360});
    // 3600 steps of 1/60 second are one minute. The positions are checked after every step,
    // because a customer could leave the screen or cross the pool and be back by the end.
    for (int frame = 0; frame < 3600; ++frame) {
        physics->update(kFrame);
        for (const Walker* walker : walkers) {
            ASSERT_TRUE(screen.contains(walker->position())) << frame;
            ASSERT_FALSE(mensPool.contains(walker->position())) << frame;
        }
    }
    // Being inside the bounds would also hold for customers that had come to rest, so they must
    // have turned several times and still be moving.
    for (const Walker* walker : walkers) {
        EXPECT_GT(walker->turns, 5);
        EXPECT_GT(velocityOf(*walker).length(), 1);
    }
}

// The direction has a random spread of up to 9 degrees around the angle listed, hence the
// tolerance of 9.01. Left from the bottom door, for example, may give anything from 117 to 135
// degrees. The speed is 4 whatever the angle.
TEST_F(PhysicsTest, APathLeadsAwayFromItsDoor) {
    const struct {
        _customer_path path;
        _customer_door door;
        float degrees;
    } cases[] = {{_customer_path::Left, _customer_door::Bottom, 126},
                 {_customer_path::Left, _customer_door::Top, -126},
                 {_customer_path::Right, _customer_door::Top, -54},
                 {_customer_path::Straight, _customer_door::Bottom, 90}};
    const Walker& walker = addWalker({480, 320});
    for (const auto& [path, door, degrees] : cases) {
        physics->applyPathVelocity(walker.body, path, door);
        const Point velocity = velocityOf(walker);
        EXPECT_NEAR(engine::toDegrees(std::atan2(velocity.y, velocity.x)), degrees, 9.01);
        EXPECT_NEAR(velocity.length(), 4, 0.001);
        // Facing follows the horizontal part of the velocity and not the path's name: going
        // straight up at 81 to 99 degrees may face either way.
        EXPECT_EQ(walker.facing, velocity.x > 0 ? DIRECTION::Right : DIRECTION::Left);
    }
}

TEST_F(PhysicsTest, AHeldCustomerStaysPutAndAWallTurnsOnlyWhatHeadsIntoIt) {
    Walker& walker = addWalker({480, 320});
    walker.body->SetLinearVelocity({-2, 1});
    // The first call turns x from -2 to 2. The second finds the customer already heading away from
    // the left wall and must change nothing, or he would be sent back into it. The top wall then
    // turns y from 1 to -1.
    physics->hittingWall(walker.body, DIRECTION::Left);
    physics->hittingWall(walker.body, DIRECTION::Left);
    physics->hittingWall(walker.body, DIRECTION::Top);
    EXPECT_EQ(velocityOf(walker), (Point{2, -1}));

    // Picks the customer up and drags him to (64, 96).
    physics->onTouchBegan(walker.body, {});
    physics->onTouchMoved(walker.body, {64, 96});
    physics->update(kFrame);
    // No update ran before he was picked up, so his node is still at the origin, and it must stay
    // there while he is held.
    EXPECT_EQ(walker.position(), Point{});

    // Passing true lets go of him, after which the update writes the dragged position to the node.
    physics->applyRandomForce(walker.body, true);
    physics->update(kFrame);
    EXPECT_THAT(walker.position(), Near(Point{64, 96}));
    // The sprite's centre is that of the circle, 10 above the body's origin, so 96 becomes 106.
    EXPECT_THAT(Utils::B2Helper::getCustomerSpriteCenter(walker.body), Near(Point{64, 106}));
}

TEST_F(PhysicsTest, ACustomerTooSlowOrTooFastAfterAContactIsSentOffAfresh) {
    physics->createBody({.isStatic = true, .shapeName = "rock", .position = {200, 300}});
    // The speeds are 1, about 3.16 and about 6.71. The middle one is kept as it is; the slow and
    // the fast one are replaced by a fresh velocity of length 4.
    const std::pair<Point, bool> cases[] = {{{1, 0}, false}, {{3, 1}, true}, {{6, 3}, false}};
    for (const auto& [velocity, kept] : cases) {
        // The rock's right edge is at x 280 and the man's radius is 20, so at x 290 he overlaps it
        // although his origin is outside.
        const Walker& walker = addWalker({290, 300});
        walker.body->SetLinearVelocity({velocity.x, velocity.y});
        // The contact with the rock has to come about in a step before the body is activated.
        physics->update(kFrame);
        physics->avtiveBody(walker.body, false);
        EXPECT_EQ(velocityOf(walker) == velocity, kept);
        EXPECT_NEAR(velocityOf(walker).length(), kept ? velocity.length() : 4, 0.001);
    }
}

TEST_F(PhysicsTest, ACustomerDroppedInAKeepOutAreaIsPutOut) {
    physics->createBody({.isStatic = true, .shapeName = "rock", .position = {200, 300}});
    physics->createBody({.isStatic = true, .shapeName = "rock", .position = {760, 300}});
    // Pairs of where a customer is dropped and where he must be after one step. (270, 300) is 10
    // from the right edge at x 280 and leaves there. (130, 350) is 10 from both the left and the
    // top edge, and goes out over the top to y 360. (290, 300) lies outside the area and stays,
    // even though his circle overlaps it.
    const std::pair<Point, Point> cases[] = {{{270, 300}, {280, 300}}, {{130, 350}, {130, 360}},
                                             {{130, 250}, {200, 240}}, {{690, 300}, {680, 300}},
                                             {{830, 250}, {830, 240}}, {{290, 300}, {290, 300}}};
    for (const auto& [dropped, expected] : cases) {
        const Walker& walker = addWalker(dropped);
        physics->update(kFrame);
        EXPECT_THAT(Utils::convertB2VecToB2CCPoint(walker.body->GetPosition()), Near(expected, 0.5f));
        // Removes him before the next case, so that he cannot push the next customer aside.
        physics->destoryCustomerBody(walker.body);
    }
}

TEST_F(PhysicsTest, ABodyQueuedTwiceGoesOnceAndNoLongerReachesItsNode) {
    Walker& leaving = addWalker({480, 320});
    // A neighbour 10 pixels away, closer than the two radii of 20 together, so the leaving body
    // starts out overlapping another one.
    addWalker({490, 320});
    physics->update(kFrame);
    const b2World& world = *leaving.body->GetWorld();
    const int bodies = world.GetBodyCount();
    // Turns and position are noted after a first update, when the node has already been written
    // to, so that a later write would show as a difference.
    const int turns = leaving.turns;
    const Point position = leaving.position();

    physics->destoryCustomerBody(leaving.body);
    // A second request for the same body and one for null must both be harmless: the count falls
    // by exactly one after the update.
    physics->destoryBody(leaving.body);
    physics->destoryBody(nullptr);
    physics->update(kFrame);
    EXPECT_EQ(world.GetBodyCount(), bodies - 1);
    EXPECT_EQ(leaving.turns, turns);
    EXPECT_EQ(leaving.position(), position);
}

TEST_F(PhysicsTest, PoolsKnowTheirCentreTheirSeatsAndWhatIsOverThem) {
    addPools();
    // The pool's origin at y 300 plus the offset of 8 of its centre circle gives 308.
    EXPECT_THAT(physics->getPoolLayerCenter(_game_gender::Woman), Near(Point{760, 308}));
    // The first seat is the circle at (30, 0) from the pool's origin (200, 300). The second is the
    // centroid of the triangle, (-20, 10) from the origin, which gives (180, 310).
    EXPECT_THAT(physics->getPoolLayerSpriteLocation(_game_gender::Man),
                ElementsAre(Near(Point{230, 300}), Near(Point{180, 310})));

    // This rectangle begins inside the top right corner of the men's pool at (280, 360) and
    // overlaps it by 10 pixels each way. The next one reaches as far into the women's pool at its
    // lower left corner, (680, 240), and the third passes between the two.
    EXPECT_EQ(physics->getBodyInScopeOfWhich({{270, 350}, {50, 50}}), _game_gender::Man);
    EXPECT_EQ(physics->getBodyInScopeOfWhich({{640, 200}, {50, 50}}), _game_gender::Woman);
    EXPECT_EQ(physics->getBodyInScopeOfWhich({{450, 0}, {50, 400}}), _game_gender::None);

    EXPECT_EQ(physics->getObjectGender(addWalker({600, 100}).body), _game_gender::Man);
    EXPECT_EQ(physics->getObjectGender(addWalker({480, 100}).body), _game_gender::Woman);

    physics->destoryPoolLayerBody(physics->getPoolLayerBody(_game_gender::Man), _game_gender::Man);
    // Once its body is gone, a pool has the origin as its centre and no longer catches a rectangle
    // that overlapped it before.
    EXPECT_EQ(physics->getPoolLayerCenter(_game_gender::Man), Point{});
    EXPECT_EQ(physics->getBodyInScopeOfWhich({{270, 350}, {50, 50}}), _game_gender::None);
}

TEST_F(PhysicsTest, TheFileLoadedLastDefinesANameUntilItIsUnloaded) {
    B2FixtureCache& cache = B2FixtureCache::sharedB2FixtureCache();
    const std::vector<Point> triangle{{0, 0}, {64, 0}, {64, 32}};
    // Defines a name that the stage file already holds. The later definition replaces the earlier
    // one and is not added to it: the count is 2, not 3.
    const std::string path = loadShapes("more.plist", body("man", polygons(0, {triangle, triangle})));
    EXPECT_EQ(fixtureCount("man"), 2u);
    EXPECT_EQ(cache.anchorPointForShape("man"), (Point{0.5f, 0}));

    cache.clearShapesWithFile(path);
    // Unloading does not bring back the man from the stage file, whereas names from other files
    // stay.
    EXPECT_EQ(fixtureCount("man"), 0u);
    EXPECT_EQ(fixtureCount("pool"), 4u);

    cache.addShapesWithFile(path);
    // Loading the same file twice must not double its fixtures.
    cache.addShapesWithFile(path);
    EXPECT_EQ(fixtureCount("man"), 2u);
}

TEST_F(PhysicsTest, FaultyShapesAreReportedAndLeftOut) {
    expectError("bent has a polygon");
    expectError("bent has a circle");
    // The first four polygons fail in turn for having two corners, corners on one line, a repeated
    // corner, and a dent at (10, 10). The last is a sound triangle listed clockwise, which Box2D's
    // counter-clockwise order does not rule out, so it alone remains. The circle fails for its
    // radius of 0.
    loadShapes("bent.plist", body("bent", polygons(0, {{{0, 0}, {10, 0}},
                                                       {{0, 0}, {10, 0}, {20, 0}},
                                                       {{0, 0}, {0, 0}, {20, 20}},
                                                       {{0, 0}, {40, 0}, {10, 10}, {0, 40}},
                                                       {{0, 0}, {0, 40}, {40, 0}}}) +
                                              circle(0, 0, {})));
    EXPECT_EQ(fixtureCount("bent"), 1u);
}

// Each is named with its place in the file; a lenient reading would take the words as 0 or as their leading digits.
TEST_F(PhysicsTest, AFixtureWithAValueThatCannotBeSimulatedIsReportedAndLeftOut) {
    // Pairs of a faulty fixture and the part of the message that follows the fixture's place in
    // the file.
    const std::pair<std::string, const char*> faults[] = {
        {circle(0, 10, {}, "<key>density</key><real>-1</real>"), "density is \"-1\", outside 0"},
        {circle(0, 10, {}, "<key>friction</key><real>-1</real>"), "friction is \"-1\", outside 0"},
        {circle(0, 10, {}, "<key>restitution</key><real>-1</real>"), "restitution is \"-1\", outside 0 to 1"},
        {circle(0, 10, {}, "<key>restitution</key><real>2147483647</real>"), "restitution is \"2147483647\""},
        {circle(0, 10, {}, "<key>density</key><string>heavy</string>"), "density is \"heavy\", not a number"},
        {circle(0, 10, {}, "<key>friction</key><array><real>1</real></array>"), "friction is \"\", not a number"},
        {circle(0, 10, {}, "<key>restitution</key><string>nan</string>"), "restitution is \"nan\", not a finite"},
        {circle(0, 10, {}, "<key>filter_maskBits</key><integer>65536</integer>"), "filter_maskBits is \"65536\""},
        {circle(0, 10, {}, "<key>filter_groupIndex</key><string>2x</string>"), "filter_groupIndex is \"2x\""},
        {"<dict><key>id</key><real>1.5</real><key>fixture_type</key><string>CIRCLE</string><key>circle</key><dict>"
         "<key>radius</key><real>10</real></dict></dict>",
         "id is \"1.5\", not a whole number"},
        {"<dict><key>fixture_type</key><string>CIRCLE</string><key>circle</key><dict>"
         "<key>radius</key><string>44pt</string></dict></dict>",
         "circle.radius is \"44pt\", not a number"},
        {circle(0, 10, {1e30f, 0}), "circle.position is \"{1e+30,0}\", outside"},
        {"<dict><key>fixture_type</key><string>POLYGON</string><key>polygons</key><array><array>"
         "<string>{0,0}</string><string>here</string><string>{0,40}</string></array></array></dict>",
         "polygons[0][1] is \"here\", not a point"},
        // Of a kind that the reader does not know, which would give the body nothing to collide with.
        {"<dict><key>fixture_type</key><string>CHAIN</string></dict>",
         "fixture_type is \"CHAIN\", neither CIRCLE nor POLYGON"},
        {"<dict><key>circle</key><dict><key>radius</key><real>10</real></dict></dict>", "fixture_type is \"\""},
        // A flag, or 0 or 1 as a number: "no" once made a sensor.
        {circle(0, 10, {}, "<key>isSensor</key><string>no</string>"), "isSensor is \"no\", not a number"},
        {circle(0, 10, {}, "<key>isSensor</key><integer>2</integer>"), "isSensor is \"2\", outside 0 to 1"},
    };
    // Comes first in each body, which puts the faulty fixture at index 1 of the message and leaves
    // exactly one fixture behind. Its restitution of 1 is the upper bound and still allowed.
    const std::string sound = circle(0, 10, {}, "<key>restitution</key><real>1</real><key>density</key><real>2</real>");
    for (std::size_t index = 0; index < std::size(faults); ++index) {
        const auto& [fixture, message] = faults[index];
        // A name of its own for each case, so that the count cannot come from a body loaded for an
        // earlier one.
        const std::string name = fmt::format("odd{}", index);
        expectError(fmt::format("odd{}.plist: odd{}.fixtures[1].{}", index, index, message));
        loadShapes(name + ".plist", body(name, sound + fixture));
        EXPECT_EQ(fixtureCount(name), 1u) << fixture;
    }
}

// Without a usable scale, or in a layout that the reader does not know, nothing of the file can be placed; without an
// anchor, the body's fixtures.
TEST_F(PhysicsTest, AFileWithoutAScaleOrABodyWithoutAnAnchorIsLeftOut) {
    const std::pair<const char*, const char*> metadata[] = {
        {"<key>ptm_ratio</key><real>0</real>", "metadata.ptm_ratio is"},
        {"<key>ptm_ratio</key><string>32px</string>", "metadata.ptm_ratio is"},
        {"<key>ptm_ratio</key><real>inf</real>", "metadata.ptm_ratio is"},
        {"<key>format</key><integer>2</integer><key>ptm_ratio</key><real>32</real>", "metadata.format is"},
        {"<key>format</key><real>1e30</real><key>ptm_ratio</key><real>32</real>", "metadata.format is"},
    };
    // The same file is written anew for each case, with a body that is sound in itself, so a count
    // of 0 can only come from the metadata.
    for (const auto& [values, fault] : metadata) {
        const std::string path = writeFile("scale.plist", fmt::format("<plist><dict><key>metadata</key><dict>{}</dict>"
                                                                      "<key>bodies</key><dict>{}</dict></dict></plist>",
                                                                      values, body("scaled", circle(0, 10, {}))));
        // Refused to its caller, which names it once with what goes without it: not in the log as well.
        EXPECT_THAT(test::refusal([&path] { B2FixtureCache::sharedB2FixtureCache().addShapesWithFile(path); }),
                    testing::AllOf(testing::StartsWith(path + " is missing or damaged"), testing::HasSubstr(fault)))
            << values;
        EXPECT_EQ(fixtureCount("scaled"), 0u) << values;
    }
    EXPECT_THAT(test::refusal([] { B2FixtureCache::sharedB2FixtureCache().addShapesWithFile("absent.plist"); }),
                testing::StartsWith("absent.plist is missing or damaged"));
    EXPECT_TRUE(test::errorsLogged().empty());
    // The second body is written by hand because the helper gives every body a valid anchor.
    const std::string anchors =
        loadShapes("anchor.plist", body("kept", circle(0, 10, {})) +
                                       "<key>anchored</key><dict><key>anchorpoint</key><string>middle</string>"
                                       "<key>fixtures</key><array>" +
                                       circle(0, 10, {}) + "</array></dict>");
    EXPECT_EQ(fixtureCount("kept"), 1u);
    EXPECT_EQ(fixtureCount("anchored"), 0u);
    // Faults are kept per file as pairs of a body's name and its message; the body with a valid
    // anchor does not appear.
    EXPECT_THAT(B2FixtureCache::sharedB2FixtureCache().leftOutIn(anchors),
                ElementsAre(std::pair<const std::string, std::string>(
                    "anchored", "anchored.anchorpoint is \"middle\", not a point \"{x,y}\"")));
}

// A body of no fixtures, or a polygon fixture of no polygons, is nothing to bump into: a list emptied or made a number
// would read as one of none. A body is left to what needs it to name.
TEST_F(PhysicsTest, ABodyOrAPolygonWithoutItsListIsNamedAndLeftOut) {
    const std::pair<std::string, const char*> bodies[] = {
        {"<key>fixtures</key><array/>", "hollow.fixtures is an empty list"},
        {"<key>fixtures</key><integer>1</integer>", "hollow.fixtures is \"1\", not a list"},
        {"<key>fixtures</key><dict><key>id</key><integer>1</integer></dict>",
         "hollow.fixtures is a dictionary, not a list"},
        {"", "hollow.fixtures is missing"},
    };
    for (const auto& [fixtures, message] : bodies) {
        // The helper's braces are doubled for fmt, but this literal does not pass through it, so
        // its point has single ones.
        const std::string path =
            loadShapes("hollow.plist", body("kept", circle(0, 10, {})) +
                                           "<key>hollow</key><dict><key>anchorpoint</key><string>{0.5,0}</string>" +
                                           fixtures + "</dict>");
        EXPECT_EQ(fixtureCount("kept"), 1u) << fixtures;
        EXPECT_THAT(B2FixtureCache::sharedB2FixtureCache().bodiesIn(path), ElementsAre("kept")) << fixtures;
        EXPECT_THAT(B2FixtureCache::sharedB2FixtureCache().leftOutIn(path),
                    ElementsAre(std::pair<const std::string, std::string>("hollow", message)));
        EXPECT_THAT(errorsLogged(), testing::IsEmpty());
        // Empties the cache, so that the next case cannot pass on what this one left under the
        // same names.
        B2FixtureCache::sharedB2FixtureCache().reset();
    }
    const std::pair<const char*, const char*> polygonLists[] = {
        {"<array/>", "flat.fixtures[1].polygons is an empty list"},
        {"<integer>1</integer>", "flat.fixtures[1].polygons is \"1\", not a list"},
    };
    for (const auto& [list, message] : polygonLists) {
        // A fault in one fixture is logged and costs the body that fixture alone, unlike a fault
        // in the fixture list above, which costs the whole body and is kept for the caller without
        // being logged.
        expectError(fmt::format("flat.plist: {}", message));
        loadShapes("flat.plist", body("flat", circle(0, 10, {}) +
                                                  "<dict><key>fixture_type</key><string>POLYGON</string>"
                                                  "<key>polygons</key>" +
                                                  list + "</dict>"));
        EXPECT_EQ(fixtureCount("flat"), 1u) << list;
        B2FixtureCache::sharedB2FixtureCache().reset();
    }
}

TEST_F(PhysicsTest, TheDebugViewDrawsOnlyWhenEnabled) {
    // Drawing needs the context that a node receives in draw, so the debug view is shown through a
    // node. It refers to the helper without keeping it alive.
    struct View : engine::Node {
        explicit View(Utils::B2Helper& shown) : physics(shown) {}
        void draw(const engine::DrawContext& context) override { physics.drawDebugData(context); }
        Utils::B2Helper& physics;
    };
    add<View>(*physics);
    addPools();
    addWalker({480, 320});
    // Inside the men's pool, yet with the view off it must look the same as (400, 500), a spot
    // that no shape covers.
    const engine::Color empty = pixel({140, 340});
    EXPECT_EQ(empty, pixel({400, 500}));

    physics->enableDebugView(true);
    EXPECT_NE(pixel({140, 340}), empty);
    // The walker's circle is centred at (480, 330) with a radius of 20, so it covers y 340.
    EXPECT_NE(pixel({480, 340}), empty);
    EXPECT_EQ(pixel({400, 500}), empty);
    saveScreenshot("PhysicsDebugView");
}

} // namespace test
