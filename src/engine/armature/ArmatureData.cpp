#include "engine/armature/ArmatureData.h"

#include "engine/actions/Easing.h"
#include "engine/core/Log.h"
#include "engine/core/MissingAsset.h"
#include "engine/io/Files.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace engine {

namespace {

template <class T>
using Named = std::pair<std::string_view, T>;

constexpr Named<Channel> kChannels[] = {
    {"x", Channel::X},
    {"y", Channel::Y},
    {"rotation", Channel::Rotation},
    {"scaleX", Channel::ScaleX},
    {"scaleY", Channel::ScaleY},
    {"opacity", Channel::Opacity},
    {"red", Channel::Red},
    {"green", Channel::Green},
    {"blue", Channel::Blue},
    {"display", Channel::Display},
};

constexpr Named<float (*)(float)> kEases[] = {
    {"smooth", easing::sineInOut},
    {"linear", [](float t) { return t; }},
    {"in", [](float t) { return t * t; }},
    {"out", [](float t) { return t * (2 - t); }},
    {"back", easing::backOut},
    {"bounce", easing::bounceOut},
    {"elastic", [](float t) { return easing::elasticOut(t); }},
    {"step", [](float) { return 0.0f; }},
};

void check(bool condition, const char* complaint) {
    if (!condition)
        throw std::runtime_error(complaint);
}

template <class T, std::size_t N>
T lookUp(const Named<T> (&table)[N], std::string_view name) {
    const auto* found = std::ranges::find(table, name, &Named<T>::first);
    check(found != std::end(table), "an unknown channel or ease");
    return found->second;
}

template <class T>
std::vector<T> listOf(pugi::xml_attribute attribute) {
    std::istringstream text(attribute.value());
    return {std::istream_iterator<T>(text), {}};
}

Point pointOf(pugi::xml_node node) {
    return {node.attribute("x").as_float(), node.attribute("y").as_float()};
}

std::size_t boneIndex(pugi::xml_attribute attribute, const ArmatureData& armature) {
    const int index = attribute.as_int(-1);
    check(index >= 0 && index < std::ssize(armature.bones), "an unknown bone");
    return static_cast<std::size_t>(index);
}

BoneData readBone(pugi::xml_node node, const ArmatureData& armature) {
    BoneData bone;
    bone.name = node.attribute("name").value();
    if (node.attribute("parent").as_int(-1) >= 0)
        bone.parent = boneIndex(node.attribute("parent"), armature);
    bone.position = pointOf(node);
    bone.zOrder = node.attribute("z").as_int();
    bone.display = node.attribute("display").as_int(kNoDisplay);
    bone.blend = node.attribute("additive").as_bool() ? kBlendAdd : kBlendNormal;
    for (pugi::xml_node display : node.children("display")) {
        SpriteFrame* frame = SpriteFrameCache::shared().find(display.attribute("frame").value());
        check(frame != nullptr, "a frame that its sheet lacks");
        bone.displays.push_back({frame, pointOf(display)});
    }
    return bone;
}

Track readTrack(pugi::xml_node node, const ArmatureData& armature) {
    const auto times = listOf<float>(node.attribute("times"));
    const auto values = listOf<float>(node.attribute("values"));
    const auto eases = listOf<std::string>(node.attribute("eases"));
    check(!times.empty() && values.size() == times.size() && eases.size() == times.size() &&
              std::ranges::is_sorted(times),
          "a track with faulty keys");

    Track track{boneIndex(node.attribute("bone"), armature), lookUp(kChannels, node.attribute("channel").value()),
                node.attribute("delay").as_float()};
    for (std::size_t i = 0; i < times.size(); ++i)
        track.keys.push_back({times[i], values[i], lookUp(kEases, eases[i])});
    return track;
}

MovementData readMovement(pugi::xml_node node, const ArmatureData& armature) {
    MovementData movement{node.attribute("name").value(), node.attribute("duration").as_float(),
                          node.attribute("loop").as_bool()};
    check(movement.duration > 0, "a movement that takes no time");
    for (pugi::xml_node track : node.children("track"))
        movement.tracks.push_back(readTrack(track, armature));
    for (pugi::xml_node event : node.children("event"))
        movement.events.push_back({event.attribute("time").as_float(), event.attribute("name").value(),
                                   boneIndex(event.attribute("bone"), armature)});
    return movement;
}

Ref<ArmatureData> readArmature(pugi::xml_node node) {
    auto armature = makeRef<ArmatureData>();
    armature->name = node.attribute("name").value();
    const auto box = listOf<float>(node.attribute("box"));
    check(box.size() == 4, "an armature without a box");
    armature->box = {{box[0], box[1]}, {box[2], box[3]}};
    for (pugi::xml_node bone : node.children("bone"))
        armature->bones.push_back(readBone(bone, *armature));
    for (pugi::xml_node movement : node.children("movement"))
        armature->movements.push_back(readMovement(movement, *armature));
    return armature;
}

} // namespace

float Track::valueAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    return std::lerp(last.value, next->value, next->ease((time - last.time) / (next->time - last.time)));
}

std::vector<Ref<ArmatureData>> ArmatureData::load(std::string_view xmlPath) {
    const std::string text = files::readRequired(xmlPath);
    try {
        pugi::xml_document document;
        check(document.load_buffer(text.data(), text.size()) && document.child("armatures"), "malformed XML");
        std::vector<Ref<ArmatureData>> armatures;
        for (pugi::xml_node armature : document.child("armatures").children("armature"))
            armatures.push_back(readArmature(armature));
        return armatures;
    } catch (const std::runtime_error& fault) {
        throw MissingAsset(xmlPath, fmt::format("it has {}", fault.what()));
    }
}

} // namespace engine
