/*
 * Checks which slots an event calls, and in what order, while connections, targets and the event
 * itself come and go, even in the middle of a fire. In the first cases the listeners append their
 * letter, and the value if the slot takes one, to a shared trace, which is then compared whole.
 * The later cases pass a value through a chain whose handlers each return the next value, and
 * count the allocations of a fire.
 */
#include "korvlib/events/Event.h"

#include "korvlib/events/EventWithReturn.h"
#include "support/Allocations.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using Korvlib::Event;
using Korvlib::EventTarget;

// As a first base with data of its own, it moves the EventTarget part of Listener away from the
// start of the object. A connect that mixed up the two addresses would show here.
struct Padding {
    virtual ~Padding() = default;
    int unused = 0;
};

// Like the screens, it has EventTarget as a later base.
struct Listener : Padding, EventTarget {
    Listener(std::string& sharedTrace, char ownName) : trace(sharedTrace), name(ownName) {}
    void valueSlot(int value) { trace += name + std::to_string(value); }
    void bareSlot() const { trace += name; }

    std::string& trace;
    char name;
};

struct EventTest : testing::Test {
    // Clearing first makes the returned text cover this fire alone. Afterwards it reads the trace
    // and not the event, which a handler may have destroyed.
    std::string fire(int value) {
        trace.clear();
        event->fire(value);
        return trace;
    }

    std::string trace;
    std::unique_ptr<Event<int>> event = std::make_unique<Event<int>>();
    std::unique_ptr<Listener> a = std::make_unique<Listener>(trace, 'a');
    std::unique_ptr<Listener> b = std::make_unique<Listener>(trace, 'b');
    std::unique_ptr<Listener> c = std::make_unique<Listener>(trace, 'c');
};

TEST_F(EventTest, CallsInOrderOfConnectionUntilEitherSideEnds) {
    event->connect(a.get(), &Listener::valueSlot).connect(b.get(), &Listener::valueSlot);
    event->connect(a.get(), &Listener::bareSlot).connect(c.get(), &Listener::bareSlot);
    EXPECT_EQ(fire(1), "a1b1ac");
    event->disconnect(a.get());
    event->disconnect(a.get());
    EXPECT_EQ(fire(2), "b2c");
    b.reset();
    EXPECT_EQ(fire(3), "c");
    event.reset();
    c.reset();
}

TEST_F(EventTest, AHandlerMayRemoveEarlierAndLaterConnectionsAndAddMore) {
    EventTarget once;
    event->connect(a.get(), &Listener::bareSlot);
    event->connect(&once, [&] {
        // The handler ends its own connection while it runs, then those of a, already called, and
        // of b, still to come. The slot added for c is too late for this fire, which gives "ac";
        // the next one gives "cc2".
        once.disconnectTo(event.get());
        a.reset();
        b.reset();
        event->connect(c.get(), &Listener::valueSlot);
    });
    event->connect(b.get(), &Listener::bareSlot).connect(c.get(), &Listener::bareSlot);
    EXPECT_EQ(fire(1), "ac");
    EXPECT_EQ(fire(2), "cc2");
}

TEST_F(EventTest, AHandlerMayDestroyTheEventFromANestedFire) {
    // At depth 0 it fires again, and the inner call destroys the event. Both calls still read kept
    // afterwards, so the handler must outlive the event until they return. Neither fire goes on to
    // b, hence two x and no b.
    event->connect(a.get(), [&, kept = std::string(40, 'x')](int depth) {
        if (depth == 0)
            event->fire(1);
        else
            event.reset();
        trace += kept.front();
    });
    event->connect(b.get(), &Listener::bareSlot);
    EXPECT_EQ(fire(0), "xx");
}

TEST_F(EventTest, AThrowEndsTheFireAndLeavesTheEventWhole) {
    event->connect(a.get(), [] { throw std::runtime_error("stop"); }).connect(b.get(), &Listener::bareSlot);
    EXPECT_THROW(fire(1), std::runtime_error);
    EXPECT_EQ(trace, "");
    a.reset();
    EXPECT_EQ(fire(1), "b");
}

TEST_F(EventTest, AChainFiresInItsPlaceAndEndsWithItsTarget) {
    Event<int> chained;
    chained.connect(c.get(), &Listener::valueSlot);
    // The chain lasts as long as b, although c does the writing.
    event->connect(a.get(), &Listener::bareSlot).connect(b.get(), chained).connect(a.get(), &Listener::bareSlot);
    EXPECT_EQ(fire(4), "ac4a");
    b.reset();
    EXPECT_EQ(fire(4), "aa");
}

TEST_F(EventTest, ValuesAreCopiedAndReferencesShared) {
    Event<std::string> byValue;
    Event<std::string&> byReference;
    for (int count = 0; count < 2; ++count) {
        // The assignments group from the right: each handler marks its own copy, then appends
        // "x!". With a shared copy the second would append "x!!".
        byValue.connect(a.get(), [&](std::string text) { trace += text += '!'; });
        byReference.connect(a.get(), [](std::string& text) { text += '?'; });
    }
    byValue("x");
    byReference(trace);
    EXPECT_EQ(trace, "x!x!??");
}

TEST_F(EventTest, ANullTargetIsReportedAndNotConnected) {
    testing::internal::CaptureStdout();
    event->connect(static_cast<Listener*>(nullptr), &Listener::valueSlot);
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::MatchesRegex(
                    "korvlib/events/EventBase.cpp\\([0-9]+\\)-connect: target is not a sub class of EventTarget\n"));
    EXPECT_TRUE(event->empty());
}

struct Buff : EventTarget {
    explicit Buff(std::function<int(int)> ownEffect) : effect(std::move(ownEffect)) {}
    int affect(int value) const { return effect(value); }

    std::function<int(int)> effect;
};

TEST(EventWithReturn, PassesTheValueThroughTheChainInOrder) {
    Korvlib::EventWithReturn<int> chain;
    EXPECT_EQ(chain(5), 5);
    Buff add([](int value) { return value + 10; });
    {
        Buff twice([](int value) { return value * 2; });
        chain.connect(&add, &Buff::affect).connect(&twice, &Buff::affect);
        // (5 + 10) * 2 = 30. Reconnecting add puts it last, so 5 * 2 + 10 = 20; once twice is
        // destroyed, 5 + 10 = 15 is left.
        EXPECT_EQ(chain(5), 30);
        chain.disconnect(&add);
        chain.connect(&add, &Buff::affect);
        EXPECT_EQ(chain(5), 20);
    }
    EXPECT_EQ(chain(5), 15);
}

TEST(EventWithReturn, ACallStillAppliesWhatIsDisconnectedButNotWhatIsDestroyed) {
    Korvlib::EventWithReturn<int> chain;
    Buff disconnected([](int value) { return value + 10; });
    auto destroyed = std::make_unique<Buff>([](int value) { return value + 100; });
    // Empties the chain under the running call: 0 + 1, then destroyed is skipped, then
    // disconnected still adds its 10, which gives 11.
    Buff first([&](int value) {
        chain.disconnectAll();
        destroyed.reset();
        return value + 1;
    });
    chain.connect(&first, &Buff::affect).connect(destroyed.get(), &Buff::affect).connect(&disconnected, &Buff::affect);
    EXPECT_EQ(chain(0), 11);
    EXPECT_EQ(chain(0), 0);
}

TEST(Events, AFireAllocatesNothing) {
    Buff buff([](int value) { return value + 1; });
    Korvlib::EventWithReturn<int> chain;
    chain.connect(&buff, &Buff::affect);
    int total = 0;
    Event<int> event;
    event.connect(&buff, [&](int value) { total += chain(value); });

    event.fire(1);
    EXPECT_EQ(test::countAllocations([&] { event.fire(2); }), 0);
    EXPECT_EQ(total, 5);
}

} // namespace
