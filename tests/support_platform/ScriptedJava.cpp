/*
 * Stands in for the phone's Java side and the analytics kit, and keeps a text line for each void
 * call and each report. Calls from the game reach RecordingSide, which notes them and then lets
 * StandInSide run whatever the test defined. The test reads the lines through the take methods,
 * which also empty them. The side is shared with the connected singletons, so it can outlive the
 * ScriptedJava that made it.
 */
#include "support_platform/ScriptedJava.h"

#include "platform/analytics/TextKit.h"

#include <fmt/ranges.h>

#include <mutex>
#include <string_view>

namespace test {

namespace {

class Lines {
public:
    void add(std::string line) {
        const std::lock_guard lock(m_mutex);
        m_lines.push_back(std::move(line));
    }

    std::vector<std::string> take() {
        const std::lock_guard lock(m_mutex);
        // Leaves an empty list behind, so each line is handed out once and a test sees only what
        // came since its last take.
        return std::exchange(m_lines, {});
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

// The two exact overloads win over the generic one, which could not format a null or an object
// reference usefully.
struct ToText {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const java::ObjectRef&) const { return "object"; }
    std::string operator()(const auto& value) const { return fmt::to_string(value); }
};

std::string describe(const java::Method& method, java::Arguments arguments) {
    std::vector<std::string> texts;
    for (const java::Value& argument : arguments)
        texts.push_back(std::visit(ToText{}, argument));
    const std::string_view path = method.classPath;
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole path.
    return fmt::format("{}.{}({})", path.substr(path.rfind('/') + 1), method.name, fmt::join(texts, ", "));
}

} // namespace

class ScriptedJava::RecordingSide : public java::StandInSide {
public:
    java::Value call(const java::Method& method, const java::Object* target, java::Arguments arguments) override {
        // In a JVM descriptor the return type follows the parenthesis: "(II)V" is noted, "()I" is
        // not, so getters do not fill the list. The line is added before the body runs, so calls
        // that the body causes come after it.
        if (std::string_view(method.descriptor).ends_with(")V"))
            calls.add(describe(method, arguments));
        return StandInSide::call(method, target, arguments);
    }

    Lines calls;
    Lines reports;
};

ScriptedJava::ScriptedJava() : m_side(std::make_shared<RecordingSide>()) {
    m_side->defineConstant(java::activity::kGetJavaActivity, std::make_shared<java::Object>());
    m_side->defineConstant(java::device::kGetResolution, "1136x640");
    m_side->defineConstant(java::device::kGetDevicesName, "Test phone");
    m_side->defineConstant(java::device::kGetConnectType, "WIFI");
    m_side->defineConstant(java::device::kGetOSVersion, "19");
    m_side->defineConstant(java::device::kGetOSVersionName, "4.4");
    m_side->defineConstant(java::device::kGetGameVersionName, "1.0.0");
    // Connects last, so that the game's first question already finds these answers.
    connect();
}

void ScriptedJava::connect() {
    java::connect(m_side);
    // The lambda holds its own share of the side, so a report that comes after this object is gone
    // still has a place to go.
    analytics::connect(
        std::make_shared<analytics::TextKit>([side = m_side](const std::string& line) { side->reports.add(line); }));
}

java::ObjectRef ScriptedJava::logIn(const Data::KavloUser& user) {
    // The same object answers kGetUser and is returned, so the test can pass it to the login
    // callback. The user's fields are set per method, not per object.
    const java::ObjectRef object = std::make_shared<java::Object>();
    m_side->defineConstant(java::sdk::kGetUser, object);
    m_side->defineConstant(java::user::kGetUid, user.uid);
    m_side->defineConstant(java::user::kGetNickName, user.nickName);
    m_side->defineConstant(java::user::kGetUserName, user.userName);
    m_side->defineConstant(java::user::kGetAccessToken, user.accessToken);
    m_side->defineConstant(java::user::kGetExpiredAt, user.expiredAt);
    return object;
}

std::vector<std::string> ScriptedJava::takeCalls() {
    return m_side->calls.take();
}

std::vector<std::string> ScriptedJava::takeReports() {
    return m_side->reports.take();
}

java::StandInSide& ScriptedJava::side() {
    return *m_side;
}

} // namespace test
