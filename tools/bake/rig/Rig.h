// An armature as its source describes it, checked, with its keys spelt out. Lengths are baked points, y down.
#pragma once

#include "bake/core/Plan.h"
#include "bake/image/Drawing.h"

#include <pugixml.hpp>

namespace bake {

class Module;

struct Display {
    std::string name;
    std::string frame;
    SharedDrawing drawing;
};

inline constexpr int kNoDisplay = -1;

struct Bone {
    std::string name;
    // An earlier bone.
    std::optional<std::size_t> parent;
    double pivotX = 0;
    double pivotY = 0;
    int z = 0;
    bool isAdditive = false;
    std::vector<Display> displays;
    int restDisplay = kNoDisplay;

    // The index for a value of "show". Throws when the bone has displays, but not this one.
    int displayIndex(std::string_view name) const;
};

// Times within a movement are fractions of its duration.
struct Track {
    std::vector<double> times;
    std::vector<double> values;
    std::vector<std::string> eases;
    double delay = 0;
};

struct FrameEvent {
    double time = 0;
    std::string name;
    std::size_t bone = 0;
};

struct Movement {
    std::string name;
    double duration = 0;
    bool loops = false;
    // By bone and baked channel.
    std::map<std::pair<std::size_t, std::string>, Track> tracks;
    std::vector<FrameEvent> events;
};

struct Rig {
    Location origin;
    std::string name;
    std::string file;
    double scale = 1;
    std::optional<Box> box;
    std::vector<Bone> bones;
    std::vector<Movement> movements;

    // Throws when there is no such bone.
    std::size_t boneIndex(const std::string& name) const;
};

// These read expanded elements, and throw faults.
Rig readRig(pugi::xml_node armature, const Module& module);
Movement readMovement(pugi::xml_node movement, const Rig& rig);

// Makes the ".xml" of the rigs that share one file. The cache must outlive the job.
Job rigJob(const std::vector<Rig>& rigs, const Cache& cache);

} // namespace bake
