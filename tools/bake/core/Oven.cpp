/*
 * Runs the jobs of a plan that are due and records the outcome in the output folder. runJobs reads
 * the ledger, removes stale outputs, collects the jobs that are not current and marks their
 * outputs as unfinished on disk before work starts. Worker threads then take each job's bytes from
 * the cache or from its `make`, write them out, and enter the results into the ledger, the listing
 * and the report, which they share under one mutex. The file list comes last, because it looks at
 * what the folder then holds.
 */
#include "bake/core/Oven.h"

#include "bake/core/FileList.h"
#include "bake/core/Parallel.h"

#include <algorithm>
#include <fstream>

namespace bake {
namespace {

constexpr std::string_view kLedgerName = ".baked";

// From output to key.
using Ledger = std::map<std::string, std::string>;

Ledger readLedger(const fs::path& folder) {
    Ledger ledger;
    std::ifstream file(folder / kLedgerName);
    for (std::string key, output; file >> key && std::getline(file >> std::ws, output);)
        ledger[output] = key;
    return ledger;
}

void writeLedger(const fs::path& folder, const Ledger& ledger) {
    std::string text;
    for (const auto& [output, key] : ledger)
        text += fmt::format("{} {}\n", key, output);
    writeFile(folder / kLedgerName, text);
}

// One missing or outdated output makes the whole job due, since `make` gives all its outputs
// together. The check for the file catches one that was deleted while its ledger entry stayed.
bool isCurrent(const Job& job, const Ledger& ledger, const fs::path& folder) {
    return std::ranges::all_of(job.outputs, [&](const std::string& output) {
        const auto entry = ledger.find(output);
        return entry != ledger.end() && entry->second == job.key && fs::exists(folder / output);
    });
}

// The outputs of a job share its key, so the path is mixed in to give each an entry of its own.
std::string cacheKey(const Job& job, std::size_t output) {
    return digest({job.key, job.outputs[output]});
}

// All or nothing: with two of three outputs cached the result is still empty, as `make` would have
// to run for the third anyway.
std::optional<std::vector<std::string>> findInCache(const Job& job, const Cache& cache) {
    std::vector<std::string> files;
    for (std::size_t i = 0; i < job.outputs.size(); ++i) {
        auto bytes = job.worthCaching ? cache.find(cacheKey(job, i)) : std::nullopt;
        if (!bytes)
            return std::nullopt;
        files.push_back(std::move(*bytes));
    }
    return files;
}

struct Produced {
    bool fromCache = false;
    // Of each output, in order.
    std::vector<ListedFile> listings;
};

Produced produce(const Job& job, const Cache& cache, const fs::path& folder) {
    auto cached = findInCache(job, cache);
    const std::vector<std::string> files = cached ? std::move(*cached) : job.make();
    Produced produced{cached.has_value(), {}};
    for (std::size_t i = 0; i < job.outputs.size(); ++i) {
        // at() throws when `make` gave fewer files than the job has outputs, and the attempt
        // around this call then records a fault at the job's origin.
        writeFile(folder / job.outputs[i], files.at(i));
        produced.listings.push_back(listingOf(files[i]));
        if (!cached && job.worthCaching)
            cache.store(cacheKey(job, i), files[i]);
    }
    return produced;
}

int removeStale(const Plan& plan, Ledger& ledger, const fs::path& folder) {
    std::set<std::string> wanted;
    for (const Job& job : plan.jobs())
        wanted.insert(job.outputs.begin(), job.outputs.end());
    return static_cast<int>(std::erase_if(ledger, [&](const auto& entry) {
        if (wanted.contains(entry.first))
            return false;
        // A file that is already gone is no error here; its entry leaves the ledger and is counted
        // all the same.
        fs::remove(folder / entry.first);
        return true;
    }));
}

} // namespace

Report runJobs(Plan& plan, const fs::path& outputFolder) {
    Report report;
    Ledger ledger = readLedger(outputFolder);

    // A faulty source plans nothing, which does not make its files stale.
    if (plan.faults().empty())
        report.removed = removeStale(plan, ledger, outputFolder);

    // These point into the plan's own vector, so no job may be added to the plan while they are in
    // use.
    std::vector<const Job*> due;
    for (const Job& job : plan.jobs())
        if (!isCurrent(job, ledger, outputFolder))
            due.push_back(&job);

    Listing written;
    if (!due.empty() || report.removed > 0) {
        // Should this run be cut short, the next must not trust what it was replacing.
        for (const Job* job : due)
            for (const std::string& output : job->outputs)
                ledger[output] = "unfinished";
        writeLedger(outputFolder, ledger);

        std::mutex mutex;
        parallelFor(due.size(), [&](std::size_t index) {
            const Job& job = *due[index];
            plan.attempt(job.origin, [&] {
                const Produced produced = produce(job, plan.cache(), outputFolder);
                // Taken only after the slow part, so that jobs bake side by side and wait just to
                // enter their results.
                const std::scoped_lock lock(mutex);
                for (std::size_t i = 0; i < job.outputs.size(); ++i) {
                    ledger[job.outputs[i]] = job.key;
                    written[job.outputs[i]] = produced.listings[i];
                    ++(produced.fromCache ? report.fromCache : report.baked);
                }
            });
        });
        // A job that failed keeps its unfinished mark here, and so is due again on the next run.
        writeLedger(outputFolder, ledger);
    }
    plan.attempt(locate((outputFolder / kFileListName).string()), [&] { writeFileList(outputFolder, written); });
    report.faults.assign(plan.faults().begin(), plan.faults().end());
    return report;
}

} // namespace bake
