// The native methods of the app's renderer, com.kavlo.brenovastandalone.BrenovaRenderer. All are called on its GL
// thread, with an OpenGL ES 2 context current. Touches are in pixels from the surface's top left.
#include "app/GameApp.h"
#include "engine/core/Log.h"
#include "engine/input/BackKey.h"
#include "engine/input/Touch.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/text/Typeface.h"
#include "hosts/jni/VirtualMachine.h"
#include "korvlib/config/Settings.h"
#include "platform/sdk/KavloSdkWrapper.h"

#include <optional>
#include <string>

namespace {

using engine::Director;
using engine::TouchDispatcher;

engine::Point toWorld(float x, float y) {
    const Director& director = Director::shared();
    return director.toWorld({x, director.frameSize().height - y});
}

} // namespace

extern "C" {

// Before anything else. The paths are absolute; the settings file may be null.
JNIEXPORT void Java_com_kavlo_brenovastandalone_BrenovaRenderer_nativeSetPaths(JNIEnv* env, jobject,
                                                                               jstring assetFolder, jstring dataFolder,
                                                                               jstring settingsFile) {
    engine::files::setAssetFolder(jni::toText(*env, assetFolder));
    engine::files::checkAhead(engine::kTextFont); // The first screen's, while the surface is made.
    engine::files::setDataFolder(jni::toText(*env, dataFolder));
    if (!settingsFile)
        return;
    if (const std::optional<std::string> problem = Korvlib::Settings::shared().load(jni::toText(*env, settingsFile)))
        engine::log::warning("{}", *problem);
}

// For every new surface. The first launches the game; a later one has a new, empty GL context.
JNIEXPORT void Java_com_kavlo_brenovastandalone_BrenovaRenderer_nativeInit(JNIEnv*, jobject, jint width, jint height) {
    if (!GameApp::nativeInit(width, height))
        Director::shared().end();
    KavloSdkWrapper::sharedKavloSdkWrapper(); // The SDK may speak unasked, and its thread must not be the first user.
}

// Sixty times a second. False once the game has ended: the app then shuts the library down, and closes.
JNIEXPORT jboolean Java_com_kavlo_brenovastandalone_BrenovaRenderer_nativeRender(JNIEnv*, jobject, jfloat seconds) {
    Director::shared().runFrame(seconds);
    return !Director::shared().hasEnded();
}

JNIEXPORT void Java_com_kavlo_brenovastandalone_BrenovaRenderer_nativeTouchBegan(JNIEnv*, jobject, jint finger,
                                                                                 jfloat x, jfloat y) {
    TouchDispatcher::shared().fingerDown(finger, toWorld(x, y));
}

JNIEXPORT void Java_com_kavlo_brenovastandalone_BrenovaRenderer_nativeTouchMoved(JNIEnv*, jobject, jint finger,
                                                                                 jfloat x, jfloat y) {
    TouchDispatcher::shared().fingerMoved(finger, toWorld(x, y));
}

JNIEXPORT void Java_com_kavlo_brenovastandalone_BrenovaRenderer_nativeTouchEnded(JNIEnv*, jobject, jint finger,
                                                                                 jfloat x, jfloat y) {
    TouchDispatcher::shared().fingerUp(finger, toWorld(x, y));
}

JNIEXPORT void Java_com_kavlo_brenovastandalone_BrenovaRenderer_nativeTouchCancelled(JNIEnv*, jobject, jint finger) {
    TouchDispatcher::shared().fingerCancelled(finger);
}

JNIEXPORT void Java_com_kavlo_brenovastandalone_BrenovaRenderer_nativeBackKey(JNIEnv*, jobject) {
    engine::BackKeyDispatcher::shared().press();
}

// While the context still lives, so that what was drawn into textures can be kept.
JNIEXPORT void Java_com_kavlo_brenovastandalone_BrenovaRenderer_nativeOnPause(JNIEnv*, jobject) {
    Director::shared().enterBackground();
}

JNIEXPORT void Java_com_kavlo_brenovastandalone_BrenovaRenderer_nativeOnResume(JNIEnv*, jobject) {
    Director::shared().enterForeground();
}

// Nothing may be called after this, on any thread.
JNIEXPORT void Java_com_kavlo_brenovastandalone_BrenovaRenderer_nativeShutDown(JNIEnv*, jobject) {
    Director::shutDown();
}

} // extern "C"
