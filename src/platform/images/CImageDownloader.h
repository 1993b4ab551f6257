// Puts a picture from the web, such as an avatar, into the middle of a node. The picture is kept as a file of the
// data folder, under a name that the game chooses. When a download fails, the node simply stays as it is.
// UI thread only.
#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <string>

namespace engine {
class Node;
}

class CImageDownloader : public engine::Object {
public:
    static CImageDownloader* create() { return engine::make<CImageDownloader>(); }

    // A file that is already there is shown at once, and `callback` is then not called. Without a holder, the file is
    // only fetched. A request takes the place of this downloader's last one.
    void SendHttpRequest(std::function<void()> callback, const std::string& url, engine::Node* holder,
                         const std::string& fileName);

    // Lets go of the holder and the callback. Whoever made the request calls this before it dies.
    void removeCallback();

    bool forceUpdate = false; // Download even when the file is there.
    bool useMask = false;     // Shape the picture by the mask, instead of scaling it to the holder's width.
    std::string maskFile = "img/default_mask.png";

private:
    std::string m_observerName;
};
