#include "engine/core/FollowedFile.h"

#include "engine/core/MissingAsset.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

namespace {

using engine::FollowedFile;
using engine::MissingAsset;

std::string refusalOf(std::string_view file, std::string_view holder, std::string_view place) {
    try {
        const FollowedFile followed(file, holder, place);
    } catch (const MissingAsset& missing) {
        EXPECT_EQ(missing.file(), file);
        return missing.what();
    }
    return {};
}

TEST(FollowedFile, AFileThatTheChainIsReadingIsRefusedWithThePlaceThatClosesTheLoop) {
    const FollowedFile story("anim.conf");
    {
        const FollowedFile page("hope.conf", "anim.conf", "anim[3].child");
        EXPECT_EQ(refusalOf("anim.conf", "hope.conf", "hope[0].child"),
                  "anim.conf is missing or damaged (it leads back to itself: hope.conf names it again, at "
                  "hope[0].child)");
        EXPECT_EQ(refusalOf("hope.conf", "hope.conf", "hope[1].child"),
                  "hope.conf is missing or damaged (it names itself, at hope[1].child)");
        EXPECT_EQ(refusalOf("night.conf", "hope.conf", "hope[2].child"), "");
    }
    // Once a file has been read, the chain no longer holds it: a second reference to it is no loop.
    EXPECT_EQ(refusalOf("hope.conf", "anim.conf", "anim[4].child"), "");
    EXPECT_THROW(FollowedFile again("anim.conf"), MissingAsset);
}

// A reader holds the file that it reads, whether or not a reference led to it: the reference's hold and its own are one
// link, and what the file names is checked against the whole chain either way.
TEST(FollowedFile, AReaderHoldsTheFileThatItsReferenceFollowedAsOneLink) {
    const FollowedFile group("stage.conf");
    {
        const FollowedFile element("items.plist", "stage.conf", "plist.elements[0]");
        const FollowedFile sheet("items.plist");
        EXPECT_EQ(refusalOf("stage.conf", "items.plist", "texture"),
                  "stage.conf is missing or damaged (it leads back to itself: items.plist names it again, at texture)");
        EXPECT_EQ(refusalOf("items.png", "items.plist", "texture"), "");
    }
    {
        // Read on its own, the sheet starts a link of its own, and a texture that names it closes a loop.
        const FollowedFile sheet("items.plist");
        EXPECT_EQ(refusalOf("items.plist", "items.plist", "texture"),
                  "items.plist is missing or damaged (it names itself, at texture)");
    }
    // Only a reference's own file is taken for the reader's: one that it does not lead to is a loop.
    const FollowedFile element("items.plist", "stage.conf", "plist.elements[0]");
    EXPECT_THROW(FollowedFile again("stage.conf"), MissingAsset);
    EXPECT_EQ(refusalOf("stage.conf", "stage.conf", "plist.elements[1]"),
              "stage.conf is missing or damaged (it names itself, at plist.elements[1])");
}

// A reference that reaches a file of the chain from another folder names the same file, and is a loop as well.
TEST(FollowedFile, AFileNamedThroughAnotherFolderIsTheSameFile) {
    const FollowedFile group("conf/resource/stage.conf");
    const auto refusal = [](std::string_view file, std::string_view place) -> std::optional<std::string> {
        try {
            const FollowedFile followed(file, "conf/resource/stage.conf", place);
        } catch (const MissingAsset& missing) {
            EXPECT_EQ(missing.file(), "conf/resource/stage.conf");
            return missing.what();
        }
        return std::nullopt;
    };
    EXPECT_EQ(refusal("conf/animation/../resource/stage.conf", "config.elements[1]"),
              "conf/resource/stage.conf is missing or damaged (it names itself, at config.elements[1])");
    EXPECT_NE(refusal("conf/resource/./stage.conf", "config.elements[2]"), std::nullopt);
    EXPECT_NE(refusal("conf//resource/stage.conf", "config.elements[3]"), std::nullopt);
    EXPECT_EQ(refusal("conf/animation/../resource/other.conf", "config.elements[4]"), std::nullopt);
    // The reader of a file so reached holds it as the one link that its reference holds.
    const FollowedFile element("conf/animation/../shapes/round.plist", "conf/resource/stage.conf", "pes.elements[0]");
    EXPECT_NO_THROW(FollowedFile sheet("conf/shapes/round.plist"));
}

TEST(FollowedFile, EachThreadFollowsAChainOfItsOwn) {
    const FollowedFile story("anim.conf");
    std::optional<std::string> elsewhere;
    std::thread([&] { elsewhere = refusalOf("anim.conf", "hope.conf", "hope[0].child"); }).join();
    EXPECT_EQ(elsewhere, "");
}

} // namespace
