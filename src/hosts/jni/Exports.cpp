// The library's load hook, and the native methods through which the app's services answer. Java may declare them
// static or not, and call them on any thread.
#include "hosts/jni/VirtualMachine.h"
#include "platform/java/Callbacks.h"

#include <memory>

namespace callbacks = java::callbacks;

extern "C" {

// The machine calls this once, while it loads the library. The connection is made before
// returning, so the Java side is in place before a native method can answer. The returned value is
// the JNI version the library asks for, and a machine that does not know it refuses the library.
JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    java::connect(std::make_shared<jni::VirtualMachine>(*vm));
    return jni::kVersion;
}

// `user` is a local reference that ends when this method returns, so a global one is handed on. A
// null user stays null.
JNIEXPORT void Java_com_kavlo_brenovastandalone_KavloSdkWrapper_onLoginComplete(JNIEnv* env, jobject, jobject user) {
    callbacks::sdk::onLoginComplete(jni::toObject(*env, user));
}

JNIEXPORT void Java_com_kavlo_brenovastandalone_KavloSdkWrapper_onLoginCancel(JNIEnv*, jobject) {
    callbacks::sdk::onLoginCancel();
}

JNIEXPORT void Java_com_kavlo_brenovastandalone_KavloSdkWrapper_onLogOut(JNIEnv*, jobject) {
    callbacks::sdk::onLogOut();
}

// Only the code and the amount go on; the message is dropped.
JNIEXPORT void Java_com_kavlo_brenovastandalone_KavloSdkWrapper_onPayComplete(JNIEnv*, jobject, jint code,
                                                                              jstring /*message*/, jint amount) {
    callbacks::sdk::onPayComplete(code, amount);
}

JNIEXPORT void Java_com_kavlo_brenovastandalone_KavloSdkWrapper_onPayCancel(JNIEnv*, jobject) {
    callbacks::sdk::onPayCancel();
}

JNIEXPORT void Java_com_kavlo_brenovastandalone_KavloSdkWrapper_onPayParseJsonError(JNIEnv*, jobject) {
    callbacks::sdk::onPayParseJsonError();
}

// The four update outcomes become one flag: yes gives true, while none, a network error and any
// other error give false. The callback therefore cannot tell a failed check from one that found
// nothing.
JNIEXPORT void Java_com_kavlo_brenovastandalone_KavloSdkWrapper_onUpdateYes(JNIEnv*, jobject) {
    callbacks::sdk::onUpdate(true);
}

JNIEXPORT void Java_com_kavlo_brenovastandalone_KavloSdkWrapper_onUpdateNone(JNIEnv*, jobject) {
    callbacks::sdk::onUpdate(false);
}

JNIEXPORT void Java_com_kavlo_brenovastandalone_KavloSdkWrapper_onUpdateNetError(JNIEnv*, jobject) {
    callbacks::sdk::onUpdate(false);
}

JNIEXPORT void Java_com_kavlo_brenovastandalone_KavloSdkWrapper_onUpdateError(JNIEnv*, jobject) {
    callbacks::sdk::onUpdate(false);
}

JNIEXPORT void Java_com_kavlo_quelmor_BrenovaJniHelper_setPackageName(JNIEnv* env, jobject, jstring name) {
    callbacks::app::setPackageName(jni::toText(*env, name));
}

JNIEXPORT void Java_com_kavlo_quelmor_BrenovaJniHelper_exitApp(JNIEnv*, jobject) {
    callbacks::app::exitApp();
}

// Each text is copied out of Java before the callback runs, and a null one arrives as an empty
// text.
JNIEXPORT void Java_com_kavlo_quelmor_BrenovaJniHelper_setAuthResult(JNIEnv* env, jobject, jstring userId,
                                                                     jstring time) {
    callbacks::app::setAuthResult(jni::toText(*env, userId), jni::toText(*env, time));
}

// Java waits for this answer, so the callback runs to its end on the calling thread.
JNIEXPORT jboolean Java_com_kavlo_brenovastandalone_MobileMMHelper_isFirstPurchase(JNIEnv*, jobject) {
    return callbacks::billing::isFirstPurchase();
}

// The callback gets a C++ copy, which does not depend on this thread's environment or on the Java
// string's life.
JNIEXPORT void Java_com_kavlo_brenovastandalone_MobileMMHelper_onPaySuccess(JNIEnv* env, jobject, jstring text) {
    callbacks::billing::onPaySuccess(jni::toText(*env, text));
}

JNIEXPORT void Java_com_kavlo_brenovastandalone_MobileMMHelper_onPayFailed(JNIEnv* env, jobject, jstring text) {
    callbacks::billing::onPayFailed(jni::toText(*env, text));
}

JNIEXPORT void Java_com_kavlo_brenovastandalone_ShareHelper_onShareSuccess(JNIEnv*, jobject, jint channel) {
    callbacks::share::onShareSuccess(channel);
}

} // extern "C"
