// A disk under a save that will not take its writes, as SQLite meets one, for the connections that open the file while
// the fault lasts: a file that can be read and not written (this file only: one begun in its place is sound), or a
// full disk (no page beyond those the file has, in whatever file of that name). Made before the file is opened, and
// lifted when it ends.
#pragma once

#include <filesystem>

namespace test {

class DiskFault {
public:
    enum class Kind { ReadOnly, Full };

    DiskFault(std::filesystem::path file, Kind kind);
    ~DiskFault();
    DiskFault(const DiskFault&) = delete;
    DiskFault& operator=(const DiskFault&) = delete;

    // The disk has room again, for the connections open and those to come.
    void makeRoom();
};

} // namespace test
