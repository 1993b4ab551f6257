#include "dev/gallery/Gallery.h"

#include "dev/commands/Commands.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "ui/scenes/SceneManager.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>

namespace dev {

namespace log = engine::log;

namespace {

using engine::Image;

// Longer than a scene takes to slide in or out.
constexpr int kSlideFrames = 40;

// A sheet of frames is this many frames wide.
constexpr int kSheetColumns = 4;

// Each frame of a sheet is this many times smaller than the screen, on either side.
constexpr int kFrameShrink = 4;

void save(const Image& picture, const std::filesystem::path& path) {
    if (!picture.save(path))
        throw std::runtime_error("the picture cannot be written");
}

// Each pixel the mean of a square of them.
Image shrink(const Image& picture, int factor) {
    Image small(picture.width() / factor, picture.height() / factor);
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            std::array<int, 4> sums{};
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) {
                    const engine::Color pixel = picture.at(x * factor + dx, y * factor + dy);
                    sums[0] += pixel.r;
                    sums[1] += pixel.g;
                    sums[2] += pixel.b;
                    sums[3] += pixel.a;
                }
            }
            const auto mean = [area = factor * factor](int sum) { return static_cast<std::uint8_t>(sum / area); };
            small.at(x, y) = {mean(sums[0]), mean(sums[1]), mean(sums[2]), mean(sums[3])};
        }
    }
    return small;
}

// The frames from left to right and then down, with a dark line between them.
Image sheet(const std::vector<Image>& frames) {
    constexpr int kGap = 2;
    const Image& first = frames.front();
    const int rows = (static_cast<int>(frames.size()) + kSheetColumns - 1) / kSheetColumns;
    Image sheet(kSheetColumns * (first.width() + kGap) - kGap, rows * (first.height() + kGap) - kGap,
                engine::Color::hex(0x202020));
    for (std::size_t index = 0; index < frames.size(); ++index) {
        const int column = static_cast<int>(index) % kSheetColumns;
        const int row = static_cast<int>(index) / kSheetColumns;
        sheet.paste(column * (first.width() + kGap), row * (first.height() + kGap), frames[index]);
    }
    return sheet;
}

// Keeps every so many frames of a scene that slides in, or of one that slides out.
class SlideRecorder {
public:
    SlideRecorder(Game& game, int every) : m_game(game), m_every(every) {
        game.afterFrame = [this](double) { onFrame(); };
    }
    SlideRecorder(const SlideRecorder&) = delete;
    ~SlideRecorder() { m_game.afterFrame = {}; }

    // From each change of scene on, the frames of the next while, the first that shows the new scene among them.
    void recordEntering() { start(Mode::Entering); }

    // From now on until the scene changes, and the first frame after that.
    void recordLeaving() { start(Mode::Leaving); }

    int changes() const { return m_changes; }
    const std::vector<Image>& frames() const { return m_frames; }

private:
    enum class Mode { Entering, Leaving };

    void start(Mode mode) {
        m_mode = mode;
        m_frames.clear();
        m_age = 0;
        m_done = false;
    }

    void onFrame() {
        engine::Scene* running = engine::Director::shared().runningScene();
        const bool changed = std::exchange(m_scene, running) != running;
        m_changes += changed;
        if (changed && m_mode == Mode::Entering)
            start(Mode::Entering);
        if (m_mode == Mode::Entering)
            m_done = m_age > kSlideFrames;
        if (!m_done && (m_age % m_every == 0 || changed))
            m_frames.push_back(shrink(m_game.screenshot(), kFrameShrink));
        if (changed && m_mode == Mode::Leaving)
            m_done = true;
        ++m_age;
    }

    Game& m_game;
    int m_every;
    Mode m_mode = Mode::Entering;
    engine::Scene* m_scene = nullptr;
    std::vector<Image> m_frames;
    int m_age = 0;
    int m_changes = 0;
    bool m_done = false;
};

void takePicture(const Exhibit& exhibit, const Options& options, const std::filesystem::path& folder, int slideEvery) {
    const Setup setup(options);
    Game game(options.size);
    ScriptedServer server(engine::files::dataFolder() / "server");
    game.launchEmpty();
    if (slideEvery <= 0) {
        exhibit.bringUp(game, server);
        game.frames();
        return save(game.screenshot(), folder / (exhibit.name + ".png"));
    }

    // Only a screen that is a scene of its own slides; a pop-up or a widget on the empty scene gets no sheets.
    SlideRecorder recorder(game, slideEvery);
    game.frames();
    const int launched = recorder.changes();
    recorder.recordEntering();
    exhibit.bringUp(game, server);
    if (recorder.changes() > launched)
        save(sheet(recorder.frames()), folder / (exhibit.name + "-enter.png"));
    game.frames();
    save(game.screenshot(), folder / (exhibit.name + ".png"));

    const int shown = recorder.changes();
    recorder.recordLeaving();
    Controller::SceneManager::sharedSceneManager().popScene();
    game.settle();
    if (recorder.changes() > shown)
        save(sheet(recorder.frames()), folder / (exhibit.name + "-exit.png"));
}

} // namespace

int gallery(const Options& options, const std::filesystem::path& folder, const std::vector<std::string>& filters,
            int slideEvery) {
    std::atomic<int> errors = 0;
    log::setSink([&errors](log::Level level, std::string_view) { errors += level == log::Level::Error; });
    std::filesystem::create_directories(folder);

    for (const auto list : kGallery) {
        for (const Exhibit& exhibit : list()) {
            const auto matches = [&](const std::string& part) { return exhibit.name.find(part) != std::string::npos; };
            if (!filters.empty() && std::ranges::none_of(filters, matches))
                continue;
            fmt::print(stderr, "{}\n", exhibit.name);
            try {
                takePicture(exhibit, options, folder, slideEvery);
            } catch (const std::exception& error) {
                log::error("{}: {}", exhibit.name, error.what());
            }
        }
    }
    log::setSink({});
    return errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace dev
