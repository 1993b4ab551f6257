#include "ui/animation/CustomAnimation.h"

#include "engine/actions/Actions.h"
#include "engine/core/FollowedFile.h"
#include "engine/core/Log.h"
#include "engine/core/MissingAsset.h"
#include "engine/io/Plist.h"
#include "engine/scene/Sprite.h"
#include "korvlib/config/ConfEntries.h"
#include "korvlib/config/ConfigManager.h"
#include "ui/animation/DigitalActions.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

namespace UI {

using namespace engine;
using Korvlib::ConfigManager;
using Korvlib::Json;

namespace {

// Shorter delays, and smaller turns, count as none.
constexpr float kLeastDelay = 0.1f;
constexpr float kLeastAngle = 0.1f;

// What a track's numbers may be: far beyond any screen, scale or turn that an animation shows, and an hour's wait,
// longer than any screen stays; within them, what the actions compute stays a number.
constexpr double kFarthest = 100'000;
constexpr double kLargestScale = 10'000;
constexpr double kLargestAngle = 100'000;
constexpr double kLongestSeconds = 3'600;

struct FrameData {
    Point position;
    int transparency = kOpaque;
    Point scale{1, 1};
    std::string frameSrc;
    bool visible = true;
    float delay = 0; // Of the transition into this frame.
    float angle = 0;

    Action* getAction(const FrameData& previous) const;
};

// No factor leads away from a scale of 0, so such an axis is scaled to its goal instead.
Action* scaleAction(float seconds, Point from, Point to) {
    if (from.x == 0 || from.y == 0)
        return act::scaleTo(seconds, to.x, to.y);
    return act::scaleBy(seconds, to.x / from.x, to.y / from.y);
}

Action* FrameData::getAction(const FrameData& previous) const {
    const auto atTheEnd = [this](Action* instant) {
        return delay >= kLeastDelay ? act::sequence({act::wait(delay), instant}) : instant;
    };

    std::vector<Action*> changes;
    if (position != previous.position)
        changes.push_back(act::moveBy(delay, position - previous.position));
    if (transparency != previous.transparency)
        changes.push_back(act::fadeTo(delay, static_cast<std::uint8_t>(transparency)));
    if (scale != previous.scale)
        changes.push_back(scaleAction(delay, previous.scale, scale));
    if (frameSrc != previous.frameSrc)
        changes.push_back(atTheEnd(make<ChangeFrameAction>(frameSrc)));
    if (visible != previous.visible)
        changes.push_back(atTheEnd(visible ? act::show() : act::hide()));
    if (std::abs(angle - previous.angle) >= kLeastAngle)
        changes.push_back(act::rotateBy(delay, angle - previous.angle));

    if (!changes.empty())
        return act::spawn(changes);
    return delay > kLeastDelay ? act::wait(delay) : nullptr;
}

// A picture may be a frame of an installed sheet, or a file. Throws MissingAsset when it is neither.
void cachePicture(const std::string& name) {
    SpriteFrameCache& cache = SpriteFrameCache::shared();
    if (name.empty() || cache.find(name))
        return;
    cache.add(name, &SpriteFrame::fromFile(name));
}

Point pointAt(const Json& json, std::string_view key, std::string_view where) {
    return Korvlib::checkedPoint(json[key], kFarthest, fmt::format("{}.{}", where, key));
}

// A frame says only what changes from the one before it.
void readNumber(const Json& json, std::string_view key, double low, double high, std::string_view where, float& value) {
    if (json.has(key))
        value = Korvlib::checkedFloat(json[key], low, high, fmt::format("{}.{}", where, key));
}

FrameData parseFrameData(const Json& json, FrameData frame, std::string_view where) {
    if (json.has("position"))
        frame.position = pointAt(json, "position", where);
    frame.visible = Korvlib::checkedBool(json["visiable"], frame.visible, fmt::format("{}.visiable", where));
    if (json.has("transparency"))
        frame.transparency =
            Korvlib::checkedInt(json["transparency"], 0, kOpaque, fmt::format("{}.transparency", where));
    readNumber(json, "scaleX", -kLargestScale, kLargestScale, where, frame.scale.x);
    readNumber(json, "scaleY", -kLargestScale, kLargestScale, where, frame.scale.y);
    readNumber(json, "angle", -kLargestAngle, kLargestAngle, where, frame.angle);
    readNumber(json, "delay", 0, kLongestSeconds, where, frame.delay);
    frame.frameSrc = json["frameSrc"].asString(frame.frameSrc);
    cachePicture(json["frameSrc"].asString());
    return frame;
}

Sprite* createWithFirstFrame(const FrameData& frame) {
    Sprite* sprite = Sprite::fromFrameIfPresent(SpriteFrameCache::shared().find(frame.frameSrc));
    if (sprite) {
        sprite->setPosition(frame.position);
        sprite->setOpacity(static_cast<std::uint8_t>(frame.transparency));
        sprite->setScaleX(frame.scale.x);
        sprite->setScaleY(frame.scale.y);
        sprite->setVisible(frame.visible);
    }
    return sprite;
}

void parseChild(std::string_view path, std::string_view holder, std::string_view place, Node& parent);

// Throws BadEntry, before anything is made, for a value that the track cannot use.
Sprite* parseFrames(const Json& track, std::string_view path, std::string_view where) {
    // A track of no frames shows nothing: a list emptied or made a number is refused, not read as one of none.
    const std::string framesWhere = fmt::format("{}.frames", where);
    const std::vector<Json> frames = Korvlib::requiredList(track["frames"], framesWhere);
    std::vector<FrameData> read{parseFrameData(frames.front(), {}, Korvlib::elementOf(framesWhere, 0))};
    for (std::size_t index = 1; index < frames.size(); ++index)
        read.push_back(parseFrameData(frames[index], read.back(), Korvlib::elementOf(framesWhere, index)));
    const std::optional<Point> anchor =
        track.has("anchor") ? std::optional(pointAt(track, "anchor", where)) : std::nullopt;

    const FrameData& first = read.front();
    Sprite* sprite = createWithFirstFrame(first);
    if (!sprite)
        return nullptr;
    if (anchor)
        sprite->setAnchor(*anchor);
    if (track.has("child"))
        parseChild(track["child"].asString(), path, fmt::format("{}.child", where), *sprite);

    std::vector<Action*> transitions;
    FrameData previous = first;
    for (std::size_t index = 1; index < read.size(); ++index) {
        const FrameData& frame = read[index];
        transitions.push_back(frame.getAction(previous));
        previous = frame;
    }
    const bool loops = Korvlib::checkedBool(track["loop"], false, fmt::format("{}.loop", where));
    if (loops)
        transitions.push_back(first.getAction(previous));

    std::erase(transitions, nullptr);
    if (!transitions.empty())
        sprite->runAction(loops ? act::repeatForever(act::sequence(transitions)) : act::sequence(transitions));
    return sprite;
}

// A track that the game cannot use is left out and named, and so is one whose picture is missing, with the place that
// names it: the animations are decoration, and a screen is whole without one of their tracks.
void parseAnims(const Json& document, std::string_view path, Node& parent, engine::LeftOutParts& leftOut) {
    std::vector<Json> tracks;
    try {
        tracks = Korvlib::requiredList(document["anim"], "anim");
    } catch (const Korvlib::BadEntry& bad) {
        if (document) // One that cannot be read has been named.
            leftOut.add(bad);
    }
    std::size_t index = 0;
    for (const Json& track : tracks) {
        const std::string where = Korvlib::elementOf("anim", index++);
        try {
            parent.addChild(parseFrames(track, path, where));
        } catch (const Korvlib::BadEntry& bad) {
            leftOut.add(bad);
        } catch (const MissingAsset& missing) {
            if (isFirstTelling(missing.file()))
                log::error("{}; the track is left out", missing.namedIn(fmt::format("{}, {}", path, where)).what());
        }
    }
}

// What moves on a track's sprite, from a file of its own: without it, or with it damaged, the sprite still shows, and
// the file is named with the track that names it. So it does when the file is one that the chain of children is still
// reading, which would be followed for ever: the refusal names the track that closes the loop.
void parseChild(std::string_view path, std::string_view holder, std::string_view place, Node& parent) {
    std::optional<FollowedFile> followed;
    try {
        followed.emplace(path, holder, place);
    } catch (const MissingAsset& loop) {
        log::error("{}; the sprite moves without it", loop.what());
        return;
    }
    Json document;
    try {
        document = ConfigManager::sharedConfigManager().readConf(path);
    } catch (const MissingAsset& missing) {
        if (isFirstTelling(missing.file()))
            log::error("{}; the sprite moves without it", missing.namedIn(fmt::format("{}, {}", holder, place)).what());
        return;
    }
    engine::LeftOutParts leftOut(path, "the track"); // One line for the file, however many tracks it leaves out.
    parseAnims(document, path, parent, leftOut);
}

} // namespace

CustomAnimationLayer* CustomAnimation::parseAnim(std::string_view path) {
    auto* layer = make<CustomAnimationLayer>();
    ConfigManager& files = ConfigManager::sharedConfigManager();
    const Json document = files.readConfIfPresent(path);
    // One line for the file, however much of it is left out; a duration that cannot be used ends the animation at once.
    engine::LeftOutParts leftOut(path, "the track");
    {
        const FollowedFile followed(path);
        parseAnims(document, path, *layer, leftOut);
    }

    float duration = 0;
    if (document.has("anim")) {
        try {
            duration = Korvlib::checkedFloat(document["duration"], 0, kLongestSeconds, "duration");
        } catch (const Korvlib::BadEntry& bad) {
            leftOut.add(bad);
        }
    }
    layer->runAction(act::sequence({act::wait(duration), act::call([layer] { layer->finishedEvent.fire(false); })}));
    files.removeCache(path);
    return layer;
}

} // namespace UI
