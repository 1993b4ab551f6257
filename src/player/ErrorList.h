// The reports of fatal errors, oldest first, kept in the save until the server has had them. A stored report that
// cannot be read is dropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Korvlib {
class Json;
class JsonWriter;
} // namespace Korvlib

namespace Data {

struct ErrorLogData {
    // Adds its members to the object that is being written.
    void fillJvalue(Korvlib::JsonWriter& object) const;

    // False when a member is missing or of another type, or the time is 0.
    bool parseJvalue(const Korvlib::Json& object);

    std::uint32_t time = 0;
    std::uint32_t memoryUsage = 0;
    std::uint16_t cpuUsage = 0;
    std::string version;
    std::string device;
    std::string network;
    std::string error;
};

class ErrorList {
public:
    static ErrorList& sharedErrorList();

    // From now on the terminate handler's report goes to the shared list.
    static void collectFatalErrors();

    ErrorList() { load(); }

    // Adds a report of `error`, with the time and the facts of the device.
    void pushAndSave(std::string error);
    void push(ErrorLogData report);
    void save() const;
    void clear();

    std::size_t getCount() const { return m_reports.size(); }
    const std::vector<ErrorLogData>& getList() const { return m_reports; }

private:
    void load();

    std::vector<ErrorLogData> m_reports;
};

} // namespace Data
