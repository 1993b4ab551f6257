#include "ui/animation/CustomAnimation.h"

#include "engine/actions/Actions.h"
#include "engine/io/Plist.h"
#include "engine/scene/Sprite.h"
#include "korvlib/config/ConfigManager.h"
#include "ui/animation/DigitalActions.h"

#include <cmath>

namespace UI {

using namespace engine;
using Korvlib::ConfigManager;
using Korvlib::Json;

namespace {

// Shorter delays, and smaller turns, count as none.
constexpr float kLeastDelay = 0.1f;
constexpr float kLeastAngle = 0.1f;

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

// A picture may be a frame of a loaded sheet, or a file.
void cachePicture(const std::string& name) {
    SpriteFrameCache& cache = SpriteFrameCache::shared();
    if (name.empty() || cache.find(name))
        return;
    // A track whose picture is missing is left out: the animations are decoration, and the screen is whole without one.
    if (SpriteFrame* whole = SpriteFrame::fromFileIfPresent(name))
        cache.add(name, whole);
}

FrameData parseFrameData(const Json& json, FrameData frame) {
    if (json.has("position"))
        frame.position = pointFromString(json["position"].asString());
    if (json.has("visiable"))
        frame.visible = json["visiable"].asBool();
    frame.transparency = json["transparency"].asInt(frame.transparency);
    frame.scale = {json["scaleX"].asFloat(frame.scale.x), json["scaleY"].asFloat(frame.scale.y)};
    frame.angle = json["angle"].asFloat(frame.angle);
    frame.delay = json["delay"].asFloat(frame.delay);
    frame.frameSrc = json["frameSrc"].asString(frame.frameSrc);
    cachePicture(json["frameSrc"].asString());
    return frame;
}

Sprite* createWithFirstFrame(const FrameData& frame) {
    Sprite* sprite = Sprite::fromFrame(SpriteFrameCache::shared().find(frame.frameSrc));
    if (sprite) {
        sprite->setPosition(frame.position);
        sprite->setOpacity(static_cast<std::uint8_t>(frame.transparency));
        sprite->setScaleX(frame.scale.x);
        sprite->setScaleY(frame.scale.y);
        sprite->setVisible(frame.visible);
    }
    return sprite;
}

void parseAnims(std::string_view path, Node& parent);

Sprite* parseFrames(const Json& track) {
    const Json frames = track["frames"];
    const FrameData first = parseFrameData(frames.at(0), {});
    Sprite* sprite = createWithFirstFrame(first);
    if (!sprite)
        return nullptr;
    if (track.has("anchor"))
        sprite->setAnchor(pointFromString(track["anchor"].asString()));
    if (track.has("child"))
        parseAnims(track["child"].asString(), *sprite);

    std::vector<Action*> transitions;
    FrameData previous = first;
    for (std::size_t index = 1; index < frames.size(); ++index) {
        const FrameData frame = parseFrameData(frames.at(index), previous);
        transitions.push_back(frame.getAction(previous));
        previous = frame;
    }
    const bool loops = track["loop"].asBool();
    if (loops)
        transitions.push_back(first.getAction(previous));

    std::erase(transitions, nullptr);
    if (!transitions.empty())
        sprite->runAction(loops ? act::repeatForever(act::sequence(transitions)) : act::sequence(transitions));
    return sprite;
}

void parseAnims(std::string_view path, Node& parent) {
    for (const Json& track : ConfigManager::sharedConfigManager().readConfIfPresent(path)["anim"].elements())
        parent.addChild(parseFrames(track));
}

} // namespace

CustomAnimationLayer* CustomAnimation::parseAnim(std::string_view path) {
    auto* layer = make<CustomAnimationLayer>();
    parseAnims(path, *layer);

    ConfigManager& files = ConfigManager::sharedConfigManager();
    const Json document = files.readConfIfPresent(path);
    const float duration = document.has("anim") ? document["duration"].asFloat() : 0;
    layer->runAction(act::sequence({act::wait(duration), act::call([layer] { layer->finishedEvent.fire(false); })}));
    files.removeCache(path);
    return layer;
}

} // namespace UI
