// A picture from a web server, with a link. Until the picture has come, and if it never does, the sprite stays as it
// is.
#pragma once

#include "engine/layout/LayoutBinder.h"
#include "engine/scene/Sprite.h"
#include "korvlib/events/Event.h"

#include <string>

namespace UI {

class RemoteImage;

class BannerSprite : public engine::Sprite, public engine::LayoutListener, public Korvlib::EventTarget {
public:
    void setData(const std::string& imageUrl, std::string linkUrl);

    // Opens the link, if there is one, in the system's browser.
    void click() const;

    void onNodeLoaded(engine::Node* node) override;

private:
    void onRemoteImageDone(RemoteImage* image);

    std::string m_linkUrl;
};

} // namespace UI
