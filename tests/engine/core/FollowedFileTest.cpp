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

TEST(FollowedFile, EachThreadFollowsAChainOfItsOwn) {
    const FollowedFile story("anim.conf");
    std::optional<std::string> elsewhere;
    std::thread([&] { elsewhere = refusalOf("anim.conf", "hope.conf", "hope[0].child"); }).join();
    EXPECT_EQ(elsewhere, "");
}

} // namespace
