// The fixture of whole-game tests: the real game without a window (see dev::Game), on a scripted phone, from an empty
// data folder. A test that wants a server makes a test::GameServer. A node that a test asks for and that is not on
// screen fails it with an exception.
#pragma once

#include "dev/game/Game.h"
#include "engine/text/Label.h"
#include "support/Sandbox.h"
#include "support/ScreenTest.h"
#include "support_online/GameServer.h"
#include "support_platform/ScriptedJava.h"

#include <gmock/gmock.h>

namespace test {

class Scenario : public testing::Test, public dev::Game {
public:
    // Taps the node of that member or handler name, and waits for what follows.
    void press(std::string_view name) {
        tap(name);
        settle();
    }

    // Taps the first visible label that holds the text.
    void tapText(std::string_view text) {
        for (engine::Label* label : findAll<engine::Label>()) {
            if (label->string().find(text) != std::string::npos) {
                tap(*label);
                return settle();
            }
        }
        FAIL() << text;
    }

protected:
    using Game::Game;

    // Ends the program, keeping what it stored. Launch it again afterwards.
    void quit() {
        restart();
        phone.connect();
    }

    ScriptedJava phone;
};

} // namespace test
