/*
 * Checks labels by their reported size and by the pixels they leave on a screenshot. Most drawing
 * tests place a label with its lower left corner at (100, 100), colour its parts differently and
 * compare the bounds of each colour with positions worked out by hand. Bitmap fonts are written to
 * a scratch folder by the tests themselves, both whole and damaged, and a refusal must name the
 * file at fault.
 */
#include "engine/text/Label.h"

#include "engine/core/MissingAsset.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapLabel.h"
#include "support/Allocations.h"
#include "support/Refusals.h"
#include "support/Sandbox.h"
#include "support/ScreenTest.h"

namespace engine {
namespace {

using test::kBlue, test::kGreen, test::kRed, test::Near;

struct LabelTest : test::ScreenTest {
    // The zero anchor puts the label's lower left corner at (100, 100), the base of the expected
    // positions below. A test can still move the label afterwards.
    template <class T>
    T& show(T* label) {
        label->setAnchor({});
        label->setPosition({100, 100});
        scene().addChild(label);
        return *label;
    }

    // Around the pixels that are mostly of that colour, in points.
    Rect boundsOf(Color color) {
        const Image image = screenshot();
        std::optional<Rect> bounds;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const Color seen = image.at(x, y);
                // The differences of the three channels are added up, so softened edge pixels
                // count while they stay within 100 of the colour.
                if (std::abs(seen.r - color.r) + std::abs(seen.g - color.g) + std::abs(seen.b - color.b) > 100)
                    continue;
                // Image rows run downwards and points upwards, so the row is flipped: the bottom
                // row gets y = 0.
                const Rect pixel{{float(x), float(image.height() - 1 - y)}, {1, 1}};
                bounds = bounds.value_or(pixel).united(pixel);
            }
        }
        // A colour that is not on the screen gives an empty rectangle, which tests use to check
        // that something is hidden.
        return bounds.value_or(Rect{});
    }

    // Two cells of 10 by 20 points: a red one, then a green one.
    static std::string writeTwoCells() {
        // The image has two pixels to a point, so a cell takes 20 by 40 pixels. Red fills
        // everything first, then green covers the right half.
        Image cells(40, 40, kRed);
        cells.paste(20, 0, Image(20, 40, kGreen));
        const auto path = test::scratchFolder() / "cells.png";
        cells.save(path);
        return path;
    }
};

TEST_F(LabelTest, SizeIsRightAfterEveryChange) {
    Label& label = *Label::create("澡堂", "any family", 30);
    const float line = label.contentSize().height;
    // Two full-width characters at size 30 make 60.
    EXPECT_FLOAT_EQ(label.contentSize().width, 60);
    EXPECT_NEAR(line, 35, 1);

    label.setString(" ");
    // A blank text still keeps the height of a line.
    EXPECT_EQ(label.contentSize().height, line);
    label.setString("欢迎来到澡堂");
    label.setMaxWidth(90);
    // Six characters are 180 wide, so a limit of 90 shrinks the label to half in both directions
    // instead of breaking the line.
    EXPECT_EQ(label.contentSize(), (Size{90, line / 2}));
    label.setMaxWidth(0);
    label.setWrapWidth(70);
    // Two characters of 30 fit into 70, which makes three lines. The box takes the full wrap
    // width, not the 60 that the text covers.
    EXPECT_EQ(label.contentSize(), (Size{70, 3 * line}));
}

TEST_F(LabelTest, DrawsChineseAlignedInItsBoxEvenFromAFontThatLacksIt) {
    for (const char* font : {"", "fonts/number.ttf"}) {
        Label& label = show(Label::create("一", font, 100));
        label.setColor(kRed);
        label.setWrapWidth(300);
        label.setAlignment(TextAlignment::Right);

        const Rect stroke = boundsOf(kRed);
        // The box runs from 100 to 400. Aligned right, the character of 100 fills 300 to 400, so
        // its centre is at 350.
        EXPECT_THAT(stroke.center(), Near(Point{350, label.boundingBox().center().y}, 12)) << font;
        EXPECT_NEAR(stroke.size.width, 90, 8) << font;
        EXPECT_NEAR(stroke.size.height, 8, 4) << font;
        // The next font's label is measured on the same screen, where this stroke would widen the
        // bounds.
        label.removeFromParent();
    }
}

TEST_F(LabelTest, OutlineAndShadowSurroundTheTextAndFadeWithIt) {
    Label& label = show(Label::create("一", "", 100));
    label.setColor(kRed);
    label.setOutline(kGreen, 5);
    // The outlined stroke is less than 40 high, so this offset moves the shadow clear of it and
    // the blue bounds are not partly covered.
    label.setShadow(kBlue, {0, -40});

    const Rect text = boundsOf(kRed);
    const Rect outline = boundsOf(kGreen);
    // An outline of 5 grows the stroke on both sides: the origin moves by 5 and the width gains
    // 10.
    EXPECT_THAT(outline.origin, Near(text.origin - Point{5, 5}, 1));
    EXPECT_NEAR(outline.size.width, text.size.width + 10, 2);
    // The shadow is measured against the outline, not the text, since the outlined shape is what
    // casts it.
    EXPECT_THAT(boundsOf(kBlue).origin, Near(outline.origin - Point{0, 40}, 1));

    label.setOpacity(0);
    EXPECT_TRUE(boundsOf(kGreen).empty() && boundsOf(kBlue).empty());
}

TEST_F(LabelTest, IsRasterisedForTheDisplayAndKeepsItsSizeInPoints) {
    Director::shared().setDesignResolution({240, 160});
    Label& label = show(Label::create("一", "", 25));
    EXPECT_FLOAT_EQ(label.contentSize().width, 25);

    const Image image = screenshot();
    int lit = 0, blurred = 0;
    // Walks down one pixel column through the stroke. Letters drawn small and then stretched would
    // leave many half-lit pixels; here only one at each edge may be neither dark nor full.
    for (int y = 0; y < image.height(); ++y) {
        lit += image.at(450, y).r == 255;
        blurred += image.at(450, y).r % 255 != 0;
    }
    EXPECT_GE(lit, 6);
    EXPECT_LE(blurred, 2);
}

TEST_F(LabelTest, LabelsAreOneDrawCallAndASteadyFrameAllocatesNothing) {
    for (int index = 0; index < 20; ++index)
        show(Label::create(fmt::format("第{}关", index), "", 20.f + float(index))).setOutline(kBlue, 2);
    // Frames and one draw go first, so that what is allocated only once is not counted. The
    // counted draw then has to reuse it all.
    frames();
    Director::shared().draw();
    EXPECT_EQ(test::countAllocations([] { Director::shared().draw(); }), 0);
    // Twenty sizes, each with an outline, still share a single call.
    EXPECT_EQ(Renderer::shared().drawCalls(), 1);
}

TEST_F(LabelTest, StillDrawsAfterTheAtlasHasStartedOver) {
    show(Label::create("一", "", 100)).setColor(kRed);
    const Rect before = boundsOf(kRed);
    // Each label has a size of its own and so needs its own large glyph, which uses up the atlas.
    // They stand far to the right, out of the measured picture.
    for (int index = 0; index < 14; ++index)
        show(Label::create("口", "", 800.f + float(index))).setPosition({2000, 0});
    EXPECT_EQ(boundsOf(kRed), before);
    // Measured again because one right picture does not show that the next one is right as well.
    EXPECT_EQ(boundsOf(kRed), before);
}

TEST_F(LabelTest, BitmapFontPlacesGlyphsAtTwoPixelsAPointAndStandsInForMissingOnes) {
    writeTwoCells();
    const std::string font = test::writeFile("two.fnt", "info face=\"Two Cells\"\r\n"
                                                        "common lineHeight=60 base=50\r\n"
                                                        "page id=0 file=\"cells.png\"\r\n"
                                                        "char id=49 x=0 y=0 width=20 height=40 xadvance=30\r\n"
                                                        "char id=20851 x=20 y=0 width=20 height=40 xoffset=4 "
                                                        "yoffset=10 xadvance=24\r\n");
    BitmapLabel& label = show(BitmapLabel::create("1\n1关", font));
    EXPECT_EQ(label.fontFile(), font);
    // The second line is the wider one: advances of 30 and 24 pixels make 15 + 12 = 27 points. Two
    // lines of 60 pixels make 60 points.
    EXPECT_EQ(label.contentSize(), (Size{27, 60}));
    // The label's top is at 160. The first red cell covers 140 to 160 and the one a line lower 110
    // to 130, so together they span 50 from 110.
    EXPECT_EQ(boundsOf(kRed), (Rect{{100, 110}, {10, 50}}));
    // The x is 100 + 15 for the advance + 2 for the offset. The second line starts at 130, and an
    // offset of 5 points puts the cell between 105 and 125.
    EXPECT_EQ(boundsOf(kGreen), (Rect{{117, 105}, {10, 20}}));

    label.setString("澡");
    EXPECT_FALSE(boundsOf(kWhite).empty());
}

TEST_F(LabelTest, CharacterMapCountsCellsFromItsFirstCharacter) {
    BitmapLabel& label = show(make<BitmapLabel>());
    label.setCharMap(writeTwoCells(), {10, 20}, U'0');
    label.setString("110");
    EXPECT_EQ(label.contentSize(), (Size{30, 20}));
    // Cell 0 is red and stands for '0', cell 1 is green and stands for '1'. In "110" the red cell
    // is therefore third, at 100 + 2 * 10.
    EXPECT_EQ(boundsOf(kRed), (Rect{{120, 100}, {10, 20}}));
}

TEST_F(LabelTest, MissingOrMalformedFontIsRefusedByName) {
    const std::string garbage = "char id=x\ncommon";
    for (const std::string& font : {std::string("none.ttf"), test::writeFile("bad.ttf", garbage).string()})
        EXPECT_EQ(test::refusedFile([&] { Label::create("a", font, 20); }), font);
    for (const std::string& font : {std::string("none.fnt"), test::writeFile("bad.fnt", garbage).string()}) {
        try {
            BitmapLabel::create("a", font);
            ADD_FAILURE() << font << " made a label";
        } catch (const MissingAsset& missing) {
            EXPECT_EQ(missing.file(), font);
        }
    }
}

// A font whose page is the font file itself is refused as a loop at the line that names it, not as a damaged picture.
TEST_F(LabelTest, ABitmapFontWhosePageIsItselfIsRefusedAsALoop) {
    const std::string font = test::writeFile("self.fnt", "common lineHeight=60 base=50\n"
                                                         "page id=0 file=\"self.fnt\"\n"
                                                         "char id=49 x=0 y=0 width=20 height=40 xadvance=30\n")
                                 .string();
    // The whole message is compared, since a damaged picture is refused with the same opening
    // words and only the part in brackets tells the two apart.
    EXPECT_EQ(test::refusal([&] { BitmapLabel::create("1", font); }),
              fmt::format("{} is missing or damaged (it names itself, at line 2)", font));
}

// A font file cut short, or with a number that the font cannot use, is refused, and the refusal says on which line. A
// word, a fraction or a number beyond an int is no number, in a value that the font does not use as well. A page that
// is missing or damaged is refused itself, with the font's line that names it; the font is whole.
TEST_F(LabelTest, ADamagedBitmapFontIsRefusedWithItsLine) {
    // The 60 bytes hold the signature and the header chunk, 33 bytes together, and end inside the
    // chunk after them. The call also writes the whole cells.png that the fonts below name.
    test::writeFile("cut.png", files::read(writeTwoCells())->substr(0, 60));
    const std::string whole = "info face=\"Two Cells\" size=40 padding=0,0,0,0\n"
                              "common lineHeight=60 base=50 scaleW=40 scaleH=40 pages=1\n"
                              "page id=0 file=\"cells.png\"\nchars count=2\n"
                              "char id=49 x=0 y=0 width=20 height=40 xadvance=30 page=0\n"
                              "char id=50 x=20 y=0 width=20 height=40 xadvance=30\n";
    // Changes the first match in a fresh copy of the whole font. The searched text must occur
    // there, or replace throws. Only the first character line has "page=0", which lets a case pick
    // that line.
    const auto replaced = [&](std::string_view from, std::string_view to) {
        std::string text = whole;
        return text.replace(text.find(from), from.size(), to);
    };
    struct Fault {
        std::string text;
        const char* page; // The file at fault when it is the page, not the font.
        // Has to occur in the message. FONT stands for the font's path, which is known only once
        // the loop has written the file.
        const char* detail;
    };
    // The limits follow from the 40 by 40 page: with x=30 only 10 pixels are left for the width.
    // Losing just the final line break counts as cut short too, although both characters are
    // there.
    const Fault faults[] = {
        {whole.substr(0, whole.rfind("char id=50")), "", "cut short, after 1 characters"},
        {whole.substr(0, whole.size() - 1), "", "cut short, after 2 characters"},
        {replaced("x=20", "x=2147483647"), "", R"(line 6: x is "2147483647", outside 0 to 40)"},
        {replaced("x=20", "x=30"), "", R"(line 6: width is "20", outside 0 to 10)"},
        {replaced("height=40 xadvance=30 page=0", "height=-1 xadvance=30 page=0"), "",
         R"(line 5: height is "-1", outside)"},
        {replaced("id=50", "id=-1"), "", R"(line 6: id is "-1", outside)"},
        {replaced("xadvance=30 page=0", "xadvance=2147483647 page=0"), "",
         R"(line 5: xadvance is "2147483647", outside)"},
        {replaced("lineHeight=60", "lineHeight=-1"), "", R"(line 2: lineHeight is "-1", outside)"},
        {replaced("x=20", "x=many"), "", R"(line 6: x is "many", not a number)"},
        {replaced("x=20", "x=2.5"), "", R"(line 6: x is "2.5", not a whole number)"},
        {replaced("id=50", "id=50.5"), "", R"(line 6: id is "50.5", not a whole number)"},
        {replaced("x=20", "x=1e30"), "", R"(line 6: x is "1e30", outside)"},
        {replaced("x=20", "x=nan"), "", R"(line 6: x is "nan", not a finite number)"},
        {replaced("size=40", "size=1e30"), "", R"(line 1: size is "1e30", outside)"},
        {replaced("padding=0,0,0,0", "padding=0,many,0,0"), "", R"(line 1: padding is "many", not a number)"},
        {replaced("scaleH=40", "scaleH=many"), "", R"(line 2: scaleH is "many", not a number)"},
        {replaced("pages=1", "pages=2"), "", R"(line 2: pages is "2", outside 1 to 1)"},
        {replaced("count=2", "count=many"), "", R"(line 4: count is "many", not a number)"},
        {replaced("page=0", "page=1"), "", R"(line 5: page is "1", outside 0 to 0)"},
        {replaced("chars count", "page id=1 file=\"cells.png\"\nchars count"), "",
         "line 4: a second page, where the font draws from one"},
        {replaced("cells.png", "none.png"), "none.png", "(it cannot be read; named in FONT, line 3)"},
        {replaced("cells.png", "cut.png"), "cut.png",
         "(cut short in the chunk IDAT at byte 33; named in FONT, line 3)"},
    };
    int count = 0;
    for (const auto& [text, page, detail] : faults) {
        const std::string font = test::writeFile(fmt::format("damaged{}.fnt", ++count), text).string();
        const std::string atFault = *page ? (test::scratchFolder() / page).string() : font;
        std::string expected = detail;
        if (const auto at = expected.find("FONT"); at != std::string::npos)
            expected.replace(at, 4, font);
        try {
            BitmapLabel::create("1", font);
            ADD_FAILURE() << detail << " made a label";
        } catch (const MissingAsset& missing) {
            // For a bad page the exception names the picture, while the font appears only in the
            // detail.
            EXPECT_EQ(missing.file(), atFault);
            EXPECT_THAT(missing.what(), testing::HasSubstr(fmt::format("{} is missing or damaged", atFault)));
            EXPECT_THAT(missing.what(), testing::HasSubstr(expected));
        }
    }
    // The unchanged font must load, which shows that each refusal above comes from its one change.
    EXPECT_NO_THROW(BitmapLabel::create("12", test::writeFile("whole.fnt", whole).string()));
}

} // namespace
} // namespace engine
