#include "screens/stage/result/EndlessRankLayer.h"

#include "engine/actions/Actions.h"
#include "engine/text/BitmapLabel.h"
#include "korvlib/config/Json.h"
#include "korvlib/config/JsonWriter.h"
#include "player/UserDataHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <span>

namespace UI {

using namespace engine;
using Korvlib::Json;
using Korvlib::JsonWriter;

namespace {

constexpr float kBlinkSeconds = 2;
constexpr int kBlinks = 3;

// With a board of zeros under `key` if it has nothing there. Missing when the stored text is no JSON object.
Json getScoreDocument(const std::string& key) {
    const std::string text = Utils::UserDataHelper::getInstance().getEndlessScore().value_or("");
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
    for (std::size_t place = 0; place < EndlessRankLayer::kPlaces; ++place)
        extended.value(0);
    return Json::parse(extended.endArray().endObject().text());
}

// The board keeps its length.
void writeBoard(JsonWriter& json, const Json& board, std::span<const int> scores) {
    json.beginArray();
    for (std::size_t place = 0; place < board.size(); ++place) {
        if (place < scores.size())
            json.value(scores[place]);
        else
            json.value(board.at(place));
    }
    json.endArray();
}

} // namespace

void EndlessRankLayer::bind(LayoutBinder& layout) {
    for (std::size_t place = 0; place < kPlaces; ++place)
        layout.member(fmt::format("m_score{}", place), m_places[place]);
    layout.member("m_textLayer", m_textLayer);
    layout.member("m_score", m_score);
    layout.member("m_startButton", m_startButton);
    layout.member("m_restartButton", m_restartButton);
    layout.handler("onBtnStartUpInside", this, &EndlessRankLayer::onBtnStartUpInside);
    layout.handler("onBtnRestartUpInside", this, &EndlessRankLayer::onBtnRestartUpInside);
    layout.handler("onBtnBackUpInside", this, &EndlessRankLayer::onBtnBackUpInside);
}

void EndlessRankLayer::changeToStart(int level) {
    setLevel(level, false);
    loadScore();
    updateView();
}

void EndlessRankLayer::changeToEnd(int level, int score) {
    setLevel(level, true);
    m_score->setString(std::to_string(score));
    loadScore();
    m_scores.back() = score;
    std::ranges::sort(m_scores, std::greater{});
    updateView();
    blinkScore(score);
    saveScore();
}

void EndlessRankLayer::setLevel(int level, bool afterGame) {
    m_level = level;
    m_startButton->setVisible(!afterGame);
    m_restartButton->setVisible(afterGame);
    m_textLayer->setVisible(afterGame);
}

void EndlessRankLayer::loadScore() {
    const std::string key = std::to_string(m_level);
    const std::vector<Json> entries = getScoreDocument(key)[key].elements();
    for (std::size_t place = 0; place < std::min(kPlaces, entries.size()); ++place)
        m_scores[place] = entries[place].isInt() ? entries[place].asInt() : 0;
}

void EndlessRankLayer::saveScore() const {
    const std::string key = std::to_string(m_level);
    const Json document = getScoreDocument(key);
    if (!document[key].isArray())
        return;

    JsonWriter json;
    json.beginObject();
    for (const auto& [name, board] : document.members()) {
        if (name == key)
            writeBoard(json.key(name), board, std::span(m_scores).first(kPlaces));
        else
            json.member(name, board);
    }
    Utils::UserDataHelper::getInstance().setEndlessScore(json.endObject().text());
}

void EndlessRankLayer::updateView() {
    for (std::size_t place = 0; place < kPlaces; ++place)
        m_places[place]->setString(std::to_string(m_scores[place]));
}

void EndlessRankLayer::blinkScore(int score) {
    const auto place = static_cast<std::size_t>(std::ranges::find(m_scores, score) - m_scores.begin());
    if (place < kPlaces)
        m_places[place]->runAction(act::repeatForever(act::blink(kBlinkSeconds, kBlinks)));
}

} // namespace UI
