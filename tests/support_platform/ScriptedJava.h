// The Java side and the analytics kit of a test, connected from construction until the singletons end. It notes what
// the game asks, has an activity and device facts, and does nothing else until the test says so:
//
//     test::ScriptedJava phone;
//     phone.define(java::billing::kOrder, [](java::Arguments) { java::callbacks::billing::onPaySuccess("Thanks"); });
//     ...
//     EXPECT_THAT(phone.takeCalls(), ElementsAre("MobileMMHelper.order(7, 6)"));
#pragma once

#include "data/KavloUser.h"
#include "platform/java/Callbacks.h"
#include "platform/java/Methods.h"
#include "platform/java/StandInSide.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace test {

class ScriptedJava {
public:
    ScriptedJava();

    // Again, after test::restart().
    void connect();

    template <class Body>
    void define(const java::Method& method, Body body) {
        side().define(method, std::move(body));
    }

    // Makes `user` the SDK's current user, and gives the object for java::callbacks::sdk::onLoginComplete.
    java::ObjectRef logIn(const Data::KavloUser& user);

    // The calls of void methods, and the analytics reports, since they were last taken.
    std::vector<std::string> takeCalls();
    std::vector<std::string> takeReports();

private:
    class RecordingSide;

    java::StandInSide& side();

    std::shared_ptr<RecordingSide> m_side;
};

} // namespace test
