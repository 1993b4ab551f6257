// What all armatures of one name share: bones, displays and movements, as the baker wrote them. It never changes, and
// keeps its frames alive. Lengths are points, y up; times are seconds.
#pragma once

#include "engine/render/Blend.h"
#include "engine/render/SpriteFrame.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr int kNoDisplay = -1;

enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Opacity, Red, Green, Blue, Display };

// How a bone departs from its rest pose.
class BonePose {
public:
    explicit BonePose(int display = kNoDisplay) : m_values{0, 0, 0, 1, 1, 1, 1, 1, 1, static_cast<float>(display)} {}

    float& operator[](Channel channel) { return m_values[static_cast<std::size_t>(channel)]; }
    float operator[](Channel channel) const { return m_values[static_cast<std::size_t>(channel)]; }

private:
    std::array<float, static_cast<std::size_t>(Channel::Display) + 1> m_values;
};

struct DisplayData {
    Ref<SpriteFrame> frame;
    Point center; // From the bone's pivot.
};

struct BoneData {
    std::string name;
    std::optional<std::size_t> parent; // An earlier bone.
    Point position;                    // From the parent's pivot.
    int zOrder = 0;
    int display = kNoDisplay;
    Blend blend;
    std::vector<DisplayData> displays;
};

struct Track {
    struct Key {
        float time = 0;
        float value = 0;
        float (*ease)(float) = nullptr; // Of the stretch that ends here.
    };

    float valueAt(float time) const;

    std::size_t bone = 0;
    Channel channel = Channel::X;
    float delay = 0;
    std::vector<Key> keys; // At least one, in order of time.
};

struct FrameEventData {
    float time = 0;
    std::string name;
    std::size_t bone = 0;
};

struct MovementData {
    std::string name;
    float duration = 0;
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<FrameEventData> events; // In order of time.
};

struct ArmatureData : Object {
    // The armatures of a baked file, whose sheet must have been added. Throws MissingAsset when the file is missing or
    // malformed, or holds a value that the rig cannot use (a word, a fraction where a whole number belongs, a number
    // out of range, an unknown bone or display), naming the armature, bone or movement and the attribute.
    static std::vector<Ref<ArmatureData>> load(std::string_view xmlPath);

    std::string name;
    Rect box;
    std::vector<BoneData> bones;
    std::vector<MovementData> movements;
};

} // namespace engine
