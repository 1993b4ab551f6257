/*
 * Drives the program frame by frame and keeps the stack of scenes. Pushing, popping and replacing
 * edit m_stack and m_leaving, while switchScene(), run near the end of a step, compares the top
 * with m_running and carries out the exits, cleanups and entry. So a scene can ask to be replaced
 * from an action or a scheduled call without being torn down under it.
 */
#include "engine/scene/Director.h"

#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Singleton.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ActionRunner.h"
#include "engine/scene/Layer.h"

#include <algorithm>
#include <typeinfo>

namespace engine {

namespace {

constexpr float kStallSeconds = 0.1f;

} // namespace

Director& Director::shared() {
    return singleton<Director>();
}

void Director::shutDown() {
    if (auto* director = existingSingleton<Director>()) {
        // Scenes go while the application and the singletons still exist, as their exit and
        // cleanup may use both.
        director->endScenes();
        director->m_application.reset();
    }
    drainReleasePool();
    destroySingletons();
}

Director::Director() = default;

Director::~Director() {
    endScenes();
}

void Director::endScenes() {
    popToLevel(0);
    switchScene();
    drainReleasePool();
}

void Director::setFrameSize(PixelSize size) {
    m_frameSize = size;
    m_viewport = {0, 0, size.width, size.height};
}

Size Director::winSize() const {
    // With a design height the height is fixed and the width follows the screen: at a view scale
    // of 2, a frame 1920 wide gives 960.
    return m_designHeight > 0 ? Size{frameSize().width / viewScale(), m_designHeight} : frameSize();
}

Point Director::toWorld(Point surfacePixel) const {
    return {(surfacePixel.x - float(m_viewport.x)) * winSize().width / float(m_viewport.width),
            (surfacePixel.y - float(m_viewport.y)) * winSize().height / float(m_viewport.height)};
}

bool Director::launch(std::unique_ptr<Application> application) {
    m_application = std::move(application);
    return m_application->applicationDidFinishLaunching();
}

void Director::enterBackground() {
    if (std::exchange(m_inBackground, true))
        return;
    TouchDispatcher::shared().cancelAll();
    if (m_application)
        m_application->applicationDidEnterBackground();
    Renderer::shared().preserveTargets();
}

void Director::enterForeground() {
    if (std::exchange(m_inBackground, false) && m_application)
        m_application->applicationWillEnterForeground();
}

void Director::runFrame(float seconds) {
    step(seconds);
    draw();
}

void Director::step(float seconds) {
    if (!m_animating)
        return;
    // After a stall, say of 2 seconds, actions and scheduled calls move on by one frame interval
    // instead of jumping ahead.
    if (seconds > kStallSeconds)
        seconds = static_cast<float>(m_frameInterval);

    // The clock moves first, so that callbacks in this step read the new time.
    clock::advance(seconds);
    ActionRunner::shared().tick(seconds);
    Scheduler::shared().tick(seconds);
    switchScene();
    drainReleasePool();
}

void Director::draw() {
    Renderer::shared().beginFrame(m_viewport, winSize());
    if (m_running)
        m_running->visit({});
    Renderer::shared().endFrame();
}

Image Director::screenshot() {
    draw();
    return Renderer::shared().readPixels();
}

Scene* Director::runningScene() const {
    return m_running;
}

void Director::pushScene(Scene* scene) {
    if (scene)
        m_stack.emplace_back(scene);
}

void Director::replaceScene(Scene* scene) {
    if (scene && !m_stack.empty())
        popToLevel(m_stack.size() - 1);
    pushScene(scene);
}

void Director::popScene() {
    if (!m_stack.empty())
        popToLevel(m_stack.size() - 1);
    if (m_stack.empty())
        end();
}

void Director::popToLevel(std::size_t sceneCount) {
    while (m_stack.size() > sceneCount) {
        m_leaving.push_back(std::move(m_stack.back()));
        m_stack.pop_back();
    }
}

// The old scene is let go of only after the new one has entered, so what they share is never unloaded in between.
void Director::switchScene() {
    const Ref<Scene> next = m_stack.empty() ? nullptr : m_stack.back();
    // A scene pushed and popped within one step leaves the top unchanged, but it still waits in
    // m_leaving for its cleanup.
    if (next == m_running && m_leaving.empty())
        return;

    // Emptied first, so that scenes popped by the callbacks below wait for the next switch.
    const auto leaving = std::exchange(m_leaving, {});
    const Ref<Scene> previous = m_running;
    if (previous && previous != next)
        previous->onExit();
    for (const auto& scene : leaving) {
        // A scene that was popped and then pushed again is still in use.
        if (std::find(m_stack.begin(), m_stack.end(), scene) == m_stack.end())
            scene->cleanup();
    }
    m_running = next;
    if (next && next != previous) {
        using Change = Renderer::SceneChange;
        const Scene* left = previous.get();
        const Scene& entering = *next;
        // Replaced is what remains when neither case below fits. Whether the previous scene is
        // still stacked is checked first, so a scene pushed over another of its own type counts as
        // Covered, not SameKind.
        Change change = Change::Replaced;
        if (previous && std::find(m_stack.begin(), m_stack.end(), previous) != m_stack.end())
            change = Change::Covered;
        else if (!left || typeid(*left) == typeid(entering))
            change = Change::SameKind;
        Renderer::shared().putAwayLeftBehind(change);
        next->onEnter();
    }
}

} // namespace engine
