/*
 * Picks the layout scale and the picture files that suit the frame from one table of screen sizes.
 * init() gives the director the design size before it reads the view scale back and derives the
 * scale factor and offset from it. fillFixedName() looks among the sizes of the frame's own shape
 * first and turns to the other shapes only when that finds no file.
 */
#include "korvlib/screen/ResourcesManager.h"

#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "korvlib/text/Path.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace Korvlib {

namespace {

struct ResourceSetting {
    float ratio() const { return size.width / size.height; }

    engine::Size size;
    float scale = 1;
};

constexpr float kTabletScale = 0.9090908765792847f;

// The order of rows is free, as each search sorts its own copy. A width also names the picture
// variant, so two rows with one width would share their files.
constexpr std::array<ResourceSetting, 9> kSettings{{
    {{320, 240}},
    {{480, 320}},
    {{800, 480}},
    {{960, 640}},
    {{1136, 640}},
    {{1024, 768}, kTabletScale},
    {{1280, 800}},
    {{1920, 1080}},
    {{2048, 1536}, kTabletScale},
}};

bool sameShape(float ratio, float otherRatio) {
    // Tight enough to keep 1136x640 (1.775) apart from 1920x1080 (1.778), while 480x320 and
    // 960x640 are both 1.5.
    constexpr double kTolerance = 0.001;
    return std::abs(ratio - otherRatio) < kTolerance;
}

bool by_width(const ResourceSetting& a, const ResourceSetting& b) {
    return a.size.width < b.size.width;
}

bool by_ratio(const ResourceSetting& a, const ResourceSetting& b) {
    // Squarest first, and within one shape the widest first: 2048, 1024, 320, then 960, 480 and so
    // on.
    return sameShape(a.ratio(), b.ratio()) ? by_width(b, a) : a.ratio() < b.ratio();
}

auto sortedSettings(auto before) {
    auto settings = kSettings;
    std::ranges::sort(settings, before);
    return settings;
}

// Of the narrowest set that is as wide as the frame, or else of the widest.
float layoutScaleFor(float frameWidth) {
    const auto settings = sortedSettings(by_width);
    const auto wideEnough = [&](const ResourceSetting& setting) { return frameWidth <= setting.size.width; };
    // The search stops one short of the end, so a miss yields the last, widest row instead of an
    // invalid iterator. A frame 1000 wide gets the row for 1024; one 3000 wide gets the row for
    // 2048.
    return std::find_if(settings.begin(), settings.end() - 1, wideEnough)->scale;
}

std::optional<std::string> variantFor(const ResourceSetting& setting, const Path::Pieces& name) {
    std::string variant =
        fmt::format("{}{}_{}{}", name.folder, name.base, static_cast<int>(setting.size.width), name.extension);
    return engine::files::exists(variant) ? std::optional(variant) : std::nullopt;
}

// The narrowest that is as wide as the frame, or else the widest.
std::optional<std::string> variantOfSameShape(const Path::Pieces& name, engine::Size frame) {
    std::optional<std::string> best;
    for (const ResourceSetting& setting : sortedSettings(by_width)) {
        if (!sameShape(setting.ratio(), frame.width / frame.height))
            continue;
        if (const auto variant = variantFor(setting, name)) {
            // Kept even when too narrow, in case nothing wider exists. For a 720x480 frame the 480
            // file is noted first, then the 960 file replaces it and ends the search.
            best = variant;
            if (frame.width <= setting.size.width)
                break;
        }
    }
    return best;
}

// From the squarest on, until one is found after which the sets are wider in shape than the frame.
std::optional<std::string> variantOfOtherShape(const Path::Pieces& name, engine::Size frame) {
    const auto settings = sortedSettings(by_ratio);
    std::optional<std::string> best;
    for (std::size_t next = 1; next < settings.size(); ++next) {
        if (const auto variant = variantFor(settings[next - 1], name)) {
            best = variant;
            // Tested only after a file was found, so sizes without one never end the search. With
            // files for 1024 and 960, a 1180x820 frame (1.44) first takes 1024, passes 320, then
            // takes 960 and stops, because the next ratio is 1.5.
            if (frame.width / frame.height < settings[next].ratio())
                break;
        }
    }
    return best;
}

} // namespace

ResourcesManager& ResourcesManager::sharedResourceManager() {
    return engine::singleton<ResourcesManager>();
}

void ResourcesManager::init(float designWidth, float designHeight) {
    engine::Director& director = engine::Director::shared();
    director.setDesignResolution({designWidth, designHeight});

    const engine::Size frame = director.frameSize();
    const float viewScale = director.viewScale();
    // Dividing by the view scale turns frame pixels into points. A 1136x640 frame with a 960x640
    // design and a view scale of 1 gives a factor of about 1.18 by 1 and an offset of 88.
    m_scaleFactor = {frame.width / designWidth / viewScale, frame.height / designHeight / viewScale};
    m_offsetX = static_cast<int>((frame.width / viewScale - designWidth) / 2);
    director.setLayoutScale(layoutScaleFor(frame.width));
}

std::string ResourcesManager::fillFixedName(std::string_view name, std::string_view fallback) const {
    const Path::Pieces pieces = Path::splitFileName(name);
    const engine::Size frame = engine::Director::shared().frameSize();
    if (const auto variant = variantOfSameShape(pieces, frame))
        return *variant;
    // The fallback is returned as given, without a check that it exists.
    return variantOfOtherShape(pieces, frame).value_or(std::string(fallback));
}

engine::Sprite* ResourcesManager::createFixedSprite(std::string_view name, std::string_view fallback) const {
    engine::Sprite* sprite = engine::Sprite::fromFile(fillFixedName(name, fallback));
    // Height alone sets the scale, so the width may exceed or fall short of the window. A picture
    // 1280 high in a window 640 high is halved.
    sprite->setScale(engine::Director::shared().winSize().height / sprite->contentSize().height);
    return sprite;
}

} // namespace Korvlib
