/*
 * Lets another program play the game through text lines. drive() reads a line, answer() splits off
 * the command and wraps the outcome in one JSON object, and perform() acts on the game, or
 * describeTree() reports what is on it. The helpers that read arguments throw when one is missing,
 * which answer() turns into an "error" member, so the session goes on after a bad command.
 */
#include "dev/commands/Commands.h"
#include "dev/game/Game.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelBase.h"
#include "korvlib/config/JsonWriter.h"
#include "online/protocol/Brenova_WebSocket.h"

#include <chrono>
#include <cmath>
#include <iostream>
#include <sstream>
#include <thread>

namespace dev {

using namespace engine;
using Korvlib::JsonWriter;

namespace {

float readNumber(std::istream& arguments) {
    float number = 0;
    if (!(arguments >> number))
        throw std::runtime_error("a number is missing");
    return number;
}

Point readPoint(std::istream& arguments) {
    // Braces evaluate their items from left to right, so x is read before y; the arguments of an
    // ordinary call have no such order.
    return {readNumber(arguments), readNumber(arguments)};
}

std::string readRest(std::istream& arguments) {
    std::string rest;
    // Skips the blanks before the argument but keeps those inside it, so a text or a path may hold
    // spaces. If only blanks are left, getline fails and this throws.
    if (!std::getline(arguments >> std::ws, rest))
        throw std::runtime_error("an argument is missing");
    return rest;
}

void describe(const Node& node, JsonWriter& json) {
    json.beginObject().member("class", className(typeid(node))).member("tag", node.tag());
    if (!node.name().empty())
        json.member("name", node.name());
    if (const auto* label = dynamic_cast<const TextHolder*>(&node))
        json.member("text", label->string());

    const Rect box = node.worldBounds();
    json.key("box").beginArray();
    for (const double number : {box.origin.x, box.origin.y, box.size.width, box.size.height})
        json.value(std::round(number * 100) / 100);
    json.endArray().endObject();
}

void describeTree(const Game& game, JsonWriter& json) {
    const Scene* scene = Director::shared().runningScene();
    // Adds members to the object that answer() has opened. With no scene running, the name is
    // empty.
    json.member("scene", scene ? className(typeid(*scene)) : "").key("nodes").beginArray();
    for (const Node* node : game.nodes())
        describe(*node, json);
    json.endArray();
}

// "shot" is tested last and by exclusion: whatever is neither it nor a command above is refused
// before a file name is read.
void perform(Game& game, const std::string& command, std::istream& arguments) {
    if (command == "wait")
        waitWithServer(game, readNumber(arguments));
    else if (command == "down")
        game.down(readPoint(arguments));
    else if (command == "move")
        game.move(readPoint(arguments));
    else if (command == "up")
        game.up(readPoint(arguments));
    else if (command == "tap")
        game.tap(readPoint(arguments));
    else if (command == "back")
        game.back();
    else if (command == "type")
        game.type(readRest(arguments));
    else if (command == "background")
        game.background();
    else if (command == "foreground")
        game.foreground();
    else if (command != "shot")
        throw std::runtime_error("unknown command: " + command);
    else if (const std::string file = readRest(arguments); !game.screenshot().save(file))
        throw std::runtime_error("cannot write " + file);
}

std::string answer(Game& game, const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;

    JsonWriter json;
    json.beginObject();
    try {
        if (command == "tree") {
            describeTree(game, json);
        } else {
            perform(game, command, words);
            // Written only after perform() returns, so an answer never holds both "ok" and
            // "error".
            json.member("ok", true);
        }
    } catch (const std::runtime_error& error) {
        json.member("error", error.what());
    }
    return json.endObject().text();
}

} // namespace

void waitWithServer(Game& game, float seconds) {
    using namespace std::chrono_literals;
    if (seconds < 0)
        throw std::runtime_error("the time is negative");
    // Rounds to the nearest whole number of frames, so a time under half a frame plays none.
    for (long left = std::lround(seconds / Game::kFrameSeconds); left > 0; --left) {
        // Checked before each frame, so the pauses stop as soon as nothing is pending.
        if (WebSocketNS::Brenova_WebSocket::getInstance().getPendingCount() > 0)
            std::this_thread::sleep_for(2ms);
        game.frames();
    }
}

int drive(const Options& options) {
    const Setup setup(options);
    Game game(options.size);
    game.launch();
    for (std::string line; std::getline(std::cin, line);)
        std::cout << answer(game, line) << std::endl;
    // The end of input is the normal way out, and commands answered with an error do not change
    // the status.
    return EXIT_SUCCESS;
}

} // namespace dev
