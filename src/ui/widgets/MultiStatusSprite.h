// A sprite that shows one frame for each value of an enumeration. A status with a null frame hides it; one without an
// entry is a fatal mistake. Make it with engine::create, which calls init().
#pragma once

#include "engine/scene/Sprite.h"
#include "korvlib/errors/ErrorHook.h"

#include <map>

namespace UI {

template <class Status>
class MultiStatusSprite : public engine::Sprite {
public:
    bool init() {
        initStatusFrame();
        setStatus(m_initialStatus);
        return true;
    }

    virtual void setStatus(Status status) {
        m_status = status;
        const auto entry = m_statusFrames.find(status);
        kv::check(entry != m_statusFrames.end(), "status frame not found");
        setVisible(setFrameIfPresent(entry->second));
    }

    Status getStatus() const { return m_status; }

protected:
    // Fills m_statusFrames.
    virtual void initStatusFrame() = 0;

    Status m_initialStatus{};
    std::map<Status, engine::Ref<engine::SpriteFrame>> m_statusFrames;

private:
    Status m_status{};
};

} // namespace UI
