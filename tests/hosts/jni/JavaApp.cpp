/*
 * Starts a Java virtual machine inside the test process and loads the test app into it through a
 * class loader of its own. The machine is created on first use, and each library path gets one
 * cached app, whose constructor opens the jar and has Probe load the library. Later calls look
 * their classes up through that loader. What the machine prints collects in one locked buffer,
 * which takeWarnings hands over and empties.
 */
#include "hosts/jni/JavaApp.h"

#include "engine/io/Files.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace test {

namespace {

// Guards the output, since the machine may print from threads of its own.
std::mutex outputMutex;
std::string output;

// The machine's own printing, which is where -Xcheck:jni reports.
jint collectOutput(FILE* stream, const char* format, va_list arguments) {
    std::array<char, 1024> line{};
    const int length = std::vsnprintf(line.data(), line.size(), format, arguments);
    std::fputs(line.data(), stream);
    const std::lock_guard lock(outputMutex);
    output += line.data();
    return length;
}

JavaVM* startMachine() {
    // The options point into these strings, so they have to live until the machine has been
    // created.
    std::string check = "-Xcheck:jni";
    std::string collector = "-XX:+UseSerialGC";
    std::string hook = "vfprintf";
    std::array options{JavaVMOption{check.data()}, JavaVMOption{collector.data()},
                       JavaVMOption{hook.data(), reinterpret_cast<void*>(collectOutput)}};
    // The last member, ignoreUnrecognized, is left at zero, so an option that the machine does not
    // know makes the start fail.
    JavaVMInitArgs arguments{JNI_VERSION_1_8, options.size(), options.data()};

    JavaVM* machine = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&machine, &env, &arguments) != JNI_OK)
        throw std::runtime_error("no Java virtual machine");
    return machine;
}

} // namespace

JavaApp& JavaApp::with(const std::filesystem::path& library) {
    static std::map<std::filesystem::path, JavaApp> apps;
    // The constructor runs only for a path that is new. A map does not move its entries, so
    // references handed out earlier stay valid.
    return apps.try_emplace(library, library).first->second;
}

JavaVM& JavaApp::machine() {
    static JavaVM* const machine = startMachine();
    return *machine;
}

std::filesystem::path JavaApp::libraryFolder() {
    // Two levels up and down again: assets in /a/share/game give /a/lib.
    return engine::files::assetFolderOfProgram().parent_path().parent_path() / "lib";
}

std::string JavaApp::takeWarnings() {
    const std::lock_guard lock(outputMutex);
    return std::exchange(output, {});
}

JavaApp::JavaApp(const std::filesystem::path& library) {
    JNIEnv& jni = env();
    jclass urlType = jni.FindClass("java/net/URL");
    jobject jar = jni.NewObject(urlType, jni.GetMethodID(urlType, "<init>", "(Ljava/lang/String;)V"),
                                text("file:" + (libraryFolder() / "test-app.jar").string()));
    jclass loaderType = jni.FindClass("java/net/URLClassLoader");
    // A local reference holds only for one thread and one native frame, whereas the loader is
    // needed for as long as the app lasts.
    m_loader = jni.NewGlobalRef(jni.NewObject(loaderType, jni.GetMethodID(loaderType, "<init>", "([Ljava/net/URL;)V"),
                                              jni.NewObjectArray(1, urlType, jar)));
    call("Probe", "load", "(Ljava/lang/String;)V", text(library));
}

JNIEnv& JavaApp::env() {
    void* env = nullptr;
    machine().GetEnv(&env, JNI_VERSION_1_8);
    return *static_cast<JNIEnv*>(env);
}

void JavaApp::expectNoException() {
    if (env().ExceptionCheck()) {
        // Describing the exception also clears it, so the calls that follow may use JNI again.
        env().ExceptionDescribe();
        ADD_FAILURE() << "Java threw an exception";
    }
}

jclass JavaApp::find(const std::string& type) {
    // A new name starts as null. If loading fails it stays null, and the next call tries again.
    jclass& found = m_classes[type];
    if (!found) {
        // FindClass would ask the system class loader here, as the test's thread has no Java
        // caller. Note that loadClass wants dots in the name, not slashes.
        jmethodID load =
            env().GetMethodID(env().GetObjectClass(m_loader), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
        jobject loaded = env().CallObjectMethod(m_loader, load, text("com.kavlo.brenovastandalone." + type));
        expectNoException();
        found = static_cast<jclass>(env().NewGlobalRef(loaded));
    }
    return found;
}

} // namespace test
