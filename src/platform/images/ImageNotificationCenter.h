// Holds the nodes that wait for a CImageDownloader's file, and builds their sprites when it has arrived. Each waits
// under a name that is never used again. UI thread only.
#pragma once

#include "engine/core/NotificationCenter.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <string>

// One holder, and what it is to be given.
struct imgstruct {
    std::string fileName;
    engine::Ref<engine::Node> holder;
    bool useMask = false;
    std::string maskFile;
    std::function<void()> callback;
};

class ImageNotificationCenter {
public:
    static ImageNotificationCenter& sharedImageNotificationCenter();

    // A still or animated picture, or the default one when the file holds neither. Null when it cannot be read.
    static engine::Sprite* getSpriteFromWriteablePath(const std::string& fileName);

    // A still copy of `sprite`, which has its colours only where the mask, stretched over it, is opaque.
    static engine::Sprite* createMaskedSprite(engine::Sprite& sprite, const std::string& maskFile);

    // For a file from an earlier download. One that holds no picture shows nothing.
    static void showSavedImage(const imgstruct& request);

    ~ImageNotificationCenter();

    // Gives the observer's name.
    std::string addObserver(imgstruct request);
    void removeObserver(const std::string& name) { m_observers.removeObserver(this, name); }
    void postNotification(const std::string& name) { m_observers.post(name); }

private:
    void imageLoaded(const std::string& name, const imgstruct& request);

    engine::NotificationCenter m_observers;
    int m_observerCount = 0;
};
