/*
 * Collects jobs and faults from several threads under one mutex, and refuses an output path that
 * is malformed or already claimed.
 */
#include "bake/core/Plan.h"

namespace bake {

void Plan::add(Job job) {
    const std::scoped_lock lock(m_mutex);
    for (const std::string& output : job.outputs) {
        const fs::path path(output);
        // Refuses "a/../b", which normalises to "b", and "fonts/", which names no file. The ban on
        // a leading dot also keeps outputs off the ledger's name.
        if (path.is_absolute() || path.lexically_normal().string() != output || output.starts_with('.') ||
            !path.has_filename())
            throw Fault(job.origin, "\"{}\" is not a plain path below the asset root", output);
        if (const auto [other, isNew] = m_originOfOutput.emplace(output, job.origin); !isNew)
            throw Fault(job.origin, "\"{}\" is also made by {}", output, other->second);
    }
    m_jobs.push_back(std::move(job));
}

bool Plan::attempt(const Location& where, const std::function<void()>& work) {
    try {
        blaming([&] { return where; }, work);
        return true;
    } catch (const Fault& fault) {
        // Locked only once the work has ended, because the work may call add, which takes the same
        // mutex.
        const std::scoped_lock lock(m_mutex);
        m_faults.insert(fault.what());
        return false;
    }
}

} // namespace bake
