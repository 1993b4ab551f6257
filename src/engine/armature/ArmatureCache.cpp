#include "engine/armature/ArmatureCache.h"

#include "engine/armature/ArmatureData.h"
#include "engine/core/Log.h"
#include "engine/core/MissingAsset.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"

#include <pugixml.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

std::string sheetOf(std::string_view base) {
    return std::string(base) + ".plist";
}

// "armature/GameLoadingScene/water_pipe" gives the armature "water_pipe".
std::string_view nameGivenBy(std::string_view base) {
    return base.substr(base.rfind('/') + 1);
}

// The names of the armatures that a rig holds, read for nothing else: a whole read would make their pictures, and would
// refuse the file again. Read as the file is, past the list of installed files, and as far as it can be parsed, since
// the names only say which refusal stands for a figure. `whole` tells whether the file was there and parsed to its end,
// so that the names are all that it holds.
std::vector<std::string> armatureNamesIn(std::string_view xmlPath, bool& whole) {
    std::ifstream file(files::resolve(xmlPath), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    pugi::xml_document document;
    // What was parsed before a fault is kept.
    whole = file.is_open() && document.load_buffer(text.data(), text.size()).status == pugi::status_ok;
    std::vector<std::string> names;
    for (const pugi::xml_node armature : document.child("armatures").children("armature")) {
        if (const std::string_view name = armature.attribute("name").value(); !name.empty())
            names.emplace_back(name);
    }
    return names;
}

} // namespace

ArmatureCache& ArmatureCache::shared() {
    return singleton<ArmatureCache>();
}

ArmatureCache::ArmatureCache() = default;
ArmatureCache::~ArmatureCache() = default;

void ArmatureCache::add(std::string_view base) {
    if (const auto known = std::ranges::find(m_files, base, &File::base); known != m_files.end()) {
        std::rotate(m_files.begin(), known, std::next(known));
        return;
    }
    try {
        SpriteFrameCache::shared().addSheet(sheetOf(base));
        auto armatures = ArmatureData::load(std::string(base) + ".xml");
        m_files.insert(m_files.begin(), {std::string(base), std::move(armatures)});
    } catch (const MissingAsset& missing) {
        refuse(base, missing);
        throw;
    }
    if (const auto refused = m_refused.find(nameGivenBy(base)); refused != m_refused.end())
        m_refused.erase(refused);
    std::erase_if(m_unread, [&](const auto& unread) { return unread.first == base; });
    for (const std::string& name : namesIn(base)) {
        if (const auto refused = m_refused.find(name); refused != m_refused.end())
            m_refused.erase(refused);
    }
}

// By the name that the file gives, and by those of the armatures that it holds when it can be read for them, as when it
// was its sheet or picture that failed. A file that is gone, or cut before its last armature, may have held any name
// that no other file holds, and stands for each of them.
void ArmatureCache::refuse(std::string_view base, const MissingAsset& missing) {
    m_refused.insert_or_assign(std::string(nameGivenBy(base)), missing);
    bool whole = false;
    for (std::string& name : armatureNamesIn(std::string(base) + ".xml", whole))
        m_refused.insert_or_assign(std::move(name), missing);
    std::erase_if(m_unread, [&](const auto& unread) { return unread.first == base; });
    if (!whole)
        m_unread.emplace_back(base, missing);
}

bool ArmatureCache::isRefused(std::string_view name) const {
    return m_refused.contains(name) || !m_unread.empty();
}

bool ArmatureCache::addIfPresent(std::string_view base) {
    try {
        add(base);
        return true;
    } catch (const MissingAsset& missing) {
        if (isFirstTelling(missing.file()))
            log::error("{}", missing.what());
        return false;
    }
}

std::vector<std::string> ArmatureCache::namesIn(std::string_view base) const {
    std::vector<std::string> names;
    if (const auto file = std::ranges::find(m_files, base, &File::base); file != m_files.end()) {
        for (const auto& armature : file->armatures)
            names.push_back(armature->name);
    }
    return names;
}

void ArmatureCache::remove(std::string_view base) {
    const auto file = std::ranges::find(m_files, base, &File::base);
    if (file == m_files.end())
        return;
    for (const auto& armature : file->armatures)
        m_removed[armature->name] = base;
    SpriteFrameCache::shared().removeSheet(sheetOf(base));
    m_files.erase(file);
}

const ArmatureData* ArmatureCache::find(std::string_view name) {
    try {
        return findOrThrow(name);
    } catch (const MissingAsset& missing) {
        if (isFirstTelling(missing.file()))
            log::error("{}", missing.what());
        return nullptr;
    }
}

const ArmatureData& ArmatureCache::armature(std::string_view name) {
    if (const ArmatureData* found = findOrThrow(name))
        return *found;
    if (const auto refused = m_refused.find(name); refused != m_refused.end())
        throw refused->second;
    if (!m_unread.empty())
        throw m_unread.back().second;
    throw MissingAsset(name, "an armature that no loaded file holds");
}

const ArmatureData* ArmatureCache::findOrThrow(std::string_view name) {
    for (const File& file : m_files) {
        for (const auto& armature : file.armatures) {
            if (armature->name == name)
                return armature;
        }
    }
    const auto removed = m_removed.find(name);
    if (removed == m_removed.end())
        return nullptr;
    add(m_removed.extract(removed).mapped());
    return findOrThrow(name);
}

} // namespace engine
