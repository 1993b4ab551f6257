// The stock actions, for Node::runAction. Each lives until the end of the frame unless something runs or holds it:
//
//     node->runAction(act::sequence({act::backOut(act::scaleTo(0.3f, 1)), act::wait(1), act::removeSelf()}));
//
// All can be copied and reversed. The reverse of a change "to" a value goes back to where that change last began.
#pragma once

#include "engine/scene/Action.h"

#include <functional>
#include <vector>

namespace engine {

struct SpriteFrame;

namespace act {

// Changes over time. Start values are taken when the step starts.
Action* moveTo(float seconds, Point position);
Action* moveBy(float seconds, Point distance); // Adds to whatever else moves the node meanwhile.
Action* bezierTo(float seconds, Point firstControl, Point secondControl, Point end);
Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float x, float y);
Action* scaleBy(float seconds, float factor);
Action* scaleBy(float seconds, float x, float y);
Action* rotateTo(float seconds, float degrees); // The shorter way round.
Action* rotateBy(float seconds, float degrees);
Action* fadeIn(float seconds);  // Always from 0.
Action* fadeOut(float seconds); // Always from 255.
Action* fadeTo(float seconds, std::uint8_t opacity);
Action* blink(float seconds, int blinks); // Leaves the node as visible as it was.
Action* wait(float seconds);

// Shows the frames on a sprite in turn. Null frames are left out; an empty one shows nothing.
Action* animate(const std::vector<SpriteFrame*>& frames, float secondsPerFrame);

// Hands the share of the time that has passed to a function.
Action* tween(float seconds, std::function<void(Node&, float t)> apply);

// Instants.
Action* show();
Action* hide();
Action* place(Point position);
Action* removeSelf();
Action* call(std::function<void()> function);
Action* call(std::function<void(Node&)> function);

template <class T, class Base, class Result>
Action* call(T* object, Result (Base::*method)()) {
    return call([object, method] { (object->*method)(); });
}

// Combinations; null steps are left out. A long frame skips no step. When a step stops its own sequence, by removing
// the node for one, the instants that directly follow it still happen.
Action* sequence(const std::vector<Action*>& steps);
Action* spawn(const std::vector<Action*>& actions);

// Never done, so it cannot be a step of another action.
Action* repeatForever(Action* action);

// Easings.
Action* backOut(Action* action);
Action* exponentialIn(Action* action);
Action* exponentialOut(Action* action);
Action* sineIn(Action* action);
Action* elasticOut(Action* action, float period = 0.3f);
Action* bounceOut(Action* action);

} // namespace act

} // namespace engine
