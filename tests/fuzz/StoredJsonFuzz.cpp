// What the game reads back from its store: the error log, the stage log, the endless boards and the six cached
// configurations. The first byte picks the value, the rest is its stored text. What can be read must survive being
// written back and read again.
#include "FuzzSupport.h"
#include "korvlib/config/Json.h"
#include "online/config/ConfigLoaders.h"
#include "player/EndlessBoards.h"
#include "player/ErrorList.h"
#include "player/GlobalData.h"
#include "player/SqliteHelper.h"
#include "player/StageStatistics.h"
#include "player/UserDataHelper.h"

#include <cstdlib>
#include <string>

namespace {

enum class Value : std::size_t { ErrorLog, StageLog, EndlessBoards, FirstConfiguration };

constexpr std::size_t kConfigurations = 6;
constexpr int kRound = 3;
constexpr int kNewBest = 4200;

void check(bool holds) {
    if (!holds)
        std::abort();
}

void readErrorLog(std::string_view text) {
    Utils::SqliteHelper::shareSqliteHelper().setString("ERROR_LIST_KEY", text);
    const Data::ErrorList read;
    read.save();
    check(Data::ErrorList().getCount() == read.getCount());
}

void readStageLog(std::string_view text) {
    Data::GlobalData::sharedGlobalData().writeStageLog(text);
    Utils::StageStatistics read;
    read.getStageLog();
    read.commit();
    Utils::StageStatistics again;
    again.getStageLog();
    check(again.toString() == read.toString());
}

// Boards that are written over must still be a JSON object.
void readEndlessBoards(std::string_view text) {
    Utils::UserDataHelper& store = Utils::UserDataHelper::getInstance();
    store.setEndlessScore(text);
    Utils::EndlessBoards::Board board = Utils::EndlessBoards::load(kRound);
    board.back() = kNewBest;
    Utils::EndlessBoards::save(kRound, board);
    const std::string written = store.getEndlessScore().value_or("");
    if (written != text)
        check(Korvlib::Json::parse(written).isObject());
    Utils::EndlessBoards::load(kRound + 1);
}

void readConfiguration(std::size_t index, std::string_view text) {
    const auto loaders = Model::makeConfigLoaders();
    Model::ConfigLoaderBase& loader = *loaders.at(index);
    Utils::SqliteHelper::shareSqliteHelper().setString(loader.getLocalKey(), text);
    loader.read();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::setUp();
    fuzz::Choice choice{};
    if (!fuzz::choose(data, size, static_cast<std::size_t>(Value::FirstConfiguration) + kConfigurations, choice))
        return 0;
    switch (static_cast<Value>(choice.pick)) {
    case Value::ErrorLog: readErrorLog(choice.text()); break;
    case Value::StageLog: readStageLog(choice.text()); break;
    case Value::EndlessBoards: readEndlessBoards(choice.text()); break;
    default: readConfiguration(choice.pick - static_cast<std::size_t>(Value::FirstConfiguration), choice.text());
    }
    return 0;
}
