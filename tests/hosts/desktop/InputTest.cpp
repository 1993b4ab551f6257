// What a test under X cannot make: a touch screen, and an input method.
#include "hosts/desktop/Input.h"

#include "engine/controls/EditBox.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "hosts/desktop/Window.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

// Feeds SDL events through the real queue and is itself the receiver at the far end: Input turns
// them into touches, and the dispatcher hands those back to this fixture.
class InputTest : public testing::Test, public engine::TouchDelegate {
protected:
    InputTest() { engine::TouchDispatcher::shared().add(*this, 0, engine::Swallow::Yes); }

    // SDL copies the event into its queue, so the local may go. Polling at once handles one event
    // before the next is sent.
    void send(SDL_Event event) {
        SDL_PushEvent(&event);
        input.poll();
    }

    // SDL gives finger positions as fractions of the window, with y growing downwards.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        send({.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}});
    }

    bool onTouchBegan(engine::Touch&) override { return true; }
    void onTouchEnded(engine::Touch& touch) override {
        drags.push_back(fmt::format("{} {} to {} {}", touch.startLocation().x, touch.startLocation().y,
                                    touch.location().x, touch.location().y));
    }

    // The window comes first because `input` is built on it and must be destroyed before it.
    desktop::Window window{{960, 640}, false};
    desktop::Input input{window};
    std::vector<std::string> drags;
};

TEST_F(InputTest, FingersAreToldApart) {
    finger(SDL_FINGERDOWN, 1, 0.25f, 0.25f);
    finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f);
    finger(SDL_FINGERUP, 1, 0.25f, 1);
    finger(SDL_FINGERUP, 2, 1, 0.5f);
    // Finger 1 starts at 0.25 * 960 = 240 and (1 - 0.25) * 640 = 480, since the game's y grows
    // upwards. The two drags overlap, so mixing up the ids would swap their starts.
    EXPECT_THAT(drags, ElementsAre("240 480 to 240 0", "480 320 to 960 320"));
}

TEST_F(InputTest, NoTouchBeginsOnTheBarsAndADragStopsAtThem) {
    engine::Director::shared().setViewport({240, 160, 480, 320});
    finger(SDL_FINGERDOWN, 1, 0.125f, 0.5f);
    finger(SDL_FINGERUP, 1, 0.5f, 0.5f);
    finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    finger(SDL_FINGERUP, 1, 0.125f, 0.5f);
    // Window x 0.125 is pixel 120, left of the viewport's edge at 240, so the first drag never
    // begins. The second starts at (480 - 240) * 2 = 480, and its end is held at 0.
    EXPECT_THAT(drags, ElementsAre("480 320 to 0 320"));
}

TEST_F(InputTest, TypingGoesToTheFocusedBoxUntilEscape) {
    const auto press = [this](SDL_Keycode key) { send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}}); };
    auto* box = engine::make<engine::EditBox>(engine::Size{200, 40}, nullptr);
    std::string submitted;
    box->setReturnHandler([&](engine::EditBox& returned) { submitted = returned.text(); });
    EXPECT_FALSE(SDL_IsTextInputActive());

    box->focus();
    EXPECT_TRUE(SDL_IsTextInputActive());
    send({.edit = {.type = SDL_TEXTEDITING, .text = "xiaoya"}});
    send({.text = {.type = SDL_TEXTINPUT, .text = "小鸭子"}});
    press(SDLK_BACKSPACE);
    press(SDLK_RETURN);
    // The unfinished composition "xiaoya" adds nothing, and one backspace removes a whole
    // character, not one of its three bytes.
    EXPECT_EQ(submitted, "小鸭");

    // Focused again, so that the check of Escape doesn't depend on what Return did to the focus.
    box->focus();
    press(SDLK_ESCAPE);
    EXPECT_FALSE(SDL_IsTextInputActive());
}

} // namespace
