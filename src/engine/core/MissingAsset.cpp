/*
 * Words the refusals of files and remembers which files have been told. Each report marks its file
 * in one shared set through isFirstTelling, but only reportOnce lets the answer decide whether to
 * log. LeftOutParts gathers faults and logs them together when it is destroyed.
 */
#include "engine/core/MissingAsset.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

#include <fmt/format.h>

#include <mutex>
#include <set>

namespace engine {

namespace {

// The files told missing or damaged in this run. Pictures are found damaged as they are decoded, in the background.
class ToldFiles {
public:
    bool add(std::string_view file) {
        const std::lock_guard lock(m_mutex);
        // The insertion is itself the test, under the lock, so of two threads telling the same
        // file just one gets true.
        return m_files.emplace(file).second;
    }

private:
    std::mutex m_mutex;
    std::set<std::string, std::less<>> m_files;
};

} // namespace

bool isFirstTelling(std::string_view file) {
    return singleton<ToldFiles>().add(file);
}

MissingAsset::MissingAsset(std::string_view file, std::string_view detail)
    : std::runtime_error(detail.empty() ? fmt::format("{} is missing or damaged", file)
                                        : fmt::format("{} is missing or damaged ({})", file, detail)),
      m_file(file), m_detail(detail) {}

// Leaves this exception as it is and returns a new one; repeated calls add up, as "named in A;
// named in B".
MissingAsset MissingAsset::namedIn(std::string_view where) const {
    return MissingAsset(m_file, m_detail.empty() ? fmt::format("named in {}", where)
                                                 : fmt::format("{}; named in {}", m_detail, where));
}

void MissingAsset::report(std::string_view what) const {
    // Called for its mark alone: the line is logged either way, and a later reportOnce for the
    // file stays silent.
    isFirstTelling(m_file);
    log::error("{} is not shown: {}", what, this->what());
}

void MissingAsset::reportOnce(std::string_view what) const {
    if (isFirstTelling(m_file))
        log::error("{} is not shown: {}", what, this->what());
}

void reportLeftOut(std::string_view file, const BadEntry& bad, std::string_view what) {
    isFirstTelling(file);
    log::error("{}: {}; {} is left out", file, bad.what(), what);
}

LeftOutParts::LeftOutParts(std::string_view file, std::string_view what) : m_file(file), m_what(what) {}

LeftOutParts::~LeftOutParts() {
    // With no fault added, nothing is logged and the file is not marked.
    if (!m_first)
        return;
    isFirstTelling(m_file);
    if (m_more == 0)
        log::error("{}: {}; {} is left out", m_file, m_first->what(), m_what);
    else
        log::error("{}: {}; {} is left out, and {} more like it", m_file, m_first->what(), m_what, m_more);
}

// Only the first fault is kept, the rest are counted: three calls leave m_more at 2.
void LeftOutParts::add(const BadEntry& bad) {
    if (m_first)
        ++m_more;
    else
        m_first.emplace(bad);
}

} // namespace engine
