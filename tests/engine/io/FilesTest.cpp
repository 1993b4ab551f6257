/*
 * Checks that a required read returns a file's exact bytes, an empty file included, and that a
 * path it cannot read, absent or a folder, is refused under the very path given.
 */
#include "engine/io/Files.h"

#include "support/Refusals.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Files, ARequiredReadGivesEveryByteOrNamesTheFile) {
    const std::string bytes("a\0b\n", 4);
    const std::string path = test::writeFile("some.bin", bytes).string();
    EXPECT_EQ(files::readRequired(path), bytes);
    EXPECT_EQ(files::readRequired(test::writeFile("empty.bin", "").string()), "");
    EXPECT_EQ(test::refusedFile([] { files::readRequired("absent.bin"); }), "absent.bin");
    const std::string folder = test::scratchFolder().string();
    EXPECT_EQ(test::refusedFile([&] { files::readRequired(folder); }), folder);
}

} // namespace
} // namespace engine
