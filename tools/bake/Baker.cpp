/*
 * Lets each stage add its jobs to one shared plan, then runs that plan and returns a report that
 * can be printed.
 */
#include "bake/Baker.h"

#include "bake/art/ArtStage.h"
#include "bake/data/DataStage.h"
#include "bake/sound/SoundStage.h"

#include <fmt/format.h>

namespace bake {

Report bakeAssets(const Folders& folders) {
    Plan plan(folders.sources, folders.cache);
    planSound(plan);
    planCopies(plan);
    planSystemFonts(plan);
    // The strings are planned first because their texts decide which characters some fonts must
    // hold.
    planArt(plan, planStrings(plan));
    return runJobs(plan, folders.output);
}

void print(const Report& report) {
    for (const std::string& fault : report.faults)
        fmt::print(stderr, "{}\n", fault);
    if (report.baked + report.fromCache + report.removed > 0)
        fmt::print("Assets: {} baked, {} from the cache, {} removed\n", report.baked, report.fromCache, report.removed);
}

} // namespace bake
