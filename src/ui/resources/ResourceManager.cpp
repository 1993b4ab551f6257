#include "ui/resources/ResourceManager.h"

#include "engine/armature/ArmatureCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/FollowedFile.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Plist.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "korvlib/config/ConfigManager.h"
#include "physics/B2FixtureCache.h"
#include "platform/audio/AudioManager.h"
#include "ui/resources/AnimationConfigUtils.h"
#include "ui/resources/MissingAsset.h"

#include <fmt/format.h>

#include <array>
#include <optional>

namespace {

using Model::ResourceConfig;
using Utils::ResourceUtils;

// `group` is the file that lists the element: the keeper of the pictures that it loads ahead.
using Load = void (*)(const std::string& element, std::string_view group);

struct Kind {
    const char* key;
    bool isPicture;
    bool isPlacement;
    ResourceConfig::Group ResourceConfig::*group;
    Load load; // Throws MissingAsset when the element is missing or damaged.
    Load unload;
};

template <void (*Of)(const std::string&)>
void ofElement(const std::string& element, std::string_view /*group*/) {
    Of(element);
}

// Placements are not required: one that is missing or damaged is named in the log with the group's place that lists
// it, and a screen goes without its decorations, which it is whole without. The shapes of the bodies are required:
// without them no customer could reach a pool.

// Adds the placements of the file, which show armatures that the groups loaded so far hold (a group lists its
// armatures ahead of its placements). Placements that show one that none holds would each log its absence as they
// are shown, and never name the file: they are taken away again and refused with MissingAsset, naming the first.
void placeArmatures(const std::string& placements, std::string_view /*group*/) {
    Utils::AnimationConfigUtils& placed = Utils::AnimationConfigUtils::shareAnimationConfigUtils();
    for (const std::string& armature : placed.addAnimationAttr(placements)) {
        if (!engine::ArmatureCache::shared().find(armature)) {
            placed.removeAnimationAttr(placements);
            throw engine::MissingAsset(placements, fmt::format("it places \"{}\", which no armature holds", armature));
        }
    }
}

// In the order of loading, and of unloading.
constexpr std::array<Kind, 5> kKinds{{
    {"armature", true, false, &ResourceConfig::armatures, ofElement<ResourceUtils::loadArmature>,
     ofElement<ResourceUtils::unloadArmature>},
    {"image", true, false, &ResourceConfig::images, ResourceUtils::loadImage, ResourceUtils::unloadImage},
    {"plist", true, false, &ResourceConfig::plists, ofElement<ResourceUtils::loadTexturePacker>,
     ofElement<ResourceUtils::unloadTexturePacker>},
    {"armature_config", false, true, &ResourceConfig::armatureConfigs, placeArmatures,
     ofElement<ResourceUtils::unloadAnimationConfig>},
    {"pes", false, false, &ResourceConfig::pesFiles, ofElement<ResourceUtils::loadPES>,
     ofElement<ResourceUtils::unloadPES>},
}};

} // namespace

ResourceConfig Model::ResourceConfigParser::getResourceConfig(const Korvlib::Json& json) {
    ResourceConfig config;
    for (const Kind& kind : kKinds) {
        const Korvlib::Json listed = json[kind.key];
        if (!listed.has("root_path"))
            continue;
        ResourceConfig::Group& group = config.*kind.group;
        group.root = listed["root_path"].asString();
        for (const Korvlib::Json& element : listed["elements"].elements())
            group.elements.push_back(element.asString());
    }
    config.audioSfx = json["audio_sfx"].asString();
    return config;
}

namespace Utils {

using namespace engine;

ResourceConfig ResourceManager::parseFile(std::string_view file) {
    return Model::ResourceConfigParser::getResourceConfig(
        Korvlib::ConfigManager::sharedConfigManager().readConfIfPresent(file));
}

namespace {

// A group that cannot be read loaded nothing to be let go of, and the load that tried has named it: null, and nothing
// more in the log.
std::optional<ResourceConfig> quietlyParsed(std::string_view file) {
    try {
        return Model::ResourceConfigParser::getResourceConfig(
            Korvlib::ConfigManager::sharedConfigManager().readConf(file));
    } catch (const engine::MissingAsset&) {
        return std::nullopt;
    }
}

// Placements that the stage goes without, told as the group's load tells them, which then says nothing more of them.
void tellPlacementsLeftOut(const engine::MissingAsset& absent, std::string_view file, std::string_view place) {
    if (engine::isFirstTelling(absent.file()))
        log::error("{}; its placements are left out", absent.namedIn(fmt::format("{}, {}", file, place)).what());
}

// What the group's load would find of an element that is not loaded ahead: placements that cannot be read or that
// place an armature which the groups loaded so far do not hold, as placeArmatures() finds it, and a shapes file that
// cannot be read, which refuses the stage as its load would.
template <class Refuse>
void lookAhead(const Kind& kind, const std::string& element, std::string_view file, std::string_view place,
               const Refuse& refuse) {
    if (!kind.isPlacement) {
        try {
            engine::Plist::load(element);
        } catch (const engine::MissingAsset& absent) {
            refuse(absent.namedIn(fmt::format("{}, {}", file, place)));
        }
        return;
    }
    try {
        Korvlib::ConfigManager::sharedConfigManager().readConf(element);
    } catch (const engine::MissingAsset& absent) {
        tellPlacementsLeftOut(absent, file, place);
        return;
    }
    for (const std::string& armature : Utils::AnimationConfigUtils::armaturesNamedIn(element)) {
        if (!engine::ArmatureCache::shared().find(armature)) {
            tellPlacementsLeftOut(
                engine::MissingAsset(element, fmt::format("it places \"{}\", which no armature holds", armature)), file,
                place);
            return;
        }
    }
}

// Loads every element, past those that are missing or damaged, and gives the first of those, which names the place in
// `file` that lists it as well. An element that leads back to the group, itself or through the files that it names,
// is refused as damaged at the place that closes the loop.
std::optional<engine::MissingAsset> loadKinds(std::string_view file, const ResourceConfig& config, bool onlyPictures) {
    const engine::FollowedFile reading(file);
    std::optional<engine::MissingAsset> missing;
    const auto refuse = [&](engine::MissingAsset named) {
        if (!missing)
            missing.emplace(std::move(named));
    };
    for (const Kind& kind : kKinds) {
        const ResourceConfig::Group& group = config.*kind.group;
        if (group.root.empty())
            continue;
        for (std::size_t index = 0; index < group.elements.size(); ++index) {
            const std::string element = group.root + group.elements[index];
            const std::string place = fmt::format("{}.elements[{}]", kind.key, index);
            std::optional<engine::FollowedFile> followed;
            try {
                followed.emplace(element, file, place);
            } catch (const engine::MissingAsset& loop) {
                // A group is loaded again for each stage of its round: its loop is told as it is first found.
                if (kind.isPlacement) {
                    if (engine::isFirstTelling(loop.file()))
                        log::error("{}; its placements are left out", loop.what());
                } else
                    refuse(loop);
                continue;
            }
            if (onlyPictures && !kind.isPicture) {
                if (kind.isPlacement && missing)
                    continue;
                lookAhead(kind, element, file, place, refuse);
                continue;
            }
            try {
                if (kind.isPlacement) {
                    // A group that is refused shows none of its placements, which may show an armature that it failed
                    // to load: nothing more is said of them.
                    if (missing)
                        continue;
                    try {
                        Korvlib::ConfigManager::sharedConfigManager().readConf(element);
                        kind.load(element, file);
                    } catch (const engine::MissingAsset& absent) {
                        if (engine::isFirstTelling(absent.file()))
                            log::error("{}; its placements are left out",
                                       absent.namedIn(fmt::format("{}, {}", file, place)).what());
                    }
                    continue;
                }
                kind.load(element, file);
            } catch (const engine::MissingAsset& absent) {
                // A loop back to the group is named at the place that closes it, not at the element that began it.
                refuse(absent.file() == file ? absent : absent.namedIn(fmt::format("{}, {}", file, place)));
            }
        }
    }
    return missing;
}

// A group whose root or element is not a text would load what lies at another path.
void checkGroups(std::string_view file, const Korvlib::Json& listed) {
    for (const Kind& kind : kKinds) {
        const Korvlib::Json group = listed[kind.key];
        if (!group.has("root_path"))
            continue;
        if (!group["root_path"].isString())
            throw engine::MissingAsset(file, fmt::format("{}.root_path is not a folder's name", kind.key));
        const Korvlib::Json elements = group["elements"];
        if (elements && !elements.isArray())
            throw engine::MissingAsset(file, fmt::format("{}.elements is not a list", kind.key));
        for (std::size_t index = 0; index < elements.size(); ++index) {
            if (!elements.at(index).isString() || elements.at(index).asString().empty())
                throw engine::MissingAsset(file, fmt::format("{}.elements[{}] is not a file's name", kind.key, index));
        }
    }
    if (const Korvlib::Json sfx = listed["audio_sfx"]; sfx && !sfx.isString())
        throw engine::MissingAsset(file, "audio_sfx is not a sound's name");
}

// Throws engine::MissingAsset for the file or its first missing element, before the ambience is set.
ResourceConfig loadGroup(std::string_view file) {
    const Korvlib::Json listed = Korvlib::ConfigManager::sharedConfigManager().readConf(file);
    if (!listed.isObject())
        throw engine::MissingAsset(file, "it lists no groups");
    checkGroups(file, listed);
    ResourceConfig config = Model::ResourceConfigParser::getResourceConfig(listed);
    if (std::optional<engine::MissingAsset> missing = loadKinds(file, config, false))
        throw *std::move(missing);
    // A stage is whole without its ambience; a sound that is not there is named once in a run, here, not at each time
    // it plays or its group loads. So is one cut short, which the stage plays as far as it goes: it is played long
    // after the stage began, if at all, and would be told only then.
    const bool isThere = engine::files::exists(config.audioSfx);
    if (!config.audioSfx.empty() && (!isThere || !engine::files::isAsInstalled(config.audioSfx))) {
        if (engine::isFirstTelling(config.audioSfx))
            log::error("{}; the stage plays without it",
                       engine::MissingAsset(config.audioSfx, isThere ? engine::files::kNotAsInstalled : "")
                           .namedIn(fmt::format("{}, audio_sfx", file))
                           .what());
        config.audioSfx.clear();
    } else if (const std::optional<std::string> cut = engine::AudioEngine::whyCutShort(config.audioSfx)) {
        if (engine::isFirstTelling(config.audioSfx))
            log::error("{}; the stage plays what there is of it",
                       engine::MissingAsset(config.audioSfx, *cut).namedIn(fmt::format("{}, audio_sfx", file)).what());
    }
    ResourceManager::loadSFX(config.audioSfx);
    return config;
}

} // namespace

ResourceConfig ResourceManager::loadResource(std::string_view file) {
    return loadGroup(file);
}

std::optional<engine::MissingAsset> ResourceManager::loadPicturesIfPresent(std::string_view file) {
    try {
        const Korvlib::Json listed = Korvlib::ConfigManager::sharedConfigManager().readConf(file);
        if (!listed.isObject())
            throw engine::MissingAsset(file, "it lists no groups");
        checkGroups(file, listed);
        return loadKinds(file, Model::ResourceConfigParser::getResourceConfig(listed), true);
    } catch (const engine::MissingAsset& missing) {
        return missing;
    }
}

void ResourceManager::unloadResource(std::string_view file) {
    const std::optional<ResourceConfig> quiet = quietlyParsed(file);
    if (!quiet)
        return;
    const ResourceConfig& config = *quiet;
    for (const Kind& kind : kKinds) {
        const ResourceConfig::Group& group = config.*kind.group;
        for (const std::string& element : group.elements)
            kind.unload(group.root + element, file);
    }
    Korvlib::ConfigManager::sharedConfigManager().removeCache(file);
}

void ResourceManager::loadSFX(const std::string& name) {
    AudioManager::sharedAudioManager().setCurStageSfx(name);
}

void ResourceUtils::loadArmature(const std::string& name) {
    ArmatureCache::shared().add(name);
}

bool ResourceUtils::loadArmatureIfPresent(const std::string& name) {
    return ArmatureCache::shared().addIfPresent(name);
}

void ResourceUtils::unloadArmature(const std::string& name) {
    ArmatureCache::shared().remove(name);
}

void ResourceUtils::loadTexturePacker(const std::string& file) {
    SpriteFrameCache::shared().addSheet(file);
}

bool ResourceUtils::loadTexturePackerIfPresent(const std::string& file) {
    return SpriteFrameCache::shared().addSheetIfPresent(file);
}

void ResourceUtils::unloadTexturePacker(const std::string& file) {
    SpriteFrameCache::shared().removeSheet(file);
}

void ResourceUtils::loadImage(const std::string& file, std::string_view group) {
    TextureCache::shared().keep(file, group); // A group's pictures are loaded ahead of being shown.
}

void ResourceUtils::unloadImage(const std::string& file, std::string_view group) {
    TextureCache::shared().letGo(file, group);
}

void ResourceUtils::loadAnimationConfigIfPresent(const std::string& file) {
    AnimationConfigUtils::shareAnimationConfigUtils().addAnimationAttr(file);
}

void ResourceUtils::unloadAnimationConfig(const std::string& file) {
    try {
        Korvlib::ConfigManager::sharedConfigManager().readConf(file);
    } catch (const engine::MissingAsset&) {
        return; // Placements that could not be read gave nothing to take away, and were named as they were loaded.
    }
    AnimationConfigUtils::shareAnimationConfigUtils().removeAnimationAttr(file);
}

void ResourceUtils::loadPES(const std::string& file) {
    B2FixtureCache::sharedB2FixtureCache().addShapesWithFile(file);
}

void ResourceUtils::unloadPES(const std::string& file) {
    B2FixtureCache::sharedB2FixtureCache().clearShapesWithFile(file);
}

} // namespace Utils
