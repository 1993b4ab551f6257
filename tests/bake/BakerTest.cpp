/*
 * Writes small sources, bakes them and reads the output back through the engine, mostly several
 * times within one test. Output and cache stay in place between the runs of a test, so each step
 * builds on the one before and the order of the steps matters. The reports tell how much was
 * baked, taken from the cache or removed, and the files show whether the result is right.
 * bakeCleanly() is used where no fault may occur, tryToBake() where one is expected.
 */
#include "BakeTest.h"
#include "engine/io/FileList.h"
#include "engine/io/Plist.h"

namespace test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Baker = BakeTest;

TEST_F(Baker, CopiesDataAndMergesTheStrings) {
    source("conf/a/b.json", "{ \"n\": 1 }");
    // The "layouts/" in front is dropped from the output path, whereas "conf/" is kept.
    source("layouts/ccb/Main.xml", "<layer/>");
    // The entity has to survive reading, merging and writing, and come back as a plain "&".
    source("strings/a.plist", "<plist><dict><key>a</key><string>澡 &amp; 堂</string></dict></plist>");
    // A comment between a key and its string must not part the two.
    source("strings/b.plist", "<plist><dict><key>b</key><!-- gloss --><string>b</string></dict></plist>");
    bakeCleanly();

    EXPECT_EQ(engine::files::read("conf/a/b.json"), "{ \"n\": 1 }");
    EXPECT_EQ(engine::files::read("ccb/Main.xml"), "<layer/>");
    const auto strings = engine::Plist::load("strings_simplified_chinese.plist");
    EXPECT_EQ(strings["a"].asString(), "澡 & 堂");
    EXPECT_EQ(strings["b"].asString(), "b");
}

TEST_F(Baker, BakesAgainOnlyWhatUsesAChangedDefinition) {
    // Both definitions live in one file, so each change touches the same file but concerns only
    // one of the two pictures.
    const auto share = [](const std::string& dotColour, const std::string& classColour) {
        art("shared/look.svg", "<defs><rect id='dot' width='4' height='4' fill='" + dotColour +
                                   "'/></defs><style>.wet { fill: " + classColour + " }</style>");
    };
    // One picture depends on the shared file through an id, the other through a style class.
    art("a.svg", R"(<picture name="dot.png" size="4 4"><use href="#dot"/></picture>
                    <picture name="wet.png" size="4 4"><rect width="4" height="4" class="wet"/></picture>)");
    share("#f00", "#f00");
    bakeCleanly();
    // Nothing has changed since the first run, so nothing may be drawn again.
    EXPECT_EQ(bakeCleanly().baked, 0);

    share("#0f0", "#f00");
    EXPECT_EQ(bakeCleanly().baked, 1);
    EXPECT_EQ(colorOf("dot.png"), kGreen);

    share("#0f0", "#00f");
    EXPECT_EQ(bakeCleanly().baked, 1);
    EXPECT_EQ(colorOf("wet.png"), kBlue);

    // Both colours return to those of the first run. The output holds a green dot and a blue
    // square by now, so the two red pictures must come from the cache.
    share("#f00", "#f00");
    const bake::Report undone = bakeCleanly();
    EXPECT_EQ(undone.baked, 0);
    EXPECT_EQ(undone.fromCache, 2);
    EXPECT_EQ(colorOf("dot.png"), kRed);
}

TEST_F(Baker, RemovesStaleFilesAndRestoresLostOnes) {
    art("a.svg", R"(<picture name="old.png" size="2 2"/>)");
    bakeCleanly();

    // A source that cannot be read does not say which pictures it makes, so the output of the last
    // good run has to stay.
    art("a.svg", "<picture");
    EXPECT_FALSE(tryToBake().faults.empty());
    EXPECT_TRUE(engine::files::exists("old.png"));

    art("a.svg", R"(<picture name="new.png" size="2 2"/>)");
    // Now the source is readable and no longer names old.png, so that one file goes.
    EXPECT_EQ(bakeCleanly().removed, 1);
    EXPECT_FALSE(engine::files::exists("old.png"));

    // The source is unchanged here; the baker has to notice that the output itself is missing.
    std::filesystem::remove(m_folders.output / "new.png");
    bakeCleanly();
    EXPECT_TRUE(engine::files::exists("new.png"));
}

// The list that the game checks its files against: every file that is there, as it is, after each run.
TEST_F(Baker, ListsEveryFileThatItMadeAsItIs) {
    // Everything in the output folder, with the list and the baker's own ledger left out.
    const auto expectListed = [this](const std::string& made, const std::string& removed = {}) {
        // An ASSERT returns only from this lambda, not from the test, and it needs a function that
        // returns void.
        std::string fault;
        const auto list = engine::files::FileList::parse(bake::readFile(m_folders.output / "files.xxh3"), fault);
        ASSERT_TRUE(list) << fault;
        std::size_t files = 0;
        for (const std::filesystem::path& file : bake::filesBelow(m_folders.output)) {
            const std::string path = file.lexically_relative(m_folders.output).generic_string();
            if (path == "files.xxh3")
                continue;
            ++files;
            const engine::files::ListedFile* listed = list->find(path);
            ASSERT_NE(listed, nullptr) << path;
            EXPECT_TRUE(listed->matches(bake::readFile(file))) << path;
        }
        // Each file was found in the list above. With equal counts, the list cannot name a file
        // that is not there either.
        EXPECT_EQ(list->size(), files);
        EXPECT_NE(list->find(made), nullptr);
        EXPECT_EQ(list->find(removed), nullptr);
    };
    source("conf/a.json", "{ \"n\": 1 }");
    // The space in the name checks that the list can hold such a path.
    source("conf/b c.json", "[]");
    bakeCleanly();
    expectListed("conf/b c.json");

    // The same size, and other bytes.
    source("conf/a.json", "{ \"n\": 2 }");
    bakeCleanly();
    expectListed("conf/a.json");
    EXPECT_EQ(engine::files::read("conf/a.json"), "{ \"n\": 2 }");

    std::filesystem::remove(m_folders.sources / "conf/b c.json");
    bakeCleanly();
    expectListed("conf/a.json", "conf/b c.json");

    // A run without changes must leave the list untouched, down to its time of writing.
    const auto written = std::filesystem::last_write_time(m_folders.output / "files.xxh3");
    bakeCleanly();
    EXPECT_EQ(std::filesystem::last_write_time(m_folders.output / "files.xxh3"), written);

    // No source has changed, yet a lost list has to be made again.
    std::filesystem::remove(m_folders.output / "files.xxh3");
    bakeCleanly();
    expectListed("conf/a.json", "conf/b c.json");
}

TEST_F(Baker, NamesTheFileAndLineOfAFaultOnEveryRunAndBakesTheRest) {
    struct Case {
        std::string file, text, complaint;
    };
    const auto svg = [](const std::string& secondLine) { return "<svg>\n" + secondLine + "</svg>"; };
    // The second line lands inside movement "m" of an armature whose only bone is "b", so "tail"
    // and "angry" are unknown there.
    const auto rig = [](const std::string& secondLine) {
        return "<svg><armature name='a' file='a'><bone name='b'><circle r='2'/></bone><movement name='m' time='1'>\n" +
               secondLine + "</movement></armature></svg>";
    };
    const Case cases[] = {
        {"conf/x.json", "{\n,}", "malformed JSON"},
        {"layouts/x.xml", "<a>\n</b>", "malformed XML"},
        {"strings/x.plist", "<plist><dict><key>k</key><string/>\n<key>k</key><string/></dict></plist>", "also at"},
        {"art/x.svg", svg("<g x='1' x='2'/>"), "twice"},
        {"art/x.svg", svg("<picture name='x.png'/>"), "needs \"size\""},
        {"art/x.svg", svg("<picture name='x.png' size='9000 2'/>"), "cannot bake"},
        {"art/x.svg", svg("<picture name='../x.png' size='2 2'/>"), "not a plain path"},
        {"art/x.svg", svg("<picture name='good.png' size='2 2'/>"), "also made by"},
        {"art/x.svg", svg("<picture name='x.png' size='2 2'><use href='#ghost'/></picture>"), "\"ghost\""},
        {"art/x.svg", svg("<g x='{depth}'/>"), "no parameter \"depth\""},
        {"art/x.svg", svg("<g x='{1 +}'/>"), "cannot read"},
        {"art/x.svg", svg("<for a='1 2' b='1'/>"), "items"},
        {"art/x.svg", svg("<template id='t'><use href='#t'/></template><use href='#t'/>"), "without end"},
        {"art/x.svg", svg("<for n='1 2'><picture name='x' sheet='s.plist' size='2 2'/></for>"), "also at"},
        {"art/shared/x.svg", svg("<params a='{b}'/>"), "no parameter \"b\""},
        {"art/x.svg", rig("<key bone='tail' x='1'/>"), "no bone \"tail\""},
        {"art/x.svg", rig("<key bone='b' show='angry'/>"), "no display \"angry\""},
        {"art/x.svg", rig("<key bone='b' spin='1'/>"), "no channel"},
        {"art/x.svg", rig("<key bone='b' x='0 1:wobbly'/>"), "no ease"},
        {"art/x.svg", rig("<key bone='b' x='0@.6 1@.2'/>"), "backwards"},
    };
    // This valid neighbour is baked along with each faulty file. One case also claims its
    // good.png, and the fault has to name the other file.
    art("good.svg", "<picture name='good.png' size='2 2'/>");
    for (const Case& faulty : cases) {
        SCOPED_TRACE(faulty.text);
        source(faulty.file, faulty.text);
        // Without this, good.png could be left from the case before and prove nothing.
        std::filesystem::remove(m_folders.output / "good.png");
        // The second run sees the same source, and the fault must be reported again rather than
        // skipped as already handled. ElementsAre also demands that it is the only one.
        for (int run = 0; run < 2; ++run)
            EXPECT_THAT(tryToBake().faults,
                        ElementsAre(AllOf(HasSubstr(faulty.file + ":2: error"), HasSubstr(faulty.complaint))));
        EXPECT_TRUE(engine::files::exists("good.png"));
        // A faulty file left behind would add its fault to the next case's report.
        std::filesystem::remove(m_folders.sources / faulty.file);
    }
}

} // namespace
} // namespace test
