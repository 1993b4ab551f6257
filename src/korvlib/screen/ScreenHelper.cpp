/*
 * Reads the director's visible area when the Screen singleton is built and returns that stored
 * rect afterwards, so the director's view must be set up before the first call.
 */
#include "korvlib/screen/ScreenHelper.h"

#include "engine/core/Singleton.h"
#include "engine/scene/Director.h"

namespace Utils {

namespace {

struct Screen {
    engine::Rect visibleRect{engine::Director::shared().visibleOrigin(), engine::Director::shared().visibleSize()};
};

} // namespace

engine::Rect ScreenHelper::getVisibleRect() {
    return engine::singleton<Screen>().visibleRect;
}

} // namespace Utils
