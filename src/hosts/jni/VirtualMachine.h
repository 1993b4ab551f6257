// The Java side as a real virtual machine, through JNI. Classes are found with the app's class loader, so a call
// works on any thread; each runs in a frame of its own and leaves no local reference behind. An exception thrown by
// Java is logged and cleared, and the call then counts as not made.
#pragma once

#include "platform/java/Java.h"

#include <jni.h>

#include <string>

namespace jni {

inline constexpr jint kVersion = JNI_VERSION_1_4;

// As standard UTF-8, which JNI's own "modified" form is not. A null string is an empty text.
std::string toText(JNIEnv& env, jstring string);

// Keeps the object beyond the running native call. Null gives null.
java::ObjectRef toObject(JNIEnv& env, jobject object);

class VirtualMachine final : public java::Side {
public:
    // To be made while the library is being loaded: only then is JNI sure to see the app's classes.
    explicit VirtualMachine(JavaVM& vm);

    java::Value call(const java::Method& method, const java::Object* target, java::Arguments arguments) override;

private:
    jclass findClass(JNIEnv& env, std::string path) const;

    JavaVM& m_vm;
    java::ObjectRef m_classLoader;
};

} // namespace jni
