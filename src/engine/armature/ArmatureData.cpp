/*
 * Turns a baked XML file of armatures into shared data, and works out a track's value at a given
 * time. Reading runs top down: load() parses the text, and each armature reads its bones first and
 * its movements second, because tracks and events name bones by index. Each value is checked as it
 * is read, and the first fault throws, so one bad entry refuses the whole file. Bones take their
 * frames from the shared sprite frame cache, which must already hold the sheet. Once loaded, the
 * keys are read through valueAt(), which relies on the order and the count that the reading
 * enforced.
 */
#include "engine/armature/ArmatureData.h"

#include "engine/actions/Easing.h"
#include "engine/core/CheckedValues.h"
#include "engine/core/Log.h"
#include "engine/core/MissingAsset.h"
#include "engine/io/Files.h"
#include "engine/io/TextValues.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace engine {

namespace {

// A row of a lookup table. The name is only a view, which suffices because the tables below are
// built from string literals.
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

// Each maps the elapsed share of a stretch, 0 to 1, to the share of the change: halfway, "in"
// gives 0.25 and "out" 0.75. "step" stays at 0, so the earlier key's value holds until the next
// key's time is reached.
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

// No length, angle, factor or time in a rig comes near this; what is computed from one that does would overflow.
constexpr float kLargest = 100'000;

// The complaint is formatted by the caller before the condition is looked at, so whatever it is
// built from has to be readable when the check passes too.
void check(bool condition, std::string_view complaint) {
    if (!condition)
        throw BadEntry(std::string(complaint));
}

// NaN fails both comparisons and so is refused along with the infinities.
bool isUsable(double value) {
    return value >= -kLargest && value <= kLargest;
}

// "the bone body of block, y", for the refusal of an attribute.
std::string placeOf(std::string_view where, const char* name) {
    return fmt::format("{}, {}", where, name);
}

// An attribute that is not written has `absent`; one that is written must be a number in full: not a word, nor NaN nor
// infinity, and within what the rig computes with.
float numberOf(pugi::xml_node node, const char* name, std::string_view where, float absent = 0) {
    const pugi::xml_attribute attribute = node.attribute(name);
    // Only a missing attribute gets the default; one that is written but empty goes on to the
    // check.
    if (!attribute)
        return absent;
    return static_cast<float>(checked::numberWithin(attribute.value(), -kLargest, kLargest, placeOf(where, name)));
}

// As numberOf, for a count, an index or an order: a fraction is a fault too.
int wholeOf(pugi::xml_node node, const char* name, std::string_view where, int absent) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute)
        return absent;
    return checked::wholeWithin(attribute.value(), -kLargest, kLargest, placeOf(where, name));
}

// A flag is written true or false, and false when it is not written: a word that would read loosely ("yes", "1",
// "True") is a fault.
bool flagOf(pugi::xml_node node, const char* name, std::string_view where) {
    const std::string_view value = node.attribute(name).as_string("false");
    check(value == "true" || value == "false",
          fmt::format("{} is {}, not true or false", placeOf(where, name), checked::quoted(value)));
    return value == "true";
}

template <class T, std::size_t N>
T lookUp(const Named<T> (&table)[N], std::string_view name) {
    // A plain search by name, so the order of a table's rows does not matter. The check below
    // throws at the end of the table, which keeps the last line from reading past it.
    const auto* found = std::ranges::find(table, name, &Named<T>::first);
    check(found != std::end(table), fmt::format("an unknown channel or ease \"{}\"", name));
    return found->second;
}

// Splits at any run of whitespace. A missing attribute reads as empty text and gives an empty
// list.
std::vector<std::string> wordsOf(pugi::xml_attribute attribute) {
    std::istringstream text(attribute.value());
    return {std::istream_iterator<std::string>(text), {}};
}

// Nothing when a word of the list is not a number in full, or is one out of range.
std::optional<std::vector<float>> numbersOf(pugi::xml_attribute attribute) {
    std::vector<float> numbers;
    for (const std::string& word : wordsOf(attribute)) {
        const auto number = numberFromString<double>(word);
        // One bad word discards the whole list, since dropping just that word would shift the
        // later numbers against the lists they are paired with. An empty list is not a fault here:
        // callers check the count.
        if (!number || !isUsable(*number))
            return std::nullopt;
        numbers.push_back(static_cast<float>(*number));
    }
    return numbers;
}

Point pointOf(pugi::xml_node node, std::string_view where) {
    return {numberOf(node, "x", where), numberOf(node, "y", where)};
}

std::size_t boneIndex(pugi::xml_node node, const char* name, const ArmatureData& armature, std::string_view where) {
    const int index = wholeOf(node, name, where, -1);
    // The bound is the number of bones read so far. While bones are being read, the third one can
    // thus have only 0 or 1 as its parent, which rules out cycles and puts parents ahead of their
    // children. A missing attribute gives -1 and is refused.
    check(index >= 0 && index < std::ssize(armature.bones),
          fmt::format("{} has an unknown bone \"{}\"", where, node.attribute(name).value()));
    return static_cast<std::size_t>(index);
}

// Takes a float because track values are floats. With three displays, -1, 0, 1 and 2 pass, while
// 1.5 and 3 do not.
bool isDisplay(float index, const BoneData& bone) {
    return index == float(kNoDisplay) ||
           (index >= 0 && index < float(bone.displays.size()) && index == std::floor(index));
}

BoneData readBone(pugi::xml_node node, const ArmatureData& armature) {
    BoneData bone;
    bone.name = node.attribute("name").value();
    const std::string where = fmt::format("the bone {} of {}", bone.name, armature.name);
    // A parent of -1 means the same as none written and leaves the bone a root; any other negative
    // number goes to boneIndex() and is refused.
    if (wholeOf(node, "parent", where, -1) != -1)
        bone.parent = boneIndex(node, "parent", armature, where);
    bone.position = pointOf(node, where);
    bone.zOrder = wholeOf(node, "z", where, 0);
    bone.display = wholeOf(node, "display", where, kNoDisplay);
    bone.blend = flagOf(node, "additive", where) ? kBlendAdd : kBlendNormal;
    for (pugi::xml_node display : node.children("display")) {
        SpriteFrame* frame = SpriteFrameCache::shared().findOrThrow(display.attribute("frame").value());
        check(frame != nullptr,
              fmt::format("{} has a frame that its sheet lacks, {}", where, display.attribute("frame").value()));
        bone.displays.push_back({frame, pointOf(display, where)});
    }
    // This has to follow the loop, as the index is checked against the displays just read.
    check(isDisplay(float(bone.display), bone),
          fmt::format("{} has display=\"{}\", which it lacks", where, node.attribute("display").value()));
    return bone;
}

Track readTrack(pugi::xml_node node, const ArmatureData& armature, std::string_view where) {
    const auto times = numbersOf(node.attribute("times"));
    const auto values = numbersOf(node.attribute("values"));
    const auto eases = wordsOf(node.attribute("eases"));
    const auto faulty = [&](const char* name) {
        return fmt::format("{} has a track with faulty keys, {}=\"{}\"", where, name, node.attribute(name).value());
    };
    // Equal times are allowed and make a jump: with times 0 1 1 and values 0 5 9, a linear track
    // climbs towards 5 and is 9 from time 1 on. This check comes first because the next two use
    // the count of times.
    check(times && !times->empty() && std::ranges::is_sorted(*times), faulty("times"));
    check(values && values->size() == times->size(), faulty("values"));
    check(eases.size() == times->size(), faulty("eases"));

    Track track{boneIndex(node, "bone", armature, where), lookUp(kChannels, node.attribute("channel").value()),
                numberOf(node, "delay", where)};
    // Needs the bone's displays, so the armature's bones must be complete before any track is
    // read.
    if (track.channel == Channel::Display) {
        const BoneData& bone = armature.bones[track.bone];
        check(std::ranges::all_of(*values, [&](float value) { return isDisplay(value, bone); }),
              fmt::format("{} has a display that the bone {} lacks", where, bone.name));
    }
    // Entry i of the three lists makes key i. The first key's ease has no stretch to shape, but
    // its name must still be a known one.
    for (std::size_t i = 0; i < times->size(); ++i)
        track.keys.push_back({(*times)[i], (*values)[i], lookUp(kEases, eases[i])});
    return track;
}

MovementData readMovement(pugi::xml_node node, const ArmatureData& armature) {
    MovementData movement{node.attribute("name").value(), 0, false};
    const std::string where = fmt::format("the movement {} of {}", movement.name, armature.name);
    movement.loops = flagOf(node, "loop", where);
    movement.duration = numberOf(node, "duration", where);
    // The lower bound is the smallest float above zero, so a duration of 0, which is also what a
    // missing attribute reads as, is refused.
    checked::requireWithin(movement.duration, std::nextafter(0.0F, 1.0F), kLargest, placeOf(where, "duration"),
                           checked::quoted(node.attribute("duration").value()));
    for (pugi::xml_node track : node.children("track"))
        movement.tracks.push_back(readTrack(track, armature, where));
    // An event is raised once the movement has played to its time, in order: one past the end, or before the one
    // ahead of it, would never be raised, nor would those after it.
    for (pugi::xml_node event : node.children("event")) {
        const float time = numberOf(event, "time", where);
        // In a movement of 2 seconds, after an event at 0.5, the next has to lie between 0.5 and
        // 2.
        const float earliest = movement.events.empty() ? 0 : movement.events.back().time;
        checked::requireWithin(time, earliest, movement.duration, placeOf(where, "time"),
                               checked::quoted(event.attribute("time").value()));
        movement.events.push_back({time, event.attribute("name").value(), boneIndex(event, "bone", armature, where)});
    }
    return movement;
}

Ref<ArmatureData> readArmature(pugi::xml_node node) {
    auto armature = makeRef<ArmatureData>();
    armature->name = node.attribute("name").value();
    // A list with a faulty number becomes an empty one, so the count check below refuses it as
    // well. That check tests the count first, before it indexes the box. The first two numbers may
    // be negative, the last two may not.
    const std::vector<float> box = numbersOf(node.attribute("box")).value_or(std::vector<float>());
    check(box.size() == 4 && box[2] >= 0 && box[3] >= 0,
          fmt::format("the armature {} has no box, or one out of range", armature->name));
    armature->box = {{box[0], box[1]}, {box[2], box[3]}};
    // Bones are appended one by one, so that each is read against an armature holding exactly
    // those before it.
    for (pugi::xml_node bone : node.children("bone"))
        armature->bones.push_back(readBone(bone, *armature));
    for (pugi::xml_node movement : node.children("movement"))
        armature->movements.push_back(readMovement(movement, *armature));
    return armature;
}

} // namespace

float Track::valueAt(float time) const {
    // Finds the first key later than the time. With linear keys of 0 at time 0 and 10 at time 2,
    // time 0.5 finds the second key, a quarter of the way along, and gives 2.5.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // Before the first key its value holds. This reads a key even when the search found nothing
    // later, so the track must not be empty.
    if (next == keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    // The divisor is above zero even where keys share a time, because the next key is strictly
    // later than the time asked for and the last one is not.
    return std::lerp(last.value, next->value, next->ease((time - last.time) / (next->time - last.time)));
}

std::vector<Ref<ArmatureData>> ArmatureData::load(std::string_view xmlPath) {
    const std::string text = files::readRequired(xmlPath);
    // The checks throw BadEntry, so all the parsing has to happen inside this call for a fault to
    // be reported against the path.
    return readChecked(xmlPath, [&] {
        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
        check(parsed, fmt::format("malformed XML at byte {}: {}", parsed.offset, parsed.description()));
        check(document.child("armatures"), "no armatures");
        std::vector<Ref<ArmatureData>> armatures;
        for (pugi::xml_node armature : document.child("armatures").children("armature"))
            armatures.push_back(readArmature(armature));
        return armatures;
    });
}

} // namespace engine
