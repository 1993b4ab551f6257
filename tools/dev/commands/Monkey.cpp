// Random input, in sittings of two minutes that each start from a new save. Every other sitting plays the game from its
// launch, and must find its way back to the main menu afterwards. The rest start at a picture of the gallery, which
// also holds the screens that the menu does not lead to.
#include "dev/commands/Commands.h"
#include "dev/gallery/Gallery.h"
#include "dev/game/Stages.h"
#include "engine/core/Log.h"
#include "engine/input/BackKey.h"
#include "engine/input/Touch.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "player/User.h"
#include "player/UserDataHelper.h"
#include "rules/RegularGame.h"
#include "screens/menu/rounds/RoundChooserScene.h"
#include "screens/menu/title/MainScene.h"
#include "screens/stage/customers/BaseCustomerSprite.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <random>
#include <set>

namespace dev {

using namespace engine;

namespace {

// Two minutes of 7200 frames make 60 frames a second. A sitting that throws is also counted as
// this many.
constexpr long kSittingFrames = 7200;
// Counted from the frame at which the search for the menu begins, not from the start of the
// sitting.
constexpr long kLongestWayBackFrames = 60'000;
constexpr int kLongestPauseFrames = 90;
constexpr int kLongestGoodPlayFrames = 3000;
constexpr int kMostDiamonds = 200;
constexpr int kFingers = 2;
// The fourth text holds placeholders of both printf and fmt; the fifth is the first two bytes of a
// three-byte UTF-8 character, so it breaks off in the middle of one.
constexpr std::array kTexts{
    "a", "泡泡掌柜", " ", "%s{}::coin::", "\xE6\xB3", "\n", "abcdefghijklmnopqrstuvwxyz0123456789"};

class Monkey {
public:
    Monkey(Game& game, ScriptedServer& server, std::uint32_t seed) : m_game(game), m_server(server), m_chance(seed) {}

    // Gives 0 to limit - 1. The limit must not be zero, so a list that may be empty is checked
    // before an index is drawn for it.
    int below(std::size_t limit) { return static_cast<int>(m_chance() % limit); }
    long frames() const { return m_frames; }

    // Stops early when the player has left the game.
    void play(long frames, std::set<std::string>& scenesSeen) {
        // The frames are a total since the Monkey was made, and are compared only between habits,
        // so the last habit may run past them.
        while (m_frames < frames && !Director::shared().hasEnded()) {
            act();
            const auto& scene = m_game.scene();
            scenesSeen.insert(className(typeid(scene)));
        }
    }

    // Also gives true when the game ends during the search; false means that the limit was passed
    // first.
    bool findMainMenu() {
        const long limit = m_frames + kLongestWayBackFrames;
        // Fingers that useFinger() left down would otherwise still be held during the search.
        TouchDispatcher::shared().cancelAll();
        while (!m_game.isAt<Controller::MainScene>() && !Director::shared().hasEnded()) {
            if (m_frames > limit)
                return false;
            below(2) == 0 ? pressBack() : tap();
            // Passes at least one frame, so the limit is reached even if no input has any effect.
            pause();
        }
        return true;
    }

private:
    void act() {
        struct Habit {
            int weight;
            void (Monkey::*act)();
        };
        // The weights must add up to 100, the range of the draw: with less, a high draw would
        // match no habit, and the end of the array would be dereferenced.
        static constexpr Habit kHabits[]{
            {33, &Monkey::tap},        {25, &Monkey::useFinger},   {15, &Monkey::pause}, {10, &Monkey::dragCustomer},
            {4, &Monkey::playWell},    {4, &Monkey::pressBack},    {2, &Monkey::type},   {2, &Monkey::leaveAWhile},
            {2, &Monkey::upsetServer}, {2, &Monkey::cancelFinger}, {1, &Monkey::look},
        };
        int draw = below(100);
        // Takes each weight off the draw in turn until it falls below zero: 60 becomes 27 after
        // tap, 2 after useFinger and -13 at pause, which is chosen. The capture by reference
        // carries the remainder from one habit to the next.
        const auto habit = std::ranges::find_if(kHabits, [&](const Habit& each) { return (draw -= each.weight) < 0; });
        (this->*habit->act)();
        pass(below(3)); // Often none, since two events can come within one frame.
    }

    void tap() {
        const int finger = below(kFingers);
        const Point point = somewhere();
        m_game.down(point, finger);
        pass(below(2));
        m_game.up(point, finger);
    }

    // Sends a single event, so longer gestures arise over several calls with other habits in
    // between, as do moves and releases without a press. The point is kept per finger so that a
    // release comes where that finger last was.
    void useFinger() {
        const int finger = below(kFingers);
        Point& point = m_fingers[finger];
        switch (below(3)) {
        case 0: m_game.down(point = somewhere(), finger); break;
        case 1: m_game.move(point = somewhere(), finger); break;
        default: m_game.up(point, finger); break;
        }
    }

    // So that stages are also won.
    void playWell() {
        const long until = m_frames + below(kLongestGoodPlayFrames);
        // The condition looks the scene up afresh each time, as the stage may give way to another
        // scene meanwhile. It also counts the frames, since this wait does not go through pass();
        // off a running stage it stops at once and counts none.
        serveUntil(m_game, [&] {
            auto* stage = dynamic_cast<Controller::GameScene*>(&m_game.scene());
            return !stage || !stage->getGame().isRunning() || ++m_frames > until;
        });
    }

    void dragCustomer() {
        const UI::BaseCustomerSprite* customer = findCustomer(m_game);
        if (!customer)
            return;
        const int finger = below(kFingers);
        // All that is needed of the customer is read before the first event, as the game may
        // remove the sprite in answer to it.
        const Point grip = customer->getArmature()->worldBounds().center();
        const Rect screen = m_game.scene().worldBounds();
        const float side = customer->getGender() == _game_gender::Man ? 0.1f : 0.9f;
        // Seven times in eight a man is dropped at a tenth of the screen's width and anyone else
        // at nine tenths; otherwise the drop is anywhere.
        const Point release = below(8) == 0 ? somewhere() : Point{screen.size.width * side, screen.size.height * 0.4f};
        m_game.down(grip, finger);
        m_game.move(release, finger);
        pass(below(4));
        m_game.up(release, finger);
    }

    void cancelFinger() { TouchDispatcher::shared().fingerCancelled(below(kFingers)); }
    void pressBack() { BackKeyDispatcher::shared().press(); }
    void type() { m_game.type(kTexts[below(kTexts.size())]); }
    void pause() { pass(1 + below(kLongestPauseFrames)); }
    void look() { Director::shared().draw(); }

    void leaveAWhile() {
        m_game.background();
        pass(below(3));
        m_game.foreground();
    }

    void upsetServer() {
        const auto requests = m_server.requests();
        if (requests.empty())
            return;
        // Drawn from the requests received, so an id that the game asks for often is picked more
        // often.
        const ProtocolId id = requests[below(requests.size())].protocolId;
        switch (below(3)) {
        case 0: m_server.hangUp(); break;
        case 1: m_server.hangUpOn(id); break;
        default: m_server.serveAsUsual(id); break;
        }
    }

    // Mostly on something that listens for touches.
    Point somewhere() {
        std::vector<Node*> targets = m_game.nodes();
        // Three times in four, only nodes that listen, or whose parent does, are kept; otherwise
        // any node may be hit.
        if (below(4) != 0)
            std::erase_if(targets, [](Node* node) { return !isListening(node) && !isListening(node->parent()); });
        const Rect screen = m_game.scene().worldBounds();
        const Rect box = targets.empty() ? screen : targets[below(targets.size())]->worldBounds();
        const auto along = [this](float start, float length, float limit) {
            // A node may reach beyond the screen: from -50 with a length of 200, a draw of 10
            // gives -30, which becomes 0.
            return std::clamp(start + length * static_cast<float>(below(100)) / 100, 0.0f, limit);
        };
        return {along(box.origin.x, box.size.width, screen.size.width),
                along(box.origin.y, box.size.height, screen.size.height)};
    }

    static bool isListening(const Node* node) {
        // The cast of a null pointer gives null, so the missing parent of a root node counts as
        // not listening.
        const auto* delegate = dynamic_cast<const TouchDelegate*>(node);
        return delegate && TouchDispatcher::shared().contains(*delegate);
    }

    void pass(int frames) {
        waitWithServer(m_game, static_cast<float>(frames) * Game::kFrameSeconds);
        m_frames += frames;
    }

    Game& m_game;
    ScriptedServer& m_server;
    // The standard fixes this generator's numbers for a seed, and below() takes a remainder rather
    // than a library distribution, whose results may differ between libraries.
    std::mt19937 m_chance;
    std::array<Point, kFingers> m_fingers;
    long m_frames = 0;
};

Exhibits allExhibits() {
    Exhibits all;
    for (const auto list : kGallery)
        std::ranges::move(list(), std::back_inserter(all));
    return all;
}

// With the save and the scene stack of a player who has come that far.
void skipToAStage(Game& game, Monkey& monkey) {
    const Data::StageInfo stage{monkey.below(Data::StageInfo::kRoundCount),
                                monkey.below(Data::StageInfo::kSectionCount)};
    if (!game.waitForScene<Controller::MainScene>())
        throw std::runtime_error("the main menu did not come");
    // The save is changed before the chooser is created, so that whatever the chooser reads from
    // it already fits the drawn stage.
    Utils::UserDataHelper::getInstance().setMaxStageUnlocked(stage.getStageIndex(), stage.getSection());
    Data::User::getInstance().setDiamond(monkey.below(kMostDiamonds));
    auto* chooser = Controller::RoundChooserScene::create();
    const engine::Ref<Controller::RoundChooserScene> held = chooser; // A scene that fails may go with its frame.
    game.open(chooser);
    // A player cannot get to a stage from a chooser that the game refused, so neither does the shortcut.
    if (!held->isPrepared() || !game.isAt<Controller::RoundChooserScene>()) {
        const auto& scene = game.scene();
        fmt::print(stderr, "the round chooser did not open, so the sitting goes on from {}\n",
                   className(typeid(scene)));
        return;
    }
    openStage(game, stage);
}

// Gives the number of frames played.
long sit(const Options& options, std::set<std::string>& scenesSeen) {
    // Comes first, as it sets the data folder that the server's path is built from, and is
    // destroyed last, after the game that uses that folder.
    const Setup setup(options);
    Game game(options.size);
    ScriptedServer server(files::dataFolder() / "server");
    Monkey monkey(game, server, options.seed);

    if (options.seed % 2 == 0) {
        const Exhibits exhibits = allExhibits();
        // Halving the even seeds walks the gallery without gaps: with 50 exhibits, seeds 0, 2 and
        // 4 give the first three, and 100 the first again.
        const Exhibit& exhibit = exhibits[options.seed / 2 % exhibits.size()];
        fmt::print(stderr, "--seed {}: from {}\n", options.seed, exhibit.name);
        game.launchEmpty();
        exhibit.bringUp(game, server);
        monkey.play(kSittingFrames, scenesSeen);
    } else {
        fmt::print(stderr, "--seed {}: from the launch\n", options.seed);
        game.launch();
        if (monkey.below(4) != 0)
            skipToAStage(game, monkey);
        monkey.play(kSittingFrames, scenesSeen);
        // The frames of this search count towards the sitting's total too.
        if (!monkey.findMainMenu()) {
            const auto& scene = game.scene();
            log::error("no way leads from {} to the main menu", className(typeid(scene)));
        }
    }
    return monkey.frames();
}

} // namespace

int monkey(Options options, long frames) {
    std::atomic<int> errors = 0;
    log::setThreshold(log::Level::Error);
    log::setSink([&errors](log::Level level, std::string_view) { errors += level == log::Level::Error; });

    std::set<std::string> scenesSeen;
    long played = 0;
    for (; played < frames; ++options.seed) {
        try {
            played += sit(options, scenesSeen);
        } catch (const std::exception& error) {
            log::error("{}", error.what());
            // Without this, sittings that keep throwing would add nothing and the loop would never
            // end.
            played += kSittingFrames;
        }
    }
    // The sink refers to the local error count, so it must be gone before this function returns.
    log::setSink({});
    fmt::print("{} frames, {} errors, in {}\n", played, errors.load(), fmt::join(scenesSeen, " "));
    return errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace dev
