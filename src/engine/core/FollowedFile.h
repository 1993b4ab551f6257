// Catches a file that leads back to itself. A reader that follows a reference into another file and reads that one
// before it is done with its own (a layout's include, a key-frame track's child file, a resource group's group) holds a
// FollowedFile for as long as it reads the file referred to. One thread reads one chain at a time, so the files held on
// a thread are the chain that led to the one read now: a reference to any of them closes a loop, which would be
// followed until the stack ran out. The holder of the file that is named again is refused instead, with MissingAsset.
#pragma once

#include <string_view>

namespace engine {

class FollowedFile {
public:
    // The start of a chain, or a file read on its own: `file` is read now. Throws MissingAsset if this thread is
    // already reading it.
    explicit FollowedFile(std::string_view file);

    // `file` is followed from `holder`, which names it at `place`. Throws MissingAsset, naming `file`, the holder and
    // the place that closes the loop, if this thread is already reading `file`.
    FollowedFile(std::string_view file, std::string_view holder, std::string_view place);

    FollowedFile(const FollowedFile&) = delete;
    FollowedFile& operator=(const FollowedFile&) = delete;
    ~FollowedFile();
};

} // namespace engine
