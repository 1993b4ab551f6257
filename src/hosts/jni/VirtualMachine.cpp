/*
 * Carries calls from C++ to Java through JNI and converts values both ways. A call opens a Scope
 * for the thread's environment, finds the class and the method, converts the arguments, invokes,
 * and converts the result before the scope drops its local references. Objects that must live
 * longer are held by GlobalObject. Since JNI allows hardly any call while an exception is pending,
 * exceptions are cleared between these stages.
 */
#include "hosts/jni/VirtualMachine.h"

#include "engine/core/Log.h"
#include "platform/java/Methods.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

namespace jni {

namespace {

// The calling thread's environment. A thread that Java did not start is attached for the length of the scope.
// Local references made in the scope end with it.
class Scope {
public:
    explicit Scope(JavaVM& vm) : m_vm(vm) {
        auto** env = reinterpret_cast<void**>(&m_env);
        // Only a thread the machine does not know is attached here, so the destructor never
        // detaches one that Java or an outer scope attached.
        if (vm.GetEnv(env, kVersion) == JNI_EDETACHED)
            m_attached = vm.AttachCurrentThread(env, nullptr) == JNI_OK;
        m_open = m_env && m_env->PushLocalFrame(kLocalReferences) == JNI_OK;
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() {
        // The frame goes first: once the thread is detached, its environment may no longer be
        // used.
        if (m_open)
            m_env->PopLocalFrame(nullptr);
        if (m_attached)
            m_vm.DetachCurrentThread();
    }

    // Null when the machine has ended or is out of memory.
    JNIEnv* env() const { return m_open ? m_env : nullptr; }

private:
    // The room the frame is sure to have. Each text argument takes four: the byte array, the
    // String class, the charset name and the string itself.
    static constexpr jint kLocalReferences = 32;

    JavaVM& m_vm;
    JNIEnv* m_env = nullptr;
    bool m_attached = false;
    bool m_open = false;
};

// A global reference, valid on any thread until it is deleted. It remembers the machine and not
// the environment, because an environment belongs to one thread and the last owner may let go on
// another.
class GlobalObject final : public java::Object {
public:
    GlobalObject(JNIEnv& env, jobject object) : m_reference(env.NewGlobalRef(object)) { env.GetJavaVM(&m_vm); }
    GlobalObject(const GlobalObject&) = delete;
    GlobalObject& operator=(const GlobalObject&) = delete;
    ~GlobalObject() override {
        if (const Scope scope(*m_vm); scope.env())
            scope.env()->DeleteGlobalRef(m_reference);
    }

    // The cast is unchecked, so an object passed here has to come from toObject(). The reference
    // is borrowed and lasts only as long as the object.
    static jobject of(const java::Object* object) {
        return object ? static_cast<const GlobalObject*>(object)->m_reference : nullptr;
    }

private:
    JavaVM* m_vm = nullptr;
    jobject m_reference;
};

// Whether Java has thrown. No other JNI call is allowed until that is cleared.
bool clearException(JNIEnv& env) {
    const bool thrown = env.ExceptionCheck();
    env.ExceptionClear();
    return thrown;
}

// Goes through a byte array because NewStringUTF() expects modified UTF-8, which writes NUL and
// characters beyond U+FFFF differently. The result is a local reference, or null if a step threw.
jobject toString(JNIEnv& env, std::string_view text) {
    const auto size = static_cast<jsize>(text.size());
    jbyteArray bytes = env.NewByteArray(size);
    if (clearException(env))
        return nullptr;
    env.SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));

    jclass type = env.FindClass("java/lang/String");
    jmethodID decode = env.GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    jobject string = env.NewObject(type, decode, bytes, env.NewStringUTF("UTF-8"));
    return clearException(env) ? nullptr : string;
}

// Visits a java::Value. A jvalue is a union that carries no type, so the value's kind has to match
// the method's descriptor.
struct ToArgument {
    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool flag) const { return {.z = flag}; }
    jvalue operator()(std::int32_t number) const { return {.i = number}; }
    jvalue operator()(std::int64_t number) const { return {.j = number}; }
    jvalue operator()(const std::string& text) const { return {.l = toString(env, text)}; }
    jvalue operator()(const java::ObjectRef& object) const { return {.l = GlobalObject::of(object.get())}; }

    JNIEnv& env;
};

// JNI has one function for each kind of method and type of result; the descriptor's end says which.
java::Value invoke(JNIEnv& env, jclass type, jobject target, jmethodID id, std::string_view descriptor,
                   const jvalue* arguments) {
    // Takes the instance and the static form of one JNI function and calls the one that fits: no
    // target means a static method.
    const auto either = [&](auto onObject, auto onClass) {
        return target ? (env.*onObject)(target, id, arguments) : (env.*onClass)(type, id, arguments);
    };
    const std::string_view resultType = descriptor.substr(descriptor.find(')') + 1);
    if (resultType == "V") {
        either(&JNIEnv::CallVoidMethodA, &JNIEnv::CallStaticVoidMethodA);
        return {};
    }
    if (resultType == "Z")
        return either(&JNIEnv::CallBooleanMethodA, &JNIEnv::CallStaticBooleanMethodA) != JNI_FALSE;
    if (resultType == "I")
        return std::int32_t{either(&JNIEnv::CallIntMethodA, &JNIEnv::CallStaticIntMethodA)};
    if (resultType == "J")
        return std::int64_t{either(&JNIEnv::CallLongMethodA, &JNIEnv::CallStaticLongMethodA)};

    jobject result = either(&JNIEnv::CallObjectMethodA, &JNIEnv::CallStaticObjectMethodA);
    // The exception is left pending, for call() to log and clear; converting the result before
    // that would break JNI's rules.
    if (env.ExceptionCheck())
        return {};
    if (resultType == "Ljava/lang/String;")
        return toText(env, static_cast<jstring>(result));
    return toObject(env, result);
}

} // namespace

std::string toText(JNIEnv& env, jstring string) {
    if (!string)
        return {};
    // The reverse of toString(): Java encodes the text as standard UTF-8, and the bytes are copied
    // out by length, so a NUL inside the text survives.
    jmethodID encode = env.GetMethodID(env.GetObjectClass(string), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env.CallObjectMethod(string, encode, env.NewStringUTF("UTF-8")));
    if (clearException(env))
        return {};

    const jsize size = env.GetArrayLength(bytes);
    std::string text(size, '\0');
    env.GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(text.data()));
    return text;
}

java::ObjectRef toObject(JNIEnv& env, jobject object) {
    return object ? std::make_shared<GlobalObject>(env, object) : nullptr;
}

// If a step fails, m_classLoader stays null and findClass() falls back to FindClass().
VirtualMachine::VirtualMachine(JavaVM& vm) : m_vm(vm) {
    const Scope scope(vm);
    JNIEnv* env = scope.env();
    if (!env)
        return;
    jclass activity = env->FindClass(java::activity::kClass);
    if (clearException(*env))
        return;
    // `activity` is itself a class object, so its own class is java.lang.Class, which is where
    // getClassLoader() is found.
    jmethodID getLoader =
        env->GetMethodID(env->GetObjectClass(activity), "getClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = env->CallObjectMethod(activity, getLoader);
    if (!clearException(*env))
        m_classLoader = toObject(*env, loader);
}

// Returns an empty value on failure, as it also does for a void method.
java::Value VirtualMachine::call(const java::Method& method, const java::Object* target, java::Arguments arguments) {
    const Scope scope(m_vm);
    if (!scope.env())
        return {};
    JNIEnv& env = *scope.env();

    jobject object = GlobalObject::of(target);
    jclass type = findClass(env, method.classPath);
    jmethodID id = nullptr;
    // Without a target the method is looked up as static. A target of another class leaves the id
    // null and ends in the warning below, not in a call on the wrong object.
    if (type && !object)
        id = env.GetStaticMethodID(type, method.name, method.descriptor);
    else if (type && env.IsInstanceOf(object, type))
        id = env.GetMethodID(type, method.name, method.descriptor);
    // A failed lookup leaves an exception pending, so it is cleared before the id is tested.
    if (clearException(env) || !id) {
        engine::log::warning("The Java side has no {}.{}{}", method.classPath, method.name, method.descriptor);
        return {};
    }

    std::vector<jvalue> values;
    for (const java::Value& argument : arguments)
        values.push_back(std::visit(ToArgument{env}, argument));

    // The result is already a C++ value or a global reference, so it outlives the scope's frame.
    java::Value result = invoke(env, type, object, id, method.descriptor, values.data());
    if (clearException(env)) {
        engine::log::warning("{}.{} threw an exception", method.classPath, method.name);
        return {};
    }
    return result;
}

jclass VirtualMachine::findClass(JNIEnv& env, std::string path) const {
    jobject type = nullptr;
    if (jobject loader = GlobalObject::of(m_classLoader.get())) {
        // loadClass() wants dots, "java.lang.String", where FindClass() wants slashes. The path is
        // taken by value so that it can be changed here.
        std::ranges::replace(path, '/', '.');
        jmethodID load =
            env.GetMethodID(env.GetObjectClass(loader), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
        type = env.CallObjectMethod(loader, load, env.NewStringUTF(path.c_str()));
    } else {
        type = env.FindClass(path.c_str());
    }
    return clearException(env) ? nullptr : static_cast<jclass>(type);
}

} // namespace jni
