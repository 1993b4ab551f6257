/*
 * Drives the game through the engine's shared director, text input and scene manager, and reads
 * the screen by walking the tree of visible nodes. Lookups by class, name or text all rest on that
 * walk, so its order decides which node counts as topmost. Failures to launch, to get an answer or
 * to find a node are thrown as std::runtime_error.
 */
#include "dev/game/Game.h"

#include "app/GameApp.h"
#include "dev/scripted/ScriptedServer.h"
#include "engine/controls/TextInput.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelBase.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace dev {

using namespace engine;
using Controller::SceneManager;

namespace {

constexpr float kSlideSeconds = 0.6f;

class EmptyScene : public Controller::SceneBase {
public:
    std::string_view getName() const override { return "EmptyScene"; }

private:
    void initUI() override {
        Sprite* backdrop = Sprite::fromFile("img/backdrop.jpg");
        backdrop->setPosition(contentSize().center());
        // The lowest z-order there is, so that whatever a test adds later is drawn over the
        // backdrop.
        addChild(backdrop, std::numeric_limits<int>::min());
        raiseInitUIDoneEvent();
    }
};

// A hidden node hides its whole subtree. The split at the first child with a z-order of 0 or more
// relies on the children being sorted by it: children at -1, 0 and 2 give -1, the node itself, 0,
// 2.
void collectVisible(Node& node, std::vector<Node*>& found) {
    if (!node.isVisible())
        return;
    const auto& children = node.children();
    const auto inFront = std::ranges::find_if(children, [](const Ref<Node>& child) { return child->zOrder() >= 0; });
    std::for_each(children.begin(), inFront, [&](Node* child) { collectVisible(*child, found); });
    found.push_back(&node);
    std::for_each(inFront, children.end(), [&](Node* child) { collectVisible(*child, found); });
}

void launchWith(GameApp::SceneFactory firstScene) {
    if (!Director::shared().launch(std::make_unique<GameApp>(std::move(firstScene))))
        throw std::runtime_error("the game did not launch");
}

} // namespace

std::string className(const std::type_info& type) {
    // __cxa_demangle allocates with malloc, hence std::free; it gives null on failure, and then
    // the raw name is returned.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : type.name();
}

void Game::launch() {
    launchWith({});
    frames();
}

void Game::launchEmpty() {
    launchWith([] { return make<EmptyScene>(); });
    frames();
}

bool Game::awaitServer() {
    return ScriptedServer::settle();
}

void Game::settle() {
    const auto answered = [] {
        if (!ScriptedServer::settle())
            throw std::runtime_error("a request was never answered");
        return true;
    };
    // Answers are awaited before each look at the scene manager, since a reply may itself start a
    // change of scene.
    waitUntil([&] { return answered() && !SceneManager::sharedSceneManager().isChangingScene(); });
    wait(kSlideSeconds);
    // Once more, for requests sent while the scene slid in.
    answered();
}

Controller::SceneBase& Game::scene() const {
    return required(SceneManager::sharedSceneManager().currentScene());
}

std::vector<Node*> Game::nodes() const {
    std::vector<Node*> found;
    if (Scene* running = Director::shared().runningScene())
        collectVisible(*running, found);
    return found;
}

std::vector<std::string> Game::texts() const {
    std::vector<std::string> found;
    for (const TextHolder* label : findAll<TextHolder>())
        found.push_back(label->string());
    return found;
}

// The part must lie within one label; text split over two labels is not found.
bool Game::shows(std::string_view part) const {
    return std::ranges::any_of(texts(), [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

std::string Game::textOf(std::string_view name) const {
    return get<TextHolder>(name).string();
}

void Game::type(std::string_view text) {
    // "Mia\n" inserts "Mia" and then submits; without a line feed, substr takes the whole text and
    // nothing is submitted.
    const std::size_t lineFeed = text.find('\n');
    TextInput::shared().insert(text.substr(0, lineFeed));
    if (lineFeed != std::string_view::npos)
        TextInput::shared().submit();
    frames();
}

void Game::background() {
    Director::shared().enterBackground();
}

void Game::foreground() {
    Director::shared().enterForeground();
}

void Game::throwDeclined(const std::type_info& type, std::string_view what) {
    throw std::runtime_error(fmt::format("the game {} {}", what, className(type)));
}

void Game::throwMissing(const std::type_info& type, std::string_view name) {
    throw std::runtime_error(fmt::format("no {} {} is on screen", className(type), name));
}

} // namespace dev
