// Catches a file that leads back to itself. A reader that follows a reference into another file and reads that one
// before it is done with its own (a layout's include, a key-frame track's child file, a resource group's element, a
// sheet's texture) holds a FollowedFile for as long as it reads the file referred to. One thread reads one chain at a
// time, so the files held on a thread are the chain that led to the one read now: a reference to any of them closes a
// loop, which would be followed until the stack ran out. The holder of the file that is named again is refused
// instead, with MissingAsset.
//
// A reader whose file names others holds its own file too, so that a loop is caught however it is reached. When the
// reference that led to it already holds that file, the reader's hold is the same link of the chain and adds nothing.
#pragma once

#include <string_view>

namespace engine {

class FollowedFile {
public:
    // `file` is read now: the start of a chain, a file read on its own, or the file that the innermost reference
    // followed. Throws MissingAsset if this thread is already reading it otherwise.
    explicit FollowedFile(std::string_view file);

    // `file` is followed from `holder`, which names it at `place`. Throws MissingAsset, naming `file`, the holder and
    // the place that closes the loop, if this thread is already reading `file`.
    FollowedFile(std::string_view file, std::string_view holder, std::string_view place);

    FollowedFile(const FollowedFile&) = delete;
    FollowedFile& operator=(const FollowedFile&) = delete;
    ~FollowedFile();

private:
    bool m_holds = true; // False for the reader's hold of a file that its reference holds already.
};

} // namespace engine
