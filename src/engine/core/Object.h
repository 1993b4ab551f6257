// Engine objects are reference counted. make<T>() gives a new object to the release pool, which holds it until the
// end of the frame; whoever needs it for longer keeps a Ref (a parent node does so for its children). A bare pointer
// never owns. Counts are not atomic: objects belong to the UI thread.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

class Object {
public:
    Object() = default;
    Object(const Object&) noexcept {}
    Object& operator=(const Object&) noexcept { return *this; }
    virtual ~Object() = default;

    int referenceCount() const { return m_references; }

private:
    template <class>
    friend class Ref;

    void retain() const { ++m_references; }
    void release() const;

    mutable int m_references = 0;
};

// The one owning handle. It converts to and from a bare pointer, so it is passed around as one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object(object) {
        if (m_object)
            static_cast<const Object*>(m_object)->retain();
    }
    Ref(const Ref& other) : Ref(other.m_object) {}
    Ref(Ref&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    template <class U>
    Ref(const Ref<U>& other) requires std::convertible_to<U*, T*> : Ref(other.get()) {}
    ~Ref() {
        if (m_object)
            static_cast<const Object*>(m_object)->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }

private:
    T* m_object = nullptr;
};

// A hold on a listener for the length of a callback, if it is an engine object that handles own; else null.
template <class Listener>
Ref<Object> keepAlive(Listener* listener) {
    auto* object = dynamic_cast<Object*>(listener);
    return object && object->referenceCount() > 0 ? object : nullptr;
}

// Holds the object until the release pool is next drained.
void keepUntilFrameEnd(Ref<const Object> object);

// The director calls this at the end of each frame.
void drainReleasePool();

// A new object that lives until the end of the frame, or for as long as a Ref holds it.
template <std::derived_from<Object> T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    keepUntilFrameEnd(object);
    return object;
}

// A new object that only the returned handle holds.
template <std::derived_from<Object> T, class... Args>
Ref<T> makeRef(Args&&... args) {
    return new T(std::forward<Args>(args)...);
}

// For classes whose set-up can fail or calls virtual functions: constructs, then calls init(args...). Null on failure.
template <std::derived_from<Object> T, class... Args>
T* create(Args&&... args) {
    T* object = make<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

} // namespace engine
