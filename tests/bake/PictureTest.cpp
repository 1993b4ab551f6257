/*
 * Bakes drawings and checks the pixels, sheets and fonts that come out, after a first test of the
 * expressions that drawings may contain. The tests write SVG sources with the fixture, bake once
 * and sample single points chosen to tell right from wrong. Points are given in drawing units from
 * the top left for picture files, but in scene units with y upwards for what the engine shows.
 */
#include "BakeTest.h"
#include "bake/source/Scope.h"
#include "engine/scene/Sprite.h"

#include <regex>

namespace test {
namespace {

using Pictures = BakeTest;

TEST(Expressions, GiveNumbersColoursAndTexts) {
    bake::Scope scope(nullptr);
    // "size" supplies w = 10 and h = 4, and "half" is itself an expression. So {half - 1} gives
    // 10/2 - 1 = 4 and {-h*2} gives -8.
    scope.define({{"half", "{w/2}"}, {"size", "10 4"}, {"mood", "angry"}});
    // Comparisons give 1 or 0, so the two side by side read "10". The mix of red and blue halves
    // 255 to 127.5, which is rounded up to 80 in hexadecimal.
    const std::pair<const char*, const char*> cases[] = {
        {"M{half - 1} {-h*2}z", "M4 -8z"},  {"{2 + 3*(1 - 2)}", "-1"},
        {"{10 - 4 - 3} {7 % 4}", "3 3"},    {"{1/3}", "0.3333"},
        {"{mood == 'angry'}{w < h}", "10"}, {"{pick(h >= 4, 'a', 'b')}", "b"},
        {"{cos(90)} {max(w, 12)}", "0 12"}, {"{mix(#f00, #0000ff, .5)}", "#800080"},
    };
    for (const auto& [written, value] : cases)
        EXPECT_EQ(scope.substitute(written), value);
    for (const char* faulty : {"{1/0}", "{mood + 1}", "{dark(w, 1)}", "{min(1)}", "{pick(2, 1)}", "{1 2}", "{w"})
        EXPECT_THROW(scope.substitute(faulty), std::runtime_error) << faulty;
}

TEST_F(Pictures, VariantsLoopsAndConditionsMakeSeveralOfOneDrawing) {
    // The empty variant keeps the picture's own attributes, and the others replace only those they
    // name. In the loop, n and colour advance together, so 2.png is blue.
    art("a.svg", R"(
        <group folder="img/" size="6 4">
          <picture name="{kind}.png" kind="red" colour="#f00" marked="">
            <variant/>
            <variant kind="green" colour="#0f0" marked="true"/>
            <variant name="photo.jpg" size="20 20"/>
            <rect width="{w}" height="{h}" fill="{colour}"/>
            <rect if="{marked}" width="2" height="2" fill="#00f"/>
          </picture>
          <for n="1..2" colour="#f00 #00f">
            <picture name="{n}.png"><rect width="{w}" height="{h}" fill="{colour}" opacity=".5"/></picture>
          </for>
        </group>)");
    bakeCleanly();

    // Six points become 12 pixels.
    EXPECT_EQ(picture("img/red.png").width(), 12);
    EXPECT_EQ(colorOf("img/red.png"), kRed);
    // "marked" adds a blue square of 2 by 2 points over the corner, and the green shows beyond it.
    // In red.png the empty value leaves the square out.
    EXPECT_EQ(colorOf("img/green.png"), kBlue);
    EXPECT_EQ(colorOf("img/green.png", 5, 3), kGreen);
    // JPEG loses detail, so the colour is only near. The point lies outside the 6 by 4 of the
    // group and shows that w and h follow the variant's size.
    EXPECT_THAT(colorOf("img/photo.jpg", 19, 19), Near(kRed));
    EXPECT_EQ(colorOf("img/2.png"), kBlue.withAlpha(128));
}

TEST_F(Pictures, EachUseOfATemplateHasItsOwnParametersAndIds) {
    // The raw string needs the delimiter "svg", because `url(#fill)"` would end a plain one.
    art("shared/tile.svg", R"svg(
        <params paint="#f00"/>
        <template id="tile" colour="{paint}" side="2">
          <linearGradient id="fill"><stop stop-color="{colour}"/></linearGradient>
          <rect width="{side}" height="{side}" fill="url(#fill)"/>
          <slot/>
        </template>)svg");
    // This "paint" holds for pictures below pool/ only, and changes the template's default colour
    // there.
    art("pool/shared/paint.svg", R"(<params paint="#00f"/>)");
    const std::string tiles = R"( size="6 2">
          <use href="#tile"/>
          <use href="#tile" x="2" colour="#0f0"><rect x="{side}" width="2" height="2" fill="#fff"/></use>
        </picture>)";
    art("a.svg", "<picture name='a.png'" + tiles);
    art("pool/b.svg", "<picture name='b.png'" + tiles);
    bakeCleanly();

    // The tiles cover x 0 to 2 and 2 to 4. The white square from the slot starts at side = 2
    // within the second tile, so it covers 4 to 6. Both tiles define a gradient "fill", and each
    // must find its own.
    EXPECT_EQ(colorOf("a.png", 1), kRed);
    EXPECT_EQ(colorOf("a.png", 3), kGreen);
    EXPECT_EQ(colorOf("a.png", 5), engine::kWhite);
    EXPECT_EQ(colorOf("b.png", 1), kBlue);
}

TEST_F(Pictures, ASheetGathersTrimmedFramesThatTheEngineShowsWhole) {
    art("a.svg", R"(<picture name="corner.png" sheet="img/s.plist" size="100 60">
                      <rect x="70" y="10" width="20" height="10" fill="#f00"/></picture>)");
    art("b.svg", R"(<picture name="full.png" sheet="img/s.plist" loose="true" size="4 4" viewBox="centre">
                      <rect x="-2" y="-2" width="4" height="4" fill="#0f0"/></picture>)");
    bakeCleanly();
    EXPECT_EQ(colorOf("full.png"), kGreen);
    EXPECT_FALSE(engine::files::exists("corner.png"));
    // Untrimmed, the corner frame alone would be 100 points wide, far more than this.
    EXPECT_LT(picture("img/s.png").width(), 64);

    ASSERT_NO_THROW(engine::SpriteFrameCache::shared().addSheet("img/s.plist"));
    auto& corner = add<engine::Sprite>();
    corner.setFrame("corner.png");
    corner.setAnchor({});
    EXPECT_EQ(corner.contentSize(), (engine::Size{100, 60}));
    // The rectangle lies 10 to 20 below the top of a frame 60 high, which is 40 to 50 from the
    // bottom. The first two points are just inside it, the third just below.
    EXPECT_THAT(pixel({71, 41}), Near(kRed));
    EXPECT_THAT(pixel({88, 48}), Near(kRed));
    EXPECT_THAT(pixel({80, 38}), Near(engine::kBlack));

    // Stretched, a frame without extruded edges would fade out.
    auto& full = add<engine::Sprite>();
    full.setFrame("full.png");
    full.setPosition({400, 400});
    full.setScale(50);
    // Four points scaled by 50 span 200, so around (400, 400) this is right at the frame's corner.
    EXPECT_THAT(pixel({301, 301}), Near(kGreen));
}

TEST_F(Pictures, AFontHoldsItsOwnCharactersAndThoseOfTheStringTable) {
    source("strings/a.plist", "<plist><dict><key>k</key><string>澡&lt;</string></dict></plist>");
    art("a.svg",
        R"(<font name="fonts/a.fnt" family="WenQuanYi Micro Hei" size="20" chars="1" strings="true" spacing="3">
                      <text fill="#f00">{char}</text></font>)");
    bakeCleanly();

    const std::string font = engine::files::read("fonts/a.fnt").value();
    EXPECT_THAT(font, testing::HasSubstr("chars count=4"));
    std::smatch glyph;
    // 28577 is the code point of 澡. The matches refer to `font`, which therefore has to stay alive
    // and unchanged.
    ASSERT_TRUE(
        std::regex_search(font, glyph, std::regex(R"(id=28577 .* height=(\d+) .* yoffset=(\d+) xadvance=(\d+))")));
    EXPECT_NEAR(std::stoi(glyph[2]) + std::stoi(glyph[1]) / 2, 25, 2) << "centred in a line of 50 pixels";
    // The 20 points of the size and the 3 of the spacing make 23, or 46 pixels.
    EXPECT_EQ(glyph[3], "46") << "one em and the spacing";
}

} // namespace
} // namespace test
