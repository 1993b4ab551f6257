#include "platform/images/CImageDownloader.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "platform/images/ImageDownload.h"
#include "platform/images/ImageNotificationCenter.h"

#include <utility>

namespace {

void HttpRequestComplete(const engine::HttpResponse& response, const std::string& fileName,
                         const std::string& observerName) {
    if (!response.succeeded)
        return;
    if (!engine::files::write(engine::files::dataFolder() / fileName, response.body))
        engine::log::warning("The downloaded picture {} could not be saved", fileName);
    ImageNotificationCenter::sharedImageNotificationCenter().postNotification(observerName);
}

} // namespace

void CImageDownloader::SendHttpRequest(std::function<void()> callback, const std::string& url, engine::Node* holder,
                                       const std::string& fileName) {
    if (fileName.empty())
        return;
    removeCallback();

    imgstruct request{fileName, holder, useMask, maskFile, std::move(callback)};
    if (!forceUpdate && engine::files::exists((engine::files::dataFolder() / fileName).string())) {
        if (holder)
            ImageNotificationCenter::showSavedImage(request);
        return;
    }

    if (holder)
        m_observerName = ImageNotificationCenter::sharedImageNotificationCenter().addObserver(std::move(request));
    UI::downloadImage(url, [fileName, observerName = m_observerName](const engine::HttpResponse& response) {
        HttpRequestComplete(response, fileName, observerName);
    });
}

void CImageDownloader::removeCallback() {
    if (auto* center = engine::existingSingleton<ImageNotificationCenter>())
        center->removeObserver(std::exchange(m_observerName, {}));
}
