/*
 * Steps the director by fixed frames and hands touches and the back key to the engine's
 * dispatchers. Game time passes only in frames(), on which the waits and the longer gestures are
 * built. Frames, input and screenshots go through guarded, so onEscape hears of an exception
 * before the caller does.
 */
#include "dev/offscreen/OffscreenHost.h"

#include "engine/input/BackKey.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace dev {

using namespace engine;

namespace {

// Rounds to the nearest frame: 0.2 s is 12, and less than half a frame is none.
int toFrames(float seconds) {
    return static_cast<int>(std::lround(seconds / OffscreenHost::kFrameSeconds));
}

} // namespace

OffscreenHost::OffscreenHost(PixelSize frameSize) : m_frameSize(frameSize), m_surface(frameSize) {
    Director::shared().setFrameSize(m_frameSize);
}

OffscreenHost::~OffscreenHost() {
    // Runs before the members are destroyed, so the surface outlives the director.
    Director::shutDown();
}

void OffscreenHost::restart() {
    Director::shutDown();
    // The new director knows nothing of the old one's size.
    Director::shared().setFrameSize(m_frameSize);
}

void OffscreenHost::frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        guarded([] { Director::shared().step(kFrameSeconds); });
        if (afterFrame)
            afterFrame(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
}

void OffscreenHost::wait(float seconds) {
    frames(toFrames(seconds));
}

bool OffscreenHost::waitUntil(const std::function<bool()>& done, float seconds) {
    // Asks before the first frame and again after the last, so zero seconds still gives one check.
    for (int left = toFrames(seconds); !done(); --left) {
        if (left == 0)
            return false;
        frames();
    }
    return true;
}

void OffscreenHost::down(Point point, int finger) {
    guarded([&] { TouchDispatcher::shared().fingerDown(finger, point); });
}

void OffscreenHost::move(Point point, int finger) {
    guarded([&] { TouchDispatcher::shared().fingerMoved(finger, point); });
}

void OffscreenHost::up(Point point, int finger) {
    guarded([&] { TouchDispatcher::shared().fingerUp(finger, point); });
}

void OffscreenHost::tap(Point point, int finger) {
    down(point, finger);
    frames();
    up(point, finger);
    frames();
}

void OffscreenHost::drag(Point from, Point to, float seconds, int finger) {
    down(from, finger);
    frames();
    // At least one step, so that even a drag of no length in time reaches `to` before the finger
    // lifts.
    const int steps = std::max(1, toFrames(seconds));
    for (int step = 1; step <= steps; ++step) {
        move(lerp(from, to, float(step) / float(steps)), finger);
        frames();
    }
    up(to, finger);
    frames();
}

void OffscreenHost::back() {
    guarded([] { BackKeyDispatcher::shared().press(); });
    frames();
}

Image OffscreenHost::screenshot() {
    Image shot;
    guarded([&] { shot = Director::shared().screenshot(); });
    return shot;
}

} // namespace dev
