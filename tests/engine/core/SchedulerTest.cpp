/*
 * Checks the order, timing and lifetime rules of scheduled callbacks, and how notifications cope
 * with observers that change during a post. The scheduler tests share one scheduler and advance it
 * by hand in steps of 1/60 s, so no real time passes and a callback runs only inside runFrames.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/NotificationCenter.h"
#include "engine/core/Object.h"

#include <gmock/gmock.h>

#include <thread>

namespace engine {
namespace {

using testing::ElementsAre;

void runFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        Scheduler::shared().tick(1.0f / 60);
}

struct Probe : Object, Updatable {
    void update(float) override { onUpdate(); }
    void timer(float elapsed) {
        // Recorded before onTimer runs, so a callback that looks at calls.size() already counts
        // itself.
        calls.push_back(elapsed);
        onTimer();
    }

    std::function<void()> onUpdate = [] {};
    std::function<void()> onTimer = [] {};
    std::vector<float> calls;
};

TEST(Scheduler, UpdatesByPriorityAndSkipsWhatAnEarlierUpdateDestroyed) {
    std::string order;
    Probe late, early;
    auto doomed = std::make_unique<Probe>();
    late.onUpdate = [&] { order += 'l'; };
    doomed->onUpdate = [&] { order += 'd'; };
    // The probes are scheduled in another order than they run in. Early goes first and destroys
    // doomed within the same frame, so no 'd' may appear.
    early.onUpdate = [&] { order += 'e', doomed.reset(); };
    late.scheduleUpdate(1);
    doomed->scheduleUpdate();
    early.scheduleUpdate(-1);

    runFrames(2);
    EXPECT_EQ(order, "elel");
}

TEST(Scheduler, TimerKeepsItsFirstDelayIntervalAndRepeatCount) {
    Probe probe;
    // The first call is due after 1 s, then two repeats follow 0.5 s apart. After 59 frames, about
    // 0.98 s, nothing has run; the 200 after that leave ample time for a surplus call to show.
    probe.schedule(&Probe::timer, 0.5f, 2, 1);
    runFrames(59);
    EXPECT_TRUE(probe.calls.empty());
    runFrames(200);
    const auto about = [](float seconds) { return testing::FloatNear(seconds, 0.001f); };
    EXPECT_THAT(probe.calls, ElementsAre(about(1), about(0.5f), about(0.5f)));
}

TEST(Scheduler, TimerCanRestartOrCancelItselfFromItsCallback) {
    Probe once, repeating;
    once.onTimer = [&] {
        // Restarts at sizes 1 and 2 and stops at 3, which gives three calls in all.
        if (once.calls.size() < 3)
            once.scheduleOnce(&Probe::timer, 0.1f);
    };
    repeating.onTimer = [&] { repeating.unschedule(&Probe::timer); };
    once.scheduleOnce(&Probe::timer, 0.1f);
    repeating.schedule(&Probe::timer);

    runFrames(60);
    EXPECT_EQ(once.calls.size(), 3u);
    EXPECT_EQ(repeating.calls.size(), 1u);
}

TEST(Scheduler, ObjectOutlivesTheCallbackThatDropsItsLastReference) {
    auto probe = makeRef<Probe>();
    int referencesAfterDrop = 0;
    // A raw pointer, since a Ref held here would itself keep the probe alive. The one reference
    // left after the drop has to be the scheduler's.
    probe->onTimer = [&, self = probe.get()] {
        probe = nullptr;
        referencesAfterDrop = self->referenceCount();
    };
    probe->schedule(&Probe::timer);
    runFrames(3);
    EXPECT_EQ(referencesAfterDrop, 1);
}

TEST(Scheduler, RunsCallsFromOtherThreadsOnItsOwn) {
    std::thread::id ranOn;
    // Joined before the frame runs, so the call is certain to be queued by then.
    std::jthread([&] { Scheduler::shared().post([&] { ranOn = std::this_thread::get_id(); }); }).join();
    runFrames(1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(NotificationCenter, MatchesExactNamesAndSurvivesChangesDuringAPost) {
    NotificationCenter center;
    std::string heard;
    int first = 0, second = 0, third = 0;
    center.addObserver(&first, "name ", [&](const std::any&) {
        // The callback goes on using its captures after removing itself, so it must outlive its
        // removal. The second observer is skipped in this same post, and the third hears only the
        // next one.
        center.removeObserver(&first);
        center.removeObserver(&second);
        center.addObserver(&third, "name ", [&](const std::any&) { heard += '3'; });
        heard += '1';
    });
    center.addObserver(&second, "name ", [&](const std::any&) { heard += '2'; });

    for (const char* name : {"name", "name ", "name "})
        center.post(name);
    EXPECT_EQ(heard, "13");
}

} // namespace
} // namespace engine
