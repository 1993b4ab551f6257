// Brings the output folder into line with a plan. A ledger in that folder holds the key that each file was made from:
// a job whose key is unchanged is skipped, and a file of the ledger that no job makes any more is removed.
#pragma once

#include "bake/core/Plan.h"

namespace bake {

struct Folders {
    fs::path sources;
    fs::path output;
    fs::path cache;
};

// The counts are of files.
struct Report {
    int baked = 0;
    int fromCache = 0;
    int removed = 0;
    std::vector<std::string> faults;
};

Report runJobs(Plan& plan, const fs::path& outputFolder);

} // namespace bake
