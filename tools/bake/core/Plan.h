// What a bake has to make. A stage reads its sources and adds a job for each output; planning happens on every run and
// must be quick, so the real work belongs in `Job::make`. Any thread may add.
#pragma once

#include "bake/core/Cache.h"
#include "bake/core/Fault.h"

#include <functional>
#include <map>
#include <mutex>
#include <set>

namespace bake {

struct Job {
    Location origin;
    // Relative to the asset root.
    std::vector<std::string> outputs;
    // The digest() of everything that decides the outputs' bytes.
    std::string key;
    // Gives the bytes of each output, or throws. Runs on any thread, and only when the key is new.
    std::function<std::vector<std::string>()> make;
    // Off for work that is no slower than reading the cache.
    bool worthCaching = true;
};

class Plan {
public:
    Plan(fs::path sourceFolder, fs::path cacheFolder)
        : m_sourceFolder(std::move(sourceFolder)), m_cache(std::move(cacheFolder)) {}

    const fs::path& sourceFolder() const { return m_sourceFolder; }
    const Cache& cache() const { return m_cache; }

    // Throws when an output lies outside the asset root, or belongs to another job.
    void add(Job job);

    // Runs `work` and records what it throws; an exception that is no Fault is blamed on `where`.
    bool attempt(const Location& where, const std::function<void()>& work);

    const std::vector<Job>& jobs() const { return m_jobs; }
    const std::set<std::string>& faults() const { return m_faults; }

private:
    fs::path m_sourceFolder;
    Cache m_cache;
    std::mutex m_mutex;
    std::vector<Job> m_jobs;
    std::map<std::string, Location> m_originOfOutput;
    std::set<std::string> m_faults;
};

} // namespace bake
