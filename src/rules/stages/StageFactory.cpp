#include "rules/stages/StageFactory.h"

#include "engine/core/Log.h"
#include "engine/core/MissingAsset.h"
#include "korvlib/config/ConfEntries.h"
#include "korvlib/config/ConfigManager.h"
#include "rules/stages/BossStage.h"
#include "rules/stages/EverStage.h"
#include "rules/waves/WaveParsers.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace Model {

namespace {

using Korvlib::Json;

constexpr std::string_view kEverWaveFile = "conf/Stage/waves/everwaves.conf";
constexpr std::string_view kRegular = "regular";
constexpr std::string_view kBoss = "Boss";

// Of a wave that the parser took, whose slots are each a customer.
bool hasCustomers(const Json& wave) {
    return !wave["top_door"].elements().empty() || !wave["bottom_door"].elements().empty();
}

std::string memberOf(std::string_view section, std::string_view key) {
    return std::string(section) + "." + std::string(key);
}

// An endless stage's file: it is not checked beforehand, since the stage makes its own waves without it.
// One that cannot be read is named as it is read.
Json readEverSection() {
    const Json file = Korvlib::ConfigManager::sharedConfigManager().readConfIfPresent(kEverWaveFile);
    Json section = file[kRegular];
    if (file && !section["waves"].isArray())
        engine::log::error("{} has no \"{}\" waves", kEverWaveFile, kRegular);
    return section;
}

// A stage's own file, which checkWaves names when it refuses it: throws MissingAsset when it is absent or malformed.
Json readSection(std::string_view file, std::string_view name) {
    return Korvlib::ConfigManager::sharedConfigManager().readConf(file)[name];
}

template <class Stage, class... More>
std::unique_ptr<Stage> makeStage(Data::StageInfo info, const Json& section, std::string_view name, More... more) {
    return std::make_unique<Stage>(info, RegularWaveParser::getWaves(section["waves"], memberOf(name, "waves")),
                                   ItemWaveParser::getWaves(section["items"], memberOf(name, "items")),
                                   std::move(more)...);
}

} // namespace

std::string StageFactory::waveFileOf(Data::StageInfo info) {
    return "conf/Stage/waves/customerwaves" + info.getName() + ".conf";
}

namespace {

std::unique_ptr<RegularStage> createRegularStage(Data::StageInfo info) {
    return makeStage<RegularStage>(info, readSection(StageFactory::waveFileOf(info), kRegular), kRegular);
}

std::unique_ptr<RegularStage> createEverStage(Data::StageInfo info) {
    return makeStage<EverStage>(info, readEverSection(), kRegular);
}

std::unique_ptr<RegularStage> createBossStage(Data::StageInfo info) {
    const Json boss = readSection(StageFactory::waveFileOf(info), kBoss);
    // All that may be refused first: the item waves draw as they are made.
    const int hitPoints = BossWaveParser::getHitPoints(boss["hp"], memberOf(kBoss, "hp"));
    std::vector<IceBoundWave> icePhases =
        BossWaveParser::getIceBoundWaves(boss["icebound"], memberOf(kBoss, "icebound"));
    const std::optional<BossStageDarkData> darkness =
        BossWaveParser::getBossStageDarkData(boss["putout"], memberOf(kBoss, "putout"));
    return makeStage<BossStage>(info, boss, kBoss, std::move(icePhases), darkness, hitPoints);
}

// What a file that cannot be played gives: a stage that checkWaves refuses, or, for the endless stages, which make
// their waves as they go, one that is played without the file.
std::unique_ptr<RegularStage> createStageWithoutWaves(Data::StageInfo info) {
    if (info.isEverStage())
        return std::make_unique<EverStage>(info, std::vector<CustomerRegularWave>{}, std::vector<ItemWave>{});
    if (info.isBossStage())
        return std::make_unique<BossStage>(info, std::vector<CustomerRegularWave>{}, std::vector<ItemWave>{},
                                           std::vector<IceBoundWave>{}, std::nullopt, 0);
    return std::make_unique<RegularStage>(info, std::vector<CustomerRegularWave>{}, std::vector<ItemWave>{});
}

} // namespace

std::unique_ptr<RegularStage> StageFactory::createStage(Data::StageInfo info) {
    try {
        if (info.isEverStage())
            return createEverStage(info);
        return info.isBossStage() ? createBossStage(info) : createRegularStage(info);
    } catch (const Korvlib::BadEntry& bad) {
        // checkWaves names what it refuses.
        if (info.isEverStage())
            engine::log::error("{}: {}", kEverWaveFile, bad.what());
        return createStageWithoutWaves(info);
    } catch (const engine::MissingAsset&) {
        return createStageWithoutWaves(info); // The same.
    }
}

void StageFactory::checkWaves(Data::StageInfo info) {
    if (info.isEverStage())
        return;
    const std::string file = waveFileOf(info);
    const std::string_view name = info.isBossStage() ? kBoss : kRegular;
    Korvlib::ConfigManager::sharedConfigManager().readConf(file, [&](const Json& document) {
        const Json section = document[name];
        if (section["waves"].elements().empty())
            throw Korvlib::BadEntry(fmt::format("it has no \"{}\" waves", name));
        RegularWaveParser::getWaves(section["waves"], memberOf(name, "waves"));
        ItemWaveParser::check(section["items"], memberOf(name, "items"));
        if (info.isBossStage()) {
            BossWaveParser::getHitPoints(section["hp"], memberOf(name, "hp"));
            BossWaveParser::getIceBoundWaves(section["icebound"], memberOf(name, "icebound"));
            BossWaveParser::getBossStageDarkData(section["putout"], memberOf(name, "putout"));
        }
        // A stage of empty doors alone would never end: it is over only once someone has come.
        if (!std::ranges::any_of(section["waves"].elements(), hasCustomers))
            throw Korvlib::BadEntry(fmt::format("no \"{}\" wave brings a customer", name));
    });
}

} // namespace Model
