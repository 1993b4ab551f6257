#include "dev/game/WayOut.h"

#include "dev/game/Game.h"
#include "engine/controls/Button.h"
#include "engine/controls/Menu.h"
#include "engine/core/Log.h"
#include "screens/menu/rounds/RoundChooserScene.h"
#include "screens/menu/title/MainScene.h"
#include "screens/stage/customers/BaseCustomerSprite.h"
#include "ui/touch/TouchBlocker.h"
#include "ui/touch/Touchable.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

namespace dev {

using engine::Node;

namespace {

// Enough for a pause menu, a result or a dialog over a scene that leads to a chooser; a real way out is never longer.
constexpr int kMostActions = 40;
constexpr std::string_view kBackKey = "back";

// What a person would take for something to press.
bool isButton(const Node& node) {
    if (const auto* button = dynamic_cast<const engine::Button*>(&node))
        return button->isEnabled();
    if (const auto* item = dynamic_cast<const engine::MenuItem*>(&node))
        return item->isEnabled();
    if (dynamic_cast<const UI::BaseCustomerSprite*>(&node))
        return false; // Customers are dragged, and lead nowhere.
    const auto* touchable = dynamic_cast<const UI::Touchable*>(&node);
    return touchable && touchable->isTouchable();
}

bool isOnScreen(const Node& node) {
    const engine::Rect bounds = node.worldBounds();
    const engine::Size window = engine::Director::shared().winSize();
    const engine::Point centre = bounds.center();
    return bounds.size.width > 0 && bounds.size.height > 0 && centre.x >= 0 && centre.y >= 0 &&
           centre.x <= window.width && centre.y <= window.height;
}

// Words in the names of the buttons that a person who wants to leave looks for first.
constexpr std::array kWayBackWords{"back", "Back", "exit", "Exit", "close", "Close", "cancel", "Cancel", "Cancle"};

bool looksLikeAWayBack(const Node& button) {
    return std::ranges::any_of(kWayBackWords,
                               [&](const char* word) { return button.name().find(word) != std::string_view::npos; });
}

// Those that look like a way back first, then the topmost first.
std::vector<Node*> buttonsOf(const Game& game) {
    std::vector<Node*> found;
    for (Node* node : game.nodes()) {
        if (isButton(*node) && isOnScreen(*node))
            found.push_back(node);
    }
    std::ranges::reverse(found);
    std::stable_partition(found.begin(), found.end(), [](const Node* node) { return looksLikeAWayBack(*node); });
    return found;
}

// The topmost thing that keeps touches from what lies below it, the pop-up mask among them; null when there is none.
const Node* modalOf(const Game& game) {
    const auto blockers = game.findAll<UI::TouchBlocker>();
    const auto taking = std::ranges::find_if(blockers.rbegin(), blockers.rend(),
                                             [](const UI::TouchBlocker* blocker) { return blocker->isTouchEnabled(); });
    return taking == blockers.rend() ? nullptr : *taking;
}

Controller::SceneBase* currentScene() {
    return Controller::SceneManager::sharedSceneManager().currentScene();
}

// A button may end the game, as a person who quits does; that is no way back.
bool isPlaying() {
    return currentScene() && !engine::Director::shared().hasEnded();
}

// A button is known by what it is and where, since a screen that opens again makes new ones.
std::string identityOf(const Node& node) {
    const engine::Point centre = node.worldBounds().center();
    return fmt::format("{} {} {} {:.0f},{:.0f}", className(typeid(node)), node.name(), node.tag(), centre.x, centre.y);
}

std::string nameOf(const Node& button) {
    return button.name().empty() ? className(typeid(button)) : std::string(button.name());
}

std::string stateOf(const Game& game) {
    const Controller::SceneBase& scene = *currentScene();
    const Node* modal = modalOf(game);
    return fmt::format("{} {} {}", className(typeid(scene)), modal ? className(typeid(*modal)) : "",
                       game.find("m_labelButtons") != nullptr);
}

} // namespace

std::string homeOf(const Game& game) {
    Controller::SceneBase* scene = currentScene();
    if (!scene || Controller::SceneManager::sharedSceneManager().isChangingScene() || !scene->isPrepared() ||
        scene->isPopUpMaskShown() || modalOf(game))
        return {};
    if (dynamic_cast<Controller::MainScene*>(scene))
        return "main menu";
    if (dynamic_cast<Controller::RoundChooserScene*>(scene))
        return game.find("m_labelButtons") ? "stage chooser" : "round chooser";
    return {};
}

std::string wayOutOf(const Walk& walk, bool sawMainMenu) {
    if (!walk.home.empty())
        return walk.home;
    return !sawMainMenu && walk.quit ? "quit" : "none";
}

Walk findWayOut(Game& game, int first) {
    Walk walk;
    // How often each action has been tried in each state.
    std::map<std::string, std::map<std::string, int>> tries;
    try {
        for (int action = 0; action < kMostActions && isPlaying(); ++action) {
            if (walk.home = homeOf(game); !walk.home.empty())
                return walk;
            auto& tried = tries[stateOf(game)];
            const std::vector<Node*> buttons = buttonsOf(game);
            std::string chosen(kBackKey);
            Node* button = nullptr;
            if (action == 0) {
                walk.firstChoices = static_cast<int>(buttons.size()) + 1;
                button = first > 0 && first <= static_cast<int>(buttons.size()) ? buttons[first - 1] : nullptr;
                chosen = button ? identityOf(*button) : chosen;
            } else {
                for (Node* candidate : buttons) {
                    if (const std::string identity = identityOf(*candidate); tried[identity] < tried[chosen]) {
                        chosen = identity;
                        button = candidate;
                    }
                }
            }
            ++tried[chosen];
            walk.steps.push_back(button ? nameOf(*button) : std::string(kBackKey));
            if (button)
                game.tap(*button);
            else
                game.back();
            game.settle();
        }
    } catch (const std::runtime_error& error) {
        engine::log::warning("the way out stopped: {}", error.what());
    }
    walk.quit = engine::Director::shared().hasEnded();
    walk.home = isPlaying() ? homeOf(game) : std::string();
    return walk;
}

} // namespace dev
