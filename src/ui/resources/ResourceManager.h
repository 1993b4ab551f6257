// Loads and unloads assets by the group, as a resource file lists them, or one at a time. A file that is missing or
// malformed lists nothing; an asset that is missing is logged, and loading goes on with the next.
#pragma once

#include "engine/core/MissingAsset.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvlib {
class Json;
}

namespace Model {

struct ResourceConfig {
    struct Group {
        std::string root; // Put before each element as it is.
        std::vector<std::string> elements;
    };

    Group armatures; // Without extension.
    Group plists;
    Group images;
    Group armatureConfigs;
    Group pesFiles;
    std::string audioSfx; // The stage's ambience.
};

class ResourceConfigParser {
public:
    static ResourceConfig getResourceConfig(const Korvlib::Json& json);
};

} // namespace Model

namespace Utils {

class ResourceManager {
public:
    static Model::ResourceConfig parseFile(std::string_view file);

    // Throws MissingAsset for the file, when it is missing or lists what is not a file's name, or for the first of its
    // armatures, pictures, sheets and shapes that is missing, with the place in the file that lists it. What was there
    // is loaded all the same, and unloading the file unloads it; the ambience is then left as
    // it was. Otherwise also makes the file's ambience, or the lack of one, the current stage's.
    static Model::ResourceConfig loadResource(std::string_view file);
    static void unloadResource(std::string_view file);

    // Only the pictures of the file: its armatures, images and sheets, which are then decoded in the background.
    // Unloading the whole file unloads them too. Its shapes files are read, not loaded, and its placements files
    // looked at. Gives the file's refusal (what is not a list where one belongs too), or its first element that is
    // missing or damaged, unlogged: loadResource() names it as it refuses the stage, and the caller names it if no
    // stage follows. Placements that cannot be read, which the stage goes without, are named at once, and not again
    // by the load.
    static std::optional<engine::MissingAsset> loadPicturesIfPresent(std::string_view file);
    static void loadSFX(const std::string& name);
};

// The plain loaders throw MissingAsset for the file, as it was named, when it is missing or damaged. Those that may
// load nothing say so in their name: false, with the file named in the log.
class ResourceUtils {
public:
    static void loadArmature(const std::string& name);
    static bool loadArmatureIfPresent(const std::string& name);
    static void unloadArmature(const std::string& name);
    static void loadTexturePacker(const std::string& file);
    static bool loadTexturePackerIfPresent(const std::string& file);
    static void unloadTexturePacker(const std::string& file);
    // Kept for `group`, the resource group that loads it ahead, until that group lets go of it.
    static void loadImage(const std::string& file, std::string_view group);
    static void unloadImage(const std::string& file, std::string_view group);
    // Placements: a screen goes without the decorations of a file that is missing.
    static void loadAnimationConfigIfPresent(const std::string& file);
    static void unloadAnimationConfig(const std::string& file);
    static void loadPES(const std::string& file);
    static void unloadPES(const std::string& file);
};

// Keeps a set of armatures loaded for as long as it lives. A file that is missing is named in the log, and then by the
// first armature of it that is made.
class LoadedArmature {
public:
    explicit LoadedArmature(std::string name) : m_name(std::move(name)) {
        ResourceUtils::loadArmatureIfPresent(m_name);
    }
    LoadedArmature(const LoadedArmature&) = delete;
    ~LoadedArmature() { ResourceUtils::unloadArmature(m_name); }

private:
    std::string m_name;
};

} // namespace Utils
