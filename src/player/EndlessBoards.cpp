#include "player/EndlessBoards.h"

#include "engine/core/Log.h"
#include "korvlib/config/Json.h"
#include "korvlib/config/JsonWriter.h"
#include "player/UserDataHelper.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Utils::EndlessBoards {

namespace {

using Korvlib::Json;
using Korvlib::JsonWriter;

// With a board of zeros under `key` if it has nothing there. Missing when the stored text is no JSON object.
Json getScoreDocument(const std::string& key) {
    const std::string text = UserDataHelper::getInstance().getEndlessScore().value_or("");
    Json stored = Json::parse(text.empty() ? "{}" : text);
    if (!stored.isObject())
        return {};
    if (stored.has(key))
        return stored;

    JsonWriter extended;
    extended.beginObject();
    for (const auto& [name, board] : stored.members())
        extended.member(name, board);
    extended.key(key).beginArray();
    for (std::size_t place = 0; place < kPlaces; ++place)
        extended.value(0);
    return Json::parse(extended.endArray().endObject().text());
}

// The board keeps its length.
void writeBoard(JsonWriter& json, const Json& stored, const Board& board) {
    json.beginArray();
    for (std::size_t place = 0; place < stored.size(); ++place) {
        if (place < board.size())
            json.value(board[place]);
        else
            json.value(stored.at(place));
    }
    json.endArray();
}

} // namespace

Board load(int round) {
    const std::string key = std::to_string(round);
    const std::vector<Json> entries = getScoreDocument(key)[key].elements();
    Board board{};
    // A place that holds no score is empty, as it is on a new board, and the next score saved there replaces it.
    for (std::size_t place = 0; place < std::min(kPlaces, entries.size()); ++place) {
        if (entries[place].isInt() && entries[place].asInt() >= 0)
            board[place] = entries[place].asInt();
        else
            engine::log::warning("Place {} of the endless board of round {} holds {}, no score; it is left empty",
                                 place + 1, round, entries[place].toString());
    }
    return board;
}

void save(int round, const Board& board) {
    const std::string key = std::to_string(round);
    const Json document = getScoreDocument(key);
    if (!document[key].isArray())
        return;

    JsonWriter json;
    json.beginObject();
    for (const auto& [name, stored] : document.members()) {
        if (name == key)
            writeBoard(json.key(name), stored, board);
        else
            json.member(name, stored);
    }
    UserDataHelper::getInstance().setEndlessScore(json.endObject().text());
}

} // namespace Utils::EndlessBoards
