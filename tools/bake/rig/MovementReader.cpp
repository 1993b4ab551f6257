/*
 * Turns a movement element into tracks of numbers, one for each bone and baked channel.
 * readMovement starts from a copy of the base movement, if one is named, and lets the children add
 * to it. Each key element goes through parseKeys, which settles values, times and eases, and then
 * through bakedValues, which converts units and flips y. Since bones and displays become indices
 * here, the rig's bones and their displays must be complete before a movement is read.
 */
#include "bake/core/Text.h"
#include "bake/rig/Rig.h"
#include "bake/source/Expander.h"
#include "bake/source/Expression.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr std::string_view kEases[] = {"smooth", "linear", "in", "out", "back", "bounce", "elastic", "step"};
// Attributes of a key that are not channels. readKey takes all others for channels, so a new
// setting must be listed here or it ends in an error.
constexpr std::string_view kKeySettings[] = {"bone", "at", "ease", "delay", "lag", kOriginAttribute};

// One item of a channel's list: value@time:ease.
struct Key {
    std::string value;
    std::optional<double> time;
    std::string ease;
};

Key parseKey(std::string text, const std::string& defaultEase) {
    const auto cutFrom = [&text](char mark) -> std::optional<std::string> {
        const std::size_t at = text.find(mark);
        if (at == text.npos)
            return std::nullopt;
        std::string tail = text.substr(at + 1);
        text.erase(at);
        return tail;
    };
    Key key;
    key.ease = cutFrom(':').value_or(defaultEase);
    if (std::ranges::find(kEases, key.ease) == std::end(kEases))
        throw std::runtime_error(fmt::format("there is no ease \"{}\"", key.ease));
    if (const auto time = cutFrom('@'))
        key.time = toNumber(*time);
    key.value = text;
    return key;
}

// Keys without a time are spread evenly between those that have one.
void spread(std::vector<Key>& keys) {
    keys.front().time = keys.front().time.value_or(0);
    // A single key already got its time from the line above, so it stays at 0 unless it has its
    // own.
    keys.back().time = keys.back().time.value_or(1);
    for (std::size_t from = 0, to = 1; to < keys.size(); ++to) {
        if (!keys[to].time)
            continue;
        if (*keys[to].time < *keys[from].time)
            throw std::runtime_error("the times of the keys run backwards");
        // Times of 0, none, none, 0.6 become 0, 0.2, 0.4, 0.6. Equal neighbours are allowed, and
        // make a jump.
        for (std::size_t i = from + 1; i < to; ++i)
            keys[i].time = std::lerp(*keys[from].time, *keys[to].time, double(i - from) / double(to - from));
        from = to;
    }
    // The times no longer run backwards at this point, so checking the two ends covers those
    // between.
    if (*keys.front().time < 0 || *keys.back().time > 1)
        throw std::runtime_error("the time of a key is a fraction from 0 to 1");
}

std::vector<Key> parseKeys(pugi::xml_node node, pugi::xml_attribute channel) {
    // An ease on the value itself wins over the key's, that one over the movement's, and "smooth"
    // comes last.
    const std::string ease = node.attribute("ease").as_string(node.parent().attribute("ease").as_string("smooth"));
    std::vector<Key> keys;
    for (const std::string& text : split(channel.value()))
        keys.push_back(parseKey(text, ease));
    if (keys.empty())
        throw std::runtime_error(fmt::format("\"{}\" has no values", channel.name()));

    // A time written on a value wins over its place in "at". A channel with one value ignores the
    // list, so it can share an element with longer channels.
    if (const pugi::xml_attribute at = node.attribute("at"); at && keys.size() > 1) {
        const auto times = toNumbers(at.value(), keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i)
            keys[i].time = keys[i].time.value_or(times[i]);
    }

    // A display lasts until the next key, so the last one needs a share of the time after it.
    if (channel.name() == std::string_view("show")) {
        // The copy has no time, so spread puts it at 1: "a b" gets the times 0, 0.5 and 1, and b
        // holds for the second half. It is added after "at" is read, which therefore counts only
        // the written values.
        keys.push_back({keys.back().value});
        // Display indices must not be blended, so even a written ease gives way.
        for (Key& key : keys)
            key.ease = "step";
    }
    spread(keys);
    return keys;
}

// What one written value means for the baked channels, whose y runs up.
std::map<std::string, double> bakedValues(const std::string& channel, const std::string& value, const Bone& bone,
                                          double scale) {
    if (channel == "x")
        return {{"x", toNumber(value) * scale}};
    if (channel == "y")
        return {{"y", -toNumber(value) * scale}};
    if (channel == "rotate")
        return {{"rotation", toNumber(value)}};
    if (channel == "opacity")
        return {{"opacity", toNumber(value)}};
    if (channel == "show")
        return {{"display", bone.displayIndex(value)}};
    if (channel == "move" || channel == "scale") {
        // One number serves both axes, so a scale of "2" reads as "2,2". Only a move is a length
        // and takes the rig's scale: at scale 2, "3,4" gives x 6 and y -8.
        const auto pair = toNumbers(value.find(',') == value.npos ? value + ',' + value : value, 2);
        if (channel == "move")
            return {{"x", pair[0] * scale}, {"y", -pair[1] * scale}};
        return {{"scaleX", pair[0]}, {"scaleY", pair[1]}};
    }
    if (channel == "tint") {
        // Takes one byte of the colour as a fraction: 0xff8000 gives red 1, green 128 / 255 and
        // blue 0.
        const auto level = [colour = toColour(value)](int shift) { return ((colour >> shift) & 0xff) / 255.0; };
        return {{"red", level(16)}, {"green", level(8)}, {"blue", level(0)}};
    }
    throw std::runtime_error(fmt::format("a key has no channel \"{}\"", channel));
}

void readKey(pugi::xml_node node, const Rig& rig, Movement& movement) {
    double delay = toNumber(node.attribute("delay").as_string("0"));
    for (const std::string& name : split(required(node, "bone"))) {
        const std::size_t bone = rig.boneIndex(name);
        for (pugi::xml_attribute channel : node.attributes()) {
            if (std::ranges::find(kKeySettings, channel.name()) != std::end(kKeySettings))
                continue;
            std::map<std::string, Track> tracks;
            // Parsed anew for each bone, since a "show" value means an index into that bone's own
            // displays.
            for (const Key& key : parseKeys(node, channel))
                for (const auto& [baked, value] : bakedValues(channel.name(), key.value, rig.bones[bone], rig.scale)) {
                    Track& track = tracks[baked];
                    track.times.push_back(*key.time);
                    track.values.push_back(value);
                    track.eases.push_back(key.ease);
                    track.delay = delay;
                }
            // Whole tracks are replaced, never extended, so a later key element overrides an
            // earlier or inherited one for the same bone and baked channel. A "move" thus replaces
            // both "x" and "y".
            for (auto& [baked, track] : tracks)
                movement.tracks[{bone, baked}] = std::move(track);
        }
        // Bones start one after another in the order listed: a delay of 0.1 and a lag of 0.05 give
        // 0.1, 0.15, 0.2.
        delay += toNumber(node.attribute("lag").as_string("0"));
    }
}

FrameEvent readEvent(pugi::xml_node node, const Rig& rig) {
    const double time = toNumber(required(node, "at"));
    if (time < 0 || time > 1)
        throw std::runtime_error("the time of an event is a fraction from 0 to 1");
    const pugi::xml_attribute bone = node.attribute("bone");
    // An event that names no bone belongs to the first one.
    return {time, required(node, "name"), bone ? rig.boneIndex(bone.value()) : 0};
}

} // namespace

Movement readMovement(pugi::xml_node node, const Rig& rig) {
    Movement movement;
    if (const pugi::xml_attribute name = node.attribute("base")) {
        // Only movements read so far are in the rig, so a base must be written earlier, and no
        // circle can arise.
        const auto base = std::ranges::find(rig.movements, std::string(name.value()), &Movement::name);
        if (base == rig.movements.end())
            throw std::runtime_error(fmt::format("there is no earlier movement \"{}\"", name.value()));
        movement = *base;
    }
    movement.name = required(node, "name");
    if (const pugi::xml_attribute loops = node.attribute("loop"))
        movement.loops = toFlag(loops.value());
    // With a base, the time may be left out and the inherited duration stays.
    if (node.attribute("time") || !node.attribute("base"))
        movement.duration = toNumber(required(node, "time"));
    if (movement.duration <= 0)
        throw std::runtime_error("a movement must take some time");

    for (pugi::xml_node child : node)
        if (is(child, "key"))
            blaming([&] { return originOf(child); }, [&] { readKey(child, rig, movement); });
        else if (is(child, "event"))
            blaming([&] { return originOf(child); }, [&] { movement.events.push_back(readEvent(child, rig)); });
        else if (child.type() == pugi::node_element)
            throw std::runtime_error(fmt::format("a movement holds keys and events, not <{}>", child.name()));
    // Inherited events come before new ones in the list, and the stable sort keeps that order
    // where times are equal.
    std::ranges::stable_sort(movement.events, {}, &FrameEvent::time);
    return movement;
}

} // namespace bake
