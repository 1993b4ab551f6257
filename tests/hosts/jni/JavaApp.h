// The test app of java/, inside a real virtual machine that checks every JNI call. Like a phone's app it has a class
// loader of its own. A process gets one machine, and a library one loader, so an app lasts as long as the process.
#pragma once

#include <jni.h>

#include <filesystem>
#include <map>
#include <string>

namespace test {

class JavaApp {
public:
    // The app that has loaded this library.
    static JavaApp& with(const std::filesystem::path& library);

    static JavaVM& machine();
    static std::filesystem::path libraryFolder();

    // What the machine has complained of since this was last called.
    static std::string takeWarnings();

    explicit JavaApp(const std::filesystem::path& library);

    // Calls a static method of a class in the app's package, on the test's own thread. An exception fails the test.
    template <class... Args>
    void call(const char* type, const char* method, const char* descriptor, Args... args) {
        env().CallStaticVoidMethod(find(type), env().GetStaticMethodID(find(type), method, descriptor), args...);
        expectNoException();
    }

    template <class... Args>
    bool ask(const char* type, const char* method, const char* descriptor, Args... args) {
        const bool answer =
            env().CallStaticBooleanMethod(find(type), env().GetStaticMethodID(find(type), method, descriptor), args...);
        expectNoException();
        return answer;
    }

    static jstring text(const std::string& ascii) { return env().NewStringUTF(ascii.c_str()); }

private:
    static JNIEnv& env();
    static void expectNoException();

    jclass find(const std::string& type);

    jobject m_loader = nullptr;
    std::map<std::string, jclass> m_classes;
};

} // namespace test
