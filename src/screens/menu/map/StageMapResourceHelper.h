// The pictures and armatures of the stage map. Asking for any of them loads its file.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Armature;
struct SpriteFrame;
} // namespace engine

namespace UI {

class StageMapResourceHelper {
public:
    // Stages are counted from 1 here.
    static std::string getStageIconFrameName(int stage);

    // Both give null, with an error in the log, when there is no such thing.
    static engine::SpriteFrame* frame(std::string_view name);
    static engine::Armature* createArmature(std::string_view name);
};

} // namespace UI
