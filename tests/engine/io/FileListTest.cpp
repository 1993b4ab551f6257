// The installed files are checked against the list that the build writes beside them. These tests damage copies of
// the real installed files, in the test's overlay of the assets, which links the real list.
#include "engine/io/FileList.h"

#include "engine/audio/AudioEngine.h"
#include "engine/io/Files.h"
#include "engine/text/Typeface.h"
#include "support/MixerTap.h"
#include "support/Refusals.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMoods = "conf/customer_mood.conf";

// Read from the baked folder, past the checks, whose verdicts would otherwise outlast the damage.
std::string installed(std::string_view path) {
    std::ifstream file(files::assetFolderOfProgram() / path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string flipMiddleByte(std::string bytes) {
    bytes[bytes.size() / 2] ^= 0x20;
    return bytes;
}

std::string notAsInstalled(std::string_view file) {
    return MissingAsset(file, files::kNotAsInstalled).what();
}

struct Damage {
    std::string name;
    std::string file;
    std::function<std::string()> bytes;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedInstalledFile : public testing::TestWithParam<Damage> {};

// Each is a file that its reader would take: only the list tells that it is not the one installed.
INSTANTIATE_TEST_SUITE_P(
    Each, DamagedInstalledFile,
    testing::Values(Damage{"OneByteChanged", std::string(kMoods), [] { return flipMiddleByte(installed(kMoods)); }},
                    Damage{"OneByteLonger", std::string(kMoods), [] { return installed(kMoods) + " "; }},
                    Damage{"SwappedForAnother", "conf/Stage/waves/customerwaves1-1.conf",
                           [] { return installed("conf/Stage/waves/customerwaves1-2.conf"); }}),
    [](const auto& info) { return info.param.name; });

TEST_P(DamagedInstalledFile, IsRefusedByEveryReaderAsAMissingOneIs) {
    const Damage& damage = GetParam();
    test::useScratchAssets();
    test::writeFile(damage.file, damage.bytes());

    EXPECT_EQ(files::read(damage.file), std::nullopt);
    EXPECT_EQ(test::refusal([&] { files::readRequired(damage.file); }), notAsInstalled(damage.file));
    EXPECT_EQ(files::readHead(damage.file, 4), std::nullopt);
    EXPECT_EQ(files::sizeOf(damage.file), std::nullopt);
    EXPECT_FALSE(files::isAsInstalled(damage.file));
    EXPECT_FALSE(files::isVouchedFor(damage.file));
    // Nothing is logged by the reads themselves: whoever refuses the screen writes the one line.
    EXPECT_THAT(test::errorsLogged(), testing::IsEmpty());

    // The others, and the same path spelled another way, are read as they were installed.
    EXPECT_EQ(files::read("conf/./" + damage.file), std::nullopt);
    EXPECT_FALSE(files::isVouchedFor("conf/Stage/waves/customerwaves2-1.conf")) << "before it is read";
    EXPECT_TRUE(files::read("conf/Stage/waves/customerwaves2-1.conf"));
    EXPECT_TRUE(files::isAsInstalled("conf/Stage/waves/customerwaves2-1.conf"));
    EXPECT_TRUE(files::isVouchedFor("conf/Stage/waves/customerwaves2-1.conf"));
}

TEST(FileList, AFileThatTheListDoesNotNameIsReadAsItIs) {
    test::useScratchAssets();
    test::writeFile("conf/extra.conf", "{}");
    EXPECT_EQ(files::read("conf/extra.conf"), "{}");
    EXPECT_TRUE(files::isAsInstalled("conf/extra.conf"));
    EXPECT_FALSE(files::isVouchedFor("conf/extra.conf"));
    const fs::path outside = fs::absolute(test::writeFile("outside.conf", "[]"));
    EXPECT_EQ(files::read(outside.string()), "[]");
    // A listed file that is gone is missing, as without a list.
    ASSERT_TRUE(fs::remove(test::scratchFolder() / kMoods));
    EXPECT_EQ(test::refusal([] { files::readRequired(kMoods); }), MissingAsset(kMoods, "it cannot be read").what());
}

// With no list that can be believed, every file is read as it is; that is told in one line, however much is read.
TEST(FileList, AListMissingOrDamagedIsToldOnceAndTheFilesAreReadAsTheyAre) {
    const std::string list = installed(files::kFileListName);
    const std::size_t entryAt = list.find('\n') + 1, sizeAt = entryAt + 17;
    const std::vector<std::pair<std::string, std::optional<std::string>>> lists{
        {"missing", std::nullopt},
        {"empty", ""},
        {"an entry's hash changed", std::string(list).replace(entryAt, 1, list[entryAt] == '0' ? "1" : "0")},
        {"an entry's size changed", std::string(list).insert(sizeAt, "1")},
        {"its last line cut", list.substr(0, list.size() - 5)},
        {"its last line gone", list.substr(0, list.rfind('\n', list.size() - 2) + 1)},
    };
    std::size_t lines = 0;
    for (const auto& [name, text] : lists) {
        SCOPED_TRACE(name);
        test::useScratchAssets();
        fs::remove(test::scratchFolder() / files::kFileListName);
        if (text)
            test::writeFile(files::kFileListName, *text);
        test::writeFile(kMoods, flipMiddleByte(installed(kMoods)));
        test::expectError("files.xxh3 is missing or damaged");

        EXPECT_EQ(files::read(kMoods), flipMiddleByte(installed(kMoods)));
        EXPECT_TRUE(files::readHead(kMoods, 4));
        EXPECT_TRUE(files::read("conf/Stage/waves/customerwaves1-1.conf"));
        EXPECT_TRUE(files::isAsInstalled(kMoods));
        EXPECT_FALSE(files::isVouchedFor("conf/Stage/waves/customerwaves1-1.conf"));
        EXPECT_EQ(test::errorsLogged().size(), ++lines);
    }
}

TEST(FileList, ADeveloperMayReadWithoutIt) {
    test::useScratchAssets();
    files::checkAgainstList(false);
    fs::remove(test::scratchFolder() / files::kFileListName);
    test::writeFile(kMoods, "[]");
    EXPECT_EQ(files::read(kMoods), "[]");
    EXPECT_TRUE(files::sizeOf(kMoods));
    EXPECT_TRUE(files::read("conf/Stage/waves/customerwaves1-1.conf"));
    EXPECT_FALSE(files::isVouchedFor("conf/Stage/waves/customerwaves1-1.conf"));
    EXPECT_THAT(test::errorsLogged(), testing::IsEmpty());
}

// What a library opens by path is checked before it is handed over: the decoders would take these as they are.
TEST(FileList, ADamagedFontOrSoundIsNotOpened) {
    constexpr std::string_view kFont = "fonts/number.ttf", kSound = "Sound/gold.mp3", kMusic = "Sound/bg_ui.mp3";
    test::useScratchAssets();
    test::writeFile(kMusic, flipMiddleByte(installed(kMusic)));
    test::writeFile(kFont, flipMiddleByte(installed(kFont)));
    test::writeFile(kSound, flipMiddleByte(installed(kSound)));

    EXPECT_EQ(test::refusal([&] { Typeface::load(kFont); }), notAsInstalled(kFont));

    const test::MixerTap tap;
    AudioEngine& audio = AudioEngine::shared();
    test::expectError("Cannot load the sound Sound/gold.mp3: it is not the file that was installed");
    EXPECT_EQ(audio.playEffect(kSound, false), kNoSound);
    EXPECT_EQ(audio.playEffect(kSound, false), kNoSound);
    test::expectError("Cannot load the sound Sound/bg_ui.mp3: it is not the file that was installed");
    audio.preloadMusic(kMusic);
    audio.playMusic(kMusic, true);
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(test::errorsLogged().size(), 2u) << "each told once";
    EXPECT_NE(audio.playEffect("Sound/boss_die.mp3", false), kNoSound);
}

// A host checks the first screen's font while it makes its window. What that check finds is what a reader would.
TEST(FileList, AFileCheckedAheadIsJudgedAsWhenItIsRead) {
    constexpr std::string_view kFont = "fonts/number.ttf", kWaves = "conf/Stage/waves/customerwaves2-1.conf";
    test::useScratchAssets();
    test::writeFile(kFont, flipMiddleByte(installed(kFont)));
    files::checkAhead(kFont);
    files::checkAhead(kWaves);
    EXPECT_EQ(test::refusal([&] { Typeface::load(kFont); }), notAsInstalled(kFont));
    EXPECT_EQ(files::whyUnread(kFont), files::kNotAsInstalled);
    EXPECT_TRUE(files::read(kWaves));
    EXPECT_THAT(test::errorsLogged(), testing::IsEmpty());

    // A verdict is not kept when the asset folder is set again, as the files may have changed.
    constexpr std::string_view kTitleFont = "fonts/title.ttf";
    files::checkAhead(kTitleFont);
    EXPECT_TRUE(files::isAsInstalled(kTitleFont));
    test::writeFile(kTitleFont, flipMiddleByte(installed(kTitleFont)));
    test::useScratchAssets();
    EXPECT_FALSE(files::isAsInstalled(kTitleFont));
}

// What the build wrote: every installed file, at its size and hash, and nothing else.
TEST(FileList, TheBakedListNamesEveryInstalledFileAsItIs) {
    const fs::path folder = files::assetFolderOfProgram();
    std::string fault;
    const auto list = files::FileList::parse(installed(files::kFileListName), fault);
    ASSERT_TRUE(list) << fault;
    std::size_t count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string path = entry.path().lexically_relative(folder).generic_string();
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.') ||
            path == files::kFileListName)
            continue;
        ++count;
        const files::ListedFile* listed = list->find(path);
        ASSERT_NE(listed, nullptr) << path;
        EXPECT_TRUE(listed->matches(files::readUnobserved(path).value())) << path;
    }
    EXPECT_EQ(list->size(), count);
}

} // namespace
} // namespace engine
