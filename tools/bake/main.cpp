/*
 * Bakes the first folder into the second, prints the report, and exits with failure when it holds
 * any fault.
 */
#include "bake/Baker.h"

#include <fmt/format.h>

#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "Usage: brenova-bake <source folder> <output folder>\n");
        return EXIT_FAILURE;
    }
    const bake::Report report = bake::bakeAssets({argv[1], argv[2], bake::userCacheFolder()});
    bake::print(report);
    return report.faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
