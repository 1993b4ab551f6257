#include "ui/resources/ResourceManager.h"

#include "engine/armature/ArmatureCache.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "korvlib/config/ConfigManager.h"
#include "physics/B2FixtureCache.h"
#include "platform/audio/AudioManager.h"
#include "ui/resources/AnimationConfigUtils.h"
#include "ui/resources/MissingAsset.h"

#include <array>

namespace {

using Model::ResourceConfig;
using Utils::ResourceUtils;

struct Kind {
    const char* key;
    bool isPicture;
    ResourceConfig::Group ResourceConfig::*group;
    void (*load)(const std::string&);
    void (*unload)(const std::string&);
    bool (*isLoaded)(const std::string&); // Null for a kind whose loading cannot fail.
};

bool isArmatureLoaded(const std::string& name) {
    return engine::ArmatureCache::shared().add(name);
}

bool isImageLoaded(const std::string& file) {
    return engine::TextureCache::shared().load(file) != nullptr;
}

bool isSheetLoaded(const std::string& file) {
    return engine::SpriteFrameCache::shared().addSheet(file);
}

// In the order of loading, and of unloading.
constexpr std::array<Kind, 5> kKinds{{
    {"armature", true, &ResourceConfig::armatures, ResourceUtils::loadArmature, ResourceUtils::unloadArmature,
     isArmatureLoaded},
    {"image", true, &ResourceConfig::images, ResourceUtils::loadImage, ResourceUtils::unloadImage, isImageLoaded},
    {"plist", true, &ResourceConfig::plists, ResourceUtils::loadTexturePacker, ResourceUtils::unloadTexturePacker,
     isSheetLoaded},
    {"armature_config", false, &ResourceConfig::armatureConfigs, ResourceUtils::loadAnimationConfig,
     ResourceUtils::unloadAnimationConfig, nullptr},
    {"pes", false, &ResourceConfig::pesFiles, ResourceUtils::loadPES, ResourceUtils::unloadPES, nullptr},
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
    return Model::ResourceConfigParser::getResourceConfig(Korvlib::ConfigManager::sharedConfigManager().readConf(file));
}

namespace {

void loadKinds(const ResourceConfig& config, bool onlyPictures) {
    for (const Kind& kind : kKinds) {
        const ResourceConfig::Group& group = config.*kind.group;
        if (group.root.empty() || (onlyPictures && !kind.isPicture))
            continue;
        for (const std::string& element : group.elements)
            kind.load(group.root + element);
    }
}

} // namespace

ResourceConfig ResourceManager::loadResource(std::string_view file) {
    ResourceConfig config = parseFile(file);
    loadKinds(config, false);
    loadSFX(config.audioSfx);
    return config;
}

ResourceConfig ResourceManager::requireResource(std::string_view file) {
    if (!Korvlib::ConfigManager::sharedConfigManager().readConf(file).isObject())
        throw UI::MissingAsset(file);
    ResourceConfig config = parseFile(file);
    for (const Kind& kind : kKinds) {
        const ResourceConfig::Group& group = config.*kind.group;
        for (const std::string& element : group.elements) {
            if (kind.isLoaded && !kind.isLoaded(group.root + element))
                throw UI::MissingAsset(group.root + element);
        }
    }
    loadKinds(config, false);
    loadSFX(config.audioSfx);
    return config;
}

void ResourceManager::loadPictures(std::string_view file) {
    loadKinds(parseFile(file), true);
}

void ResourceManager::unloadResource(std::string_view file) {
    const ResourceConfig config = parseFile(file);
    for (const Kind& kind : kKinds) {
        const ResourceConfig::Group& group = config.*kind.group;
        for (const std::string& element : group.elements)
            kind.unload(group.root + element);
    }
    Korvlib::ConfigManager::sharedConfigManager().removeCache(file);
}

void ResourceManager::loadSFX(const std::string& name) {
    AudioManager::sharedAudioManager().setCurStageSfx(name);
}

void ResourceUtils::loadArmature(const std::string& name) {
    ArmatureCache::shared().add(name);
}

void ResourceUtils::unloadArmature(const std::string& name) {
    ArmatureCache::shared().remove(name);
}

void ResourceUtils::loadTexturePacker(const std::string& file) {
    SpriteFrameCache::shared().addSheet(file);
}

void ResourceUtils::unloadTexturePacker(const std::string& file) {
    SpriteFrameCache::shared().removeSheet(file);
}

void ResourceUtils::loadImage(const std::string& file) {
    TextureCache::shared().load(file);
}

void ResourceUtils::unloadImage(const std::string& file) {
    TextureCache::shared().remove(file);
}

void ResourceUtils::loadAnimationConfig(const std::string& file) {
    AnimationConfigUtils::shareAnimationConfigUtils().addAnimationAttr(file);
}

void ResourceUtils::unloadAnimationConfig(const std::string& file) {
    AnimationConfigUtils::shareAnimationConfigUtils().removeAnimationAttr(file);
}

void ResourceUtils::loadPES(const std::string& file) {
    B2FixtureCache::sharedB2FixtureCache().addShapesWithFile(file);
}

void ResourceUtils::unloadPES(const std::string& file) {
    B2FixtureCache::sharedB2FixtureCache().clearShapesWithFile(file);
}

} // namespace Utils
