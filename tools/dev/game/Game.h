// The real game without a window, played as a person plays it: by what is on screen, and by touches. The scenario tests
// and brenova-dev both stand on it. Asking for a node that is not on screen throws std::runtime_error.
#pragma once

#include "dev/offscreen/OffscreenHost.h"
#include "ui/scenes/SceneManager.h"

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace dev {

// "Controller::MainScene"
std::string className(const std::type_info& type);

class Game : public OffscreenHost {
public:
    explicit Game(engine::PixelSize frameSize = kPhoneFrameSize) : OffscreenHost(frameSize) {}

    // As a host does, to the first logo.
    void launch();

    // To a scene with nothing but a backdrop, from which to open one screen or pop-up.
    void launchEmpty();

    // Pushes a scene, and waits until it has slid in or has failed to prepare. Throws when the game made none.
    template <class Scene>
    Scene& open(Scene* scene) {
        if (!scene)
            throwDeclined(typeid(Scene), "made no");
        Controller::SceneManager::sharedSceneManager().pushScene(scene);
        settle();
        return *scene;
    }

    // The same, for steps that go on with the scene: throws when it failed to prepare, so that nothing uses a scene
    // that the game declined.
    template <class Scene>
    Scene& enter(Scene* scene) {
        const engine::Ref<Scene> opened = scene; // Held before it opens: a scene that fails may go with its frame.
        open(scene);
        if (!opened->isPrepared())
            throwDeclined(typeid(*scene), "did not prepare the");
        return *scene;
    }

    // Adds a node on top of the current scene.
    template <class T>
    T& show(T* node) {
        scene().addChild(&required(node));
        frames();
        return *node;
    }

    // Waits for the server's answers, for a change of scene under way, and for the new scene to slide in.
    void settle();

    Controller::SceneBase& scene() const;

    template <class Scene>
    bool isAt() const {
        return dynamic_cast<Scene*>(&scene()) != nullptr;
    }

    // Until that scene has slid in. The server answers in real time, which frames would outrun, so its answers are
    // awaited first, unless it has stayed silent once.
    template <class Scene>
    [[nodiscard]] bool waitForScene(float seconds = 10) {
        bool serverAnswers = true;
        const bool arrived = waitUntil(
            [&] {
                serverAnswers = serverAnswers && awaitServer();
                return isAt<Scene>();
            },
            seconds);
        settle();
        return arrived;
    }

    // The visible nodes, in drawing order.
    std::vector<engine::Node*> nodes() const;

    // Those of a class, and, if one is given, of the member or handler name that a layout gave them.
    template <class T = engine::Node>
    std::vector<T*> findAll(std::string_view name = {}) const {
        std::vector<T*> found;
        for (engine::Node* node : nodes()) {
            if (T* typed = dynamic_cast<T*>(node); typed && (name.empty() || node->name() == name))
                found.push_back(typed);
        }
        return found;
    }

    // The topmost; null when there is none.
    template <class T = engine::Node>
    T* find(std::string_view name = {}) const {
        const auto found = findAll<T>(name);
        return found.empty() ? nullptr : found.back();
    }

    template <class T = engine::Node>
    T& get(std::string_view name = {}) const {
        return required(find<T>(name), name);
    }

    // The texts of the visible labels; whether one of them holds `part`; and that of a named one.
    std::vector<std::string> texts() const;
    bool shows(std::string_view part) const;
    std::string textOf(std::string_view name) const;

    // In the middle of the node.
    using OffscreenHost::tap;
    void tap(const engine::Node& node) {
        if (beforeTap)
            beforeTap(node);
        tap(node.worldBounds().center());
    }

    // Told of each node that is tapped as itself, before the tap.
    std::function<void(const engine::Node&)> beforeTap;

    // Where a place's own part begins, past the way there that other places go too: what it opens from there on is
    // what it uses. Told to `onArrival`; the last arrival counts.
    void arrive() {
        if (onArrival)
            onArrival();
    }
    std::function<void()> onArrival;
    void tap(std::string_view name) { tap(get(name)); }

    // Taps what is on screen, and does nothing when it is not there: the screen that held it may not have opened.
    void tapIfShown(const engine::Node* node) {
        if (node)
            tap(*node);
        settle();
    }

    // Into the edit box that has the focus. A line feed is the return key.
    void type(std::string_view text);

    void background();
    void foreground();

private:
    template <class T>
    static T& required(T* node, std::string_view name = {}) {
        if (!node)
            throwMissing(typeid(T), name);
        return *node;
    }

    [[noreturn]] static void throwMissing(const std::type_info& type, std::string_view name);
    [[noreturn]] static void throwDeclined(const std::type_info& type, std::string_view what);

    // False when a request is still unanswered after ten real seconds.
    static bool awaitServer();
};

} // namespace dev
