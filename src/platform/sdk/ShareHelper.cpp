/*
 * Forwards share requests to static Java methods and renders the running scene into a JPEG. A
 * screenshot has to be saved before its name is passed on as the image file of a share.
 */
#include "platform/sdk/ShareHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "korvlib/errors/ErrorHook.h"
#include "platform/java/Methods.h"

#include <cmath>

namespace Utils {

ShareHelper& ShareHelper::shareInstance() {
    return engine::singleton<ShareHelper>();
}

void ShareHelper::showShareLayer(const std::string& text, const std::string& imageFile) {
    java::callStatic(java::activity::kShowShareLayer, text, imageFile);
}

void ShareHelper::share(_ShareType channel, const std::string& text, const std::string& imageFile) {
    java::callStatic(java::activity::kShare, static_cast<int>(channel), text, imageFile);
}

void ShareHelper::screenShotScene(const std::string& fileName) {
    kv::check(!fileName.empty(), "screenShotScene:: file name is empty");

    const engine::Director& director = engine::Director::shared();
    const engine::Size window = director.winSize();
    auto* canvas =
        engine::make<engine::RenderTexture>(engine::Size{std::trunc(window.width), std::trunc(window.height)}, 1.0f);
    // Without a running scene nothing is painted, but the canvas is still saved.
    if (engine::Scene* scene = director.runningScene())
        canvas->paint(*scene);
    if (!canvas->toImage().save(engine::files::dataFolder() / fileName, engine::Image::Format::Jpeg))
        engine::log::warning("The screenshot {} could not be saved", fileName);
}

} // namespace Utils
