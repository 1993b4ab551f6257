/*
 * Draws small scenes and reads single points of the screen back, to pin down blending, clipping,
 * the life of textures and the refusal of damaged pictures. The helpers build known pictures, such
 * as a flag of red over blue, so that the colour at a point tells which picture lies there and
 * which way up. Tests add nodes to scene() and change them, and the next pixel() shows the result.
 * The renderer and the caches are shared singletons, so the order of loading, looking up, covering
 * and drawing inside a test is part of what it checks.
 */
#include "engine/actions/Actions.h"
#include "engine/core/MissingAsset.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/RadialProgress.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "support/Allocations.h"
#include "support/DamagedPng.h"
#include "support/Refusals.h"
#include "support/Sandbox.h"
#include "support/ScreenTest.h"

#include <chrono>
#include <thread>

namespace engine {
namespace {

using namespace test;

// 100 x 100: red above, blue below.
Image flag() {
    // An image counts its rows from the top, the screen its points from the bottom. Pasting at 0,
    // 0 therefore fills rows 0 to 49, which show as the upper half on the screen.
    Image image(100, 100, kBlue);
    image.paste(0, 0, Image(100, 50, kRed));
    return image;
}

// With the anchor at zero, a sprite's lower left corner lies on its position, so a point read from
// the screen is the position plus a point of the picture.
Sprite* atOrigin(Sprite* sprite) {
    sprite->setAnchor({});
    return sprite;
}

// A texture made from an image in memory has one point to a pixel, so the flag covers 100 x 100
// points here. Loaded from a file it covers 50 x 50, which is why the points probed differ between
// tests.
Sprite* spriteOf(Image image) {
    return atOrigin(Sprite::fromTexture(Texture::fromImage(std::move(image))));
}

// A sheet whose one frame is the flag, 50 x 50 points, trimmed from the top right of 80 x 80.
std::string writeSheet() {
    flag().save(scratchFolder() / "sheet.png");
    // The numbers are pixels, two to a point, and the offset runs from the top left of the
    // untrimmed frame. {60,0} leaves 30 points free on the left and none on top, so the flag
    // covers x 30 to 80 and, counted from the bottom, y 30 to 80, with red from y 55 up.
    return writeFile("sheet.plist", R"(<plist><dict><key>texture</key><string>sheet.png</string><key>frames</key><dict>
        <key>flag.png</key><dict><key>rect</key><string>{{0,0},{100,100}}</string>
        <key>offset</key><string>{60,0}</string><key>size</key><string>{160,160}</string></dict></dict></dict></plist>)");
}

// 100 x 100 pixels at random, opaque, which the encoder can only store as they are: any bit flipped in its data is a
// pixel changed.
Image noise() {
    Image image(100, 100);
    // A fixed seed gives the same noise in each run, so a flipped bit hits the same data each
    // time.
    std::uint32_t state = 7;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The unsigned state wraps at 32 bits by design. The colours come from its upper
            // bytes, as the low bits of such a generator repeat after short periods.
            state = state * 1664525 + 1013904223;
            image.at(x, y) = Color{std::uint8_t(state >> 24), std::uint8_t(state >> 16), std::uint8_t(state >> 8)};
        }
    }
    return image;
}

using DrawingTest = ScreenTest;

TEST_F(DrawingTest, BlendsByZAndCascadesOpacityOnlyWhenAsked) {
    auto& parent = add<ColorLayer>(kRed.withAlpha(128), Size{100, 100});
    // At z -1 the child is drawn before its own parent, so the half-transparent red lies over the
    // blue: 255 * 128 / 255 = 128 of red and 127 left of blue. At x 150 the parent has ended, and
    // the blue stands alone.
    parent.addChild(make<ColorLayer>(kBlue, Size{200, 50}), -1);
    EXPECT_THAT(pixel({50, 25}), Near(Color{128, 0, 127}));
    EXPECT_THAT(pixel({150, 25}), Near(kBlue));
    // From here the child takes on the parent's opacity of 128 as well, so its blue over the black
    // screen drops from 255 to 128.
    parent.setCascadeOpacity(true);
    EXPECT_THAT(pixel({150, 25}), Near(Color{0, 0, 128}));
}

TEST_F(DrawingTest, RenderTextureIsUprightAsANodeAndUpsideDownInASprite) {
    auto* target = make<RenderTexture>(Size{100, 100});
    // The same flag is drawn by both routes: painted once into a texture that a plain sprite
    // shows, and as a live child of a render texture node. Only the first comes out flipped, so at
    // y 75, in the upper half, it shows blue and the second red.
    target->paint(*spriteOf(flag()));
    scene().addChild(atOrigin(Sprite::fromTexture(target->texture())));
    auto& live = add<RenderTexture>(Size{100, 100});
    live.setPosition({250, 50});
    live.addChild(spriteOf(flag()));

    frames();
    EXPECT_THAT(pixel({50, 75}), Near(kBlue));
    EXPECT_THAT(pixel({250, 75}), Near(kRed));
}

TEST_F(DrawingTest, MaskCutsAwayEvenWhereItsSheetTrimmedIt) {
    SpriteFrameCache::shared().addSheet(writeSheet());
    auto& target = add<RenderTexture>(Size{80, 80});
    // The node is centred on its position, so its 80 x 80 points cover 0 to 80 on both axes and
    // match the mask's untrimmed frame.
    target.setPosition({40, 40});
    target.clear(kGreen);
    Sprite* mask = atOrigin(Sprite::fromFrame("flag.png"));
    mask->setBlend(kBlendMask);
    // The mask must clear the target across the whole 80 x 80, not just where the sheet has
    // pixels. The flag's part, from 30 to 80 on both axes, keeps the green at 55, 55; the points
    // at 15 lie in the trimmed border and must let the white layer behind show through.
    target.paint(*mask);

    scene().addChild(make<ColorLayer>(kWhite), -1);
    EXPECT_THAT(pixel({55, 55}), Near(kGreen));
    EXPECT_THAT(pixel({15, 55}), Near(kWhite));
    EXPECT_THAT(pixel({55, 15}), Near(kWhite));
}

TEST_F(DrawingTest, ClipsNestAndPrimitivesKeepTheirPlaceInTheOrder) {
    struct Drawing : Node {
        void draw(const DrawContext& context) override {
            Renderer& renderer = Renderer::shared();
            renderer.fillRect({context.transform, kBlue}, {{}, {300, 300}});
            renderer.pushClip({{}, {100, 100}});
            // The inner clip alone would reach from x 50 to 250. Cut by the outer one it leaves 50
            // to 100, so 75 is green, while 25 fails the inner clip and 125 the outer.
            renderer.pushClip({{50, 0}, {200, 100}});
            const Point triangle[]{{0, 0}, {600, 0}, {0, 600}};
            // The triangle covers the points whose x + y is below 600, so it fills the whole clip,
            // and the clip alone decides where green ends. It must also come after the rectangle
            // submitted before it, or blue would cover it at 75, 50.
            renderer.drawPrimitive({context.transform, kGreen}, Primitive::TriangleFan, triangle);
            renderer.popClip();
            renderer.popClip();
        }
    };
    add<Drawing>();
    EXPECT_THAT(pixel({75, 50}), Near(kGreen));
    EXPECT_THAT(pixel({25, 50}), Near(kBlue));
    EXPECT_THAT(pixel({125, 50}), Near(kBlue));
}

// A layout's huge numbers may make a clip reach billions of points beyond the screen: it clips to the screen.
TEST_F(DrawingTest, AClipFarBeyondTheScreenClipsToTheScreen) {
    struct Drawing : Node {
        void draw(const DrawContext& context) override {
            Renderer& renderer = Renderer::shared();
            // 3e9 is more than a 32-bit signed integer holds (2147483647), so the edges cannot
            // simply be converted to one. The first clip covers the whole screen and fills blue;
            // the second starts at x 100 and fills green over it.
            for (const Rect& clip : {Rect{{-3e9f, -3e9f}, {6e9f, 6e9f}}, Rect{{100, -3e9f}, {3e9f, 6e9f}}}) {
                renderer.pushClip(clip);
                renderer.fillRect({context.transform, clip.minX() < 0 ? kBlue : kGreen}, {{}, {300, 300}});
                renderer.popClip();
            }
        }
    };
    add<Drawing>();
    EXPECT_THAT(pixel({50, 50}), Near(kBlue));
    EXPECT_THAT(pixel({150, 250}), Near(kGreen));
}

TEST_F(DrawingTest, RadialProgressSweepsFromTwelveOClock) {
    auto& dial = add<RadialProgress>(spriteOf(Image(100, 100, kGreen))->frame());
    dial.setPosition({50, 50});
    // 60 percent is 216 degrees clockwise from the top. Seen from the centre 50, 50, the point 90,
    // 90 lies at 45 degrees and 40, 10 at about 194, both inside; 10, 40 lies at about 256,
    // outside.
    dial.setPercentage(60);
    for (const auto& [point, color] : {std::pair{Point{90, 90}, kGreen}, {{40, 10}, kGreen}, {{10, 40}, kBlack}})
        EXPECT_THAT(pixel(point), Near(color));
    // Counted the other way round, 10, 40 lies at about 104 degrees and 90, 90 at 315, so the two
    // swap colours.
    dial.setReversed(true);
    EXPECT_THAT(pixel({10, 40}), Near(kGreen));
    EXPECT_THAT(pixel({90, 90}), Near(kBlack));
}

TEST_F(DrawingTest, DroppedSheetStaysWithItsSpritesAndReloadsOnDemand) {
    const std::string sheet = writeSheet();
    SpriteFrameCache& cache = SpriteFrameCache::shared();
    cache.addSheet(sheet);
    Sprite* sprite = atOrigin(Sprite::fromFrame("flag.png"));
    scene().addChild(sprite);
    // The sprite is still on the scene and must go on drawing from its own frame. The later find()
    // reads the sheet again and has to arrive at the texture the sprite holds, not a second one.
    cache.removeSheet(sheet);
    frames();

    EXPECT_THAT(pixel({55, 70}), Near(kRed));
    EXPECT_EQ(cache.find("flag.png")->texture, sprite->texture());
    EXPECT_EQ(cache.find("other.png"), nullptr);
}

TEST_F(DrawingTest, LookingForAPictureMakesNoTextureOfItsFile) {
    useScratchAssets();
    flag().save(scratchFolder() / "loose.png");
    flag().save(scratchFolder() / "pics.png");
    writeFile("pics.plist", R"(<plist><dict><key>texture</key><string>pics.png</string><key>frames</key><dict>
        <key>pics/flag.png</key><dict><key>rect</key><string>{{0,0},{100,100}}</string>
        <key>offset</key><string>{0,0}</string><key>size</key><string>{100,100}</string></dict></dict></dict></plist>)");
    writeFile("text.png", "hello");
    expectError("text.png"); // From picture() alone.
    SpriteFrameCache& cache = SpriteFrameCache::shared();
    // Only MissingAsset counts as a miss; an exception of another type escapes the lambda and
    // fails the test.
    const auto isMissing = [](auto&& look) {
        try {
            look();
            return false;
        } catch (const MissingAsset&) {
            return true;
        }
    };

    struct Case {
        const char* name;
        bool isThere;
    };
    // A loose file, a frame of the sheet named after its folder, a file that is no picture, and two names of nothing.
    for (const auto& [name, isThere] : {Case{"loose.png", true}, Case{"pics/flag.png", true}, Case{"text.png", false},
                                        Case{"absent.png", false}, Case{"pics/absent.png", false}}) {
        EXPECT_EQ(cache.hasPicture(name), isThere) << name;
        EXPECT_EQ(isMissing([&] { cache.checkPicture(name); }), !isThere) << name;
        // This has to stand between the checks and picture(): hasPicture() and checkPicture() must
        // have left no texture behind, whereas picture() may load one.
        EXPECT_EQ(TextureCache::shared().find(name), nullptr) << name;
        EXPECT_EQ(isMissing([&] { cache.picture(name); }), !isThere) << name;
        EXPECT_EQ(cache.findPicture(name) != nullptr, isThere) << name; // A lookup refuses nothing.
    }
}

// A picture is walked to its end where it is looked for or loaded, without being decoded, and refused there with what
// is wrong and where: it would otherwise pass, and show nothing when it is first drawn.
TEST_F(DrawingTest, DamagedPicturesAreRefusedWhereTheyAreLoaded) {
    useScratchAssets();
    flag().save(scratchFolder() / "whole.png");
    flag().save(scratchFolder() / "whole.jpg");
    const std::string png = *files::read("whole.png");
    const std::string jpeg = *files::read("whole.jpg");

    struct Case {
        const char* name;
        std::string bytes;
        const char* fault;
    };
    // A PNG starts with 8 bytes of signature and a header chunk of 25, so the data chunk begins at
    // byte 33. 20 bytes end after the width, before the height; 50 end inside the data; the
    // closing chunk takes the last 12. A JPEG's end marker is its last 2 bytes.
    const Case cases[] = {
        {"text.png", "hello", "neither a PNG nor a JPEG"},
        {"header.png", png.substr(0, 20), "no size from 1 to 4096 pixels"},
        {"cut.png", png.substr(0, 50), "cut short in the chunk IDAT at byte 33"},
        {"noend.png", png.substr(0, png.size() - 12), "before its end"},
        {"cut.jpg", jpeg.substr(0, jpeg.size() - 2), "before its end marker"},
        {"small.png", withHeaderSize(png, {1, 1}), "more data than its header's 1 x 1 pixels can hold"},
    };
    SpriteFrameCache& cache = SpriteFrameCache::shared();
    for (const auto& [name, bytes, fault] : cases) {
        writeFile(name, bytes);
        EXPECT_FALSE(cache.hasPicture(name)) << name;
        try {
            cache.checkPicture(name);
            ADD_FAILURE() << name << " passes the check";
        } catch (const MissingAsset& refusal) {
            EXPECT_EQ(refusal.file(), name);
            EXPECT_THAT(refusal.what(), testing::HasSubstr(fault)) << name;
        }
        // A load that throws logs nothing of its own: the refusal is the one line, where it is caught.
        EXPECT_THROW(Sprite::fromFile(name), MissingAsset) << name;
    }
    for (const char* whole : {"whole.png", "whole.jpg"}) {
        EXPECT_TRUE(cache.hasPicture(whole)) << whole;
        EXPECT_NO_THROW(cache.checkPicture(whole)) << whole;
    }
}

// A sheet whose frame lies outside its picture, is empty, or has numbers that no frame can have or words where they
// belong, is refused, naming the frame.
TEST_F(DrawingTest, ASheetWithAFrameOutOfItsPictureIsRefusedNamingTheFrame) {
    const std::string sheet = writeSheet();
    const std::string plist = *files::read(sheet);
    // Each pair replaces one value of the sound sheet, whose picture is 100 x 100 pixels: a width
    // of 101 is one too many, and 2147483647 as a left edge would overflow an int once the width
    // is added.
    const std::pair<const char*, const char*> faults[] = {
        {"{{0,0},{100,100}}", "{{0,0},{101,100}}"},
        {"{{0,0},{100,100}}", "{{-1,0},{100,100}}"},
        {"{{0,0},{100,100}}", "{{2147483647,0},{100,100}}"},
        {"{160,160}", "{-1,160}"},
        {"{160,160}", "{160,2147483647}"},
        {"{60,0}", "{60,2147483647}"},
        // Particles and what is drawn from a frame divide by its size.
        {"{{0,0},{100,100}}", "{{0,0},{0,100}}"},
        {"{{0,0},{100,100}}", "{{0,0},{100,0.5}}"},
        {"{160,160}", "{0,0}"},
        {"{160,160}", "{160,nan}"},
        // A word where a number belongs, which would otherwise read as 0.
        {"{{0,0},{100,100}}", "{{many,0},{100,100}}"},
        {"{60,0}", "{60,many}"},
        {"{160,160}", "{160}"},
    };
    SpriteFrameCache& cache = SpriteFrameCache::shared();
    for (const auto& [from, to] : faults) {
        // Each round starts again from the sound text, so a sheet carries one fault and the
        // refusal can be traced to it.
        std::string damaged = plist;
        damaged.replace(damaged.find(from), std::string_view(from).size(), to);
        writeFile("sheet.plist", damaged);
        EXPECT_THAT(
            test::refusal([&] { cache.addSheet(sheet); }),
            testing::HasSubstr(fmt::format("{} is missing or damaged (the {} of the frame flag.png is \"{}\"", sheet,
                                           std::string_view(from).starts_with("{{") ? "rect"
                                           : std::string_view(from) == "{160,160}"  ? "size"
                                                                                    : "offset",
                                           to)))
            << to;
        // A refused sheet must leave none of its frames in the cache, as the next round could then
        // find a frame of an earlier one.
        EXPECT_EQ(cache.find("flag.png"), nullptr) << to;
    }
    // The same path loads once its text is sound again, so a refusal is not held against the file
    // for good.
    writeFile("sheet.plist", plist);
    EXPECT_EQ(test::refusal([&] { cache.addSheet(sheet); }), "it loads");
}

// What is found damaged only when it is decoded, as it is first drawn, is named then, and draws as nothing; the rest
// of the screen goes on. A changed byte is one, as the checksums are checked only there; a file cut after its load is
// another.
// A bit flipped in the data with the checksum made right is found only by the decoder, which would draw the rest as
// garbage.
TEST_F(DrawingTest, APictureDamagedAfterItsLoadIsNamedWhenDrawnAndDrawsNothing) {
    flag().save(scratchFolder() / "changed.png");
    flag().save(scratchFolder() / "late.png");
    noise().save(scratchFolder() / "flipped.png");
    const std::string changed = (scratchFolder() / "changed.png").string();
    const std::string path = (scratchFolder() / "late.png").string();
    const std::string flipped = (scratchFolder() / "flipped.png").string();
    std::string bytes = *files::read(changed);
    // One bit changes in the middle of the file, inside the data chunk, and its checksum stays as
    // it was. Loading does not compare the two, so the sprite below is still made.
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x10);
    writeFile("changed.png", bytes);
    writeFile("flipped.png", withDataBitFlipped(*files::read(flipped), 0.5));
    const std::pair<std::string, Point> shown[] = {{changed, {0, 120}}, {path, {0, 0}}, {flipped, {120, 120}}};
    for (const auto& [file, at] : shown) {
        auto* damaged = atOrigin(Sprite::fromFile(file));
        damaged->setPosition(at);
        scene().addChild(damaged);
    }
    // The cut comes after the sprites are made and before the first frame: earlier, fromFile()
    // would refuse the file, and later, it might already be decoded.
    writeFile("late.png", files::read(path)->substr(0, 50));
    expectError(fmt::format("{} is missing or damaged (cut short in the chunk IDAT at byte 33)", path));
    expectError(fmt::format("{} is missing or damaged (the chunk IDAT at byte 33 fails its checksum)", changed));
    expectError(fmt::format("{} is missing or damaged (the decoder finds", flipped));

    auto* beside = spriteOf(flag());
    beside->setPosition({240, 0});
    scene().addChild(beside);
    frames();
    for (const auto& [file, at] : shown) {
        for (const Point inside : {Point{5, 5}, Point{50, 50}, Point{95, 95}})
            EXPECT_THAT(pixel(at + inside), Near(kBlack)) << file << " at " << inside.x << ", " << inside.y;
    }
    EXPECT_THAT(pixel({290, 75}), Near(kRed));
}

TEST_F(DrawingTest, CoveredScenesLetTheirPicturesGoUntilTheyAreDrawnAgain) {
    const Renderer& renderer = Renderer::shared();
    flag().save(scratchFolder() / "shown.png");
    Image(50, 50, kGreen).save(scratchFolder() / "ahead.png");
    scene().addChild(atOrigin(Sprite::fromFile((scratchFolder() / "shown.png").string())));
    const Ref<Texture> ahead = &TextureCache::shared().load((scratchFolder() / "ahead.png").string());
    const auto drawFor = [this](float seconds) {
        for (float left = seconds; left > 0; left -= kFrameSeconds) {
            frames();
            screenshot();
            std::this_thread::sleep_for(std::chrono::milliseconds(1)); // For the background decoding.
        }
    };
    // Measured from the pixels, 100 x 100 times the size of a Color, because the sprite's own
    // texture is not at hand here.
    const std::size_t shownBytes = flag().size().width * flag().size().height * sizeof(Color);
    // The picture loaded ahead is decoded in the background, so the number of frames it takes is
    // not fixed. The loop gives up after 1000 tries, and the assertion below then fails instead of
    // the test hanging.
    for (int tries = 0; tries < 1000 && renderer.textureBytes() < shownBytes + ahead->byteSize(); ++tries)
        drawFor(kFrameSeconds);
    const std::size_t bothBytes = renderer.textureBytes();
    ASSERT_GE(bothBytes, shownBytes + ahead->byteSize());

    Director::shared().pushScene(make<Scene>());
    // Two seconds' worth of frames under an empty scene is long enough for the covered picture to
    // be let go. The one loaded ahead has never been drawn, so being covered does not concern it.
    drawFor(2);
    EXPECT_EQ(renderer.textureBytes(), bothBytes - shownBytes); // What was only loaded ahead stays.

    Director::shared().popScene();
    // The covered picture must be back with the first frames after the pop; there is no waiting
    // loop here as there was for the background decoding.
    frames();
    EXPECT_THAT(pixel({25, 40}), Near(kRed));
    EXPECT_EQ(renderer.textureBytes(), bothBytes);
}

// As a stage's loading scene loads the stage's pictures ahead, over the round chooser that showed one of them.
TEST_F(DrawingTest, APictureLoadedAheadOfItsSceneIsNotLeftBehindAndComesBackIfItWasPutAway) {
    const Renderer& renderer = Renderer::shared();
    const std::string early = (scratchFolder() / "kept.png").string();
    const std::string late = (scratchFolder() / "returning.png").string();
    flag().save(early);
    Image(50, 50, kGreen).save(late);
    scene().addChild(atOrigin(Sprite::fromFile(early)));
    scene().addChild(atOrigin(Sprite::fromFile(late)));
    const auto drawUntil = [this, &renderer](std::size_t bytes) {
        for (int tries = 0; tries < 1000 && renderer.textureBytes() != bytes; ++tries) {
            frames();
            screenshot();
            std::this_thread::sleep_for(std::chrono::milliseconds(1)); // For the background decoding.
        }
        return renderer.textureBytes();
    };
    // load() gives the sizes that the later byte counts are compared with: both pictures together,
    // then the early one alone.
    const std::size_t earlyBytes = TextureCache::shared().load(early).byteSize();
    const std::size_t bothBytes = earlyBytes + TextureCache::shared().load(late).byteSize();
    screenshot();
    ASSERT_EQ(renderer.textureBytes(), bothBytes);

    // The covered scene is the only one that shows this picture. Keeping it before the push is
    // what must hold it in memory while its neighbour, shown by the same scene but not kept, goes.
    TextureCache::shared().keep(early, "the covering scene"); // Before it is shown.
    Director::shared().pushScene(make<Scene>());
    for (float left = 2; left > 0; left -= kFrameSeconds) {
        frames();
        screenshot();
    }
    EXPECT_EQ(renderer.textureBytes(), earlyBytes);

    // The late picture has been put away by now, and no scene on top draws it. Keeping it must be
    // enough to bring it back, in the background, hence the wait for the byte count.
    TextureCache::shared().keep(late, "the covering scene");
    EXPECT_EQ(drawUntil(bothBytes), bothBytes); // Without being drawn.
}

TEST_F(DrawingTest, EveryKindOfTextureComesBackAfterALostContext) {
    flag().save(scratchFolder() / "flag.jpg");
    // Centred on the scene's origin, the target reaches 400 points right and 50 up, so 300, 25
    // lies on it and clear of both pictures.
    auto& target = add<RenderTexture>(Size{800, 100});
    target.clear(kGreen);
    scene().addChild(spriteOf(flag()));
    scene().addChild(atOrigin(Sprite::fromFile((scratchFolder() / "flag.jpg").string())));
    // Drawing once gives each texture a life in the old context, so that there is something to
    // lose below.
    screenshot();

    Director::shared().enterBackground();
    const OffscreenSurface newContext({960, 640});
    Renderer::shared().onContextLost();
    Director::shared().enterForeground();
    EXPECT_THAT(pixel({300, 25}), Near(kGreen));
    // The flag from memory covers 100 x 100 points, and 75, 75 lies in its red half, beyond the 50
    // x 50 of the JPEG.
    EXPECT_THAT(pixel({75, 75}), Near(kRed));
    // The JPEG's red runs from y 25 to 50, and the flag beneath it is blue there, so red at 40
    // proves that the file's own texture came back.
    EXPECT_THAT(pixel({25, 40}), Near(kRed));
    restart();
}

TEST_F(DrawingTest, SteadyFrameIsOneDrawCallAndAllocatesNothing) {
    // The sprites share one texture, which is what lets them go out in a single draw call however
    // their order changes.
    Texture* texture = Texture::fromImage(flag());
    for (int index = 0; index < 50; ++index) {
        Sprite* sprite = Sprite::fromTexture(texture);
        // Each sprite steps through the z orders 0 to 6 at its own pace: number 3 goes 0, 3, 6, 2,
        // and number 7 stays at 0. The children thus need sorting again and again while
        // allocations are counted.
        const auto reorder = [index](Node& node) { node.setZOrder((node.zOrder() + index) % 7); };
        sprite->runAction(
            act::repeatForever(act::sequence({act::backOut(act::moveBy(0.1f, {1, 1})), act::call(reorder)})));
        sprite->scheduleUpdate();
        scene().addChild(sprite);
    }
    const auto run = [] {
        for (int frame = 0; frame < 20; ++frame)
            Director::shared().runFrame(kFrameSeconds);
    };
    // The first run is not counted: it leaves room for whatever is allocated once, at the start,
    // so that the second measures the steady state.
    run();
    EXPECT_EQ(countAllocations(run), 0);
    EXPECT_EQ(Renderer::shared().drawCalls(), 1);
}

} // namespace
} // namespace engine
