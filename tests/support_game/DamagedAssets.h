// A damaged install, made in the test's scratch copy of the assets: a file taken away, a text in it replaced, or a
// frame renamed in its sheet so that the sheet no longer holds it. A replaced text is what the file's own reader must
// refuse, so those files are read without the list of installed files.
#pragma once

#include "engine/io/Files.h"
#include "engine/render/SpriteFrame.h"
#include "support/Sandbox.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace test {

inline void removeAsset(std::string_view file) {
    useScratchAssets();
    ASSERT_TRUE(std::filesystem::remove(scratchFolder() / file)) << file;
}

// The file is read as it now is: the list of installed files, which would refuse any change, is set aside.
inline void replaceInAsset(std::string_view file, std::string_view text, std::string_view replacement) {
    useScratchAssets();
    engine::files::checkAgainstList(false);
    std::string content = engine::files::read(file).value();
    const std::size_t found = content.find(text);
    ASSERT_NE(found, std::string::npos) << text;
    content.replace(found, text.size(), replacement);
    writeFile(file, content);
}

// The sheet is read again when it is next asked for.
inline void removeFrame(std::string_view sheet, std::string_view frame) {
    replaceInAsset(sheet, fmt::format("<key>{}<", frame), fmt::format("<key>_{}<", frame));
    engine::SpriteFrameCache::shared().removeSheet(sheet);
}

} // namespace test
