#include "engine/core/Object.h"

#include "engine/core/Singleton.h"

#include <vector>

namespace engine {

namespace {

class ReleasePool {
public:
    ~ReleasePool() { drain(); }

    void add(Ref<const Object> object) { m_objects.push_back(std::move(object)); }

    // A destructor may add to the pool, so the list is walked by index.
    void drain() {
        for (std::size_t index = 0; index < m_objects.size(); ++index) // NOLINT(modernize-loop-convert)
            std::exchange(m_objects[index], nullptr);
        m_objects.clear();
    }

private:
    std::vector<Ref<const Object>> m_objects;
};

// A dying object's count is parked far from zero, so that a Ref taken inside its destructor cannot delete it again.
constexpr int kDying = 1 << 30;

} // namespace

void Object::release() const {
    if (--m_references == 0) {
        m_references = kDying;
        delete this;
    }
}

void keepUntilFrameEnd(Ref<const Object> object) {
    if (object && object->referenceCount() < kDying)
        singleton<ReleasePool>().add(std::move(object));
}

void drainReleasePool() {
    singleton<ReleasePool>().drain();
}

} // namespace engine
