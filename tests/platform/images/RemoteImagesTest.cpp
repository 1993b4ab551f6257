/*
 * Serves pictures from a local HTTP server and looks at the pixels that reach the screen. The
 * first group of tests covers the cache of remote images, with its levels of memory and disc; the
 * second covers the downloader that fills a node with a picture saved under a given name; the last
 * covers the two kinds of GIF node and how long their textures live. Replies arrive only while the
 * test ticks, so what happens without a tick must have come from a saved file. The number of
 * requests a server has seen tells a download from a cached answer.
 */
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "korvlib/config/Settings.h"
#include "platform/images/CImageDownloader.h"
#include "platform/images/GifFile.h"
#include "platform/images/RemoteImage.h"
#include "platform/images/gif/Gif.h"
#include "support/HttpServer.h"
#include "support/Sandbox.h"
#include "support/ScreenTest.h"
#include "support/Ticks.h"

#include <filesystem>
#include <string>

namespace {

using engine::Point;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::Near;
using testing::IsEmpty;
using testing::SizeIs;
using UI::RemoteImage;
using UI::RemoteImageCache;

// 100 points square: `top` above blue.
std::string picture(engine::Color top, const char* name = "picture.png") {
    // Two colours show whether a picture is upright. The file stays in the scratch folder after
    // its bytes are read back, and a later test uses it there.
    engine::Image image(200, 200, kBlue);
    image.paste(0, 0, engine::Image(200, 100, top));
    const std::filesystem::path path = test::scratchFolder() / name;
    image.save(path);
    return engine::files::read(path.string()).value();
}

// Red, then green, for a tenth of a second each.
std::string animation() {
    return test::GifFile(2, 2).control({}).image(0, 0, 2, 2, "rrrr").control({}).image(0, 0, 2, 2, "gggg").bytes();
}

// Fetches pictures by address and shows them on an otherwise empty scene.
class RemoteImageTest : public test::ScreenTest {
protected:
    // As a banner does it. Null when the picture failed.
    engine::Texture* fetch(const std::string& url) {
        RemoteImageCache& cache = RemoteImageCache::sharedRemoteImageCache();
        engine::Ref<RemoteImage> image = cache.getImage(url);
        if (!image)
            image = cache.loadImage(url);

        Korvlib::EventTarget listener;
        bool loaded = false;
        bool failed = false;
        // Connected before the texture is asked for, so that an answer given straight away is not
        // missed.
        image->loadedEvent.connect(&listener, [&] { loaded = true; });
        image->failedEvent.connect(&listener, [&] { failed = true; });
        image->getTextureAsync();
        EXPECT_TRUE(test::tickUntil([&] { return loaded || failed; }));
        // The local reference ends with this function, but the texture is returned as a plain
        // pointer. This keeps the image, and so the texture, until the caller has used it within
        // the frame.
        engine::keepUntilFrameEnd(image);
        return loaded ? image->getTexture() : nullptr;
    }

    engine::Color topColorOf(engine::Texture* texture) {
        // Earlier pictures must go, or the colour could come from one of them. The point read lies
        // in the upper half of the sprite, which has the colour given to picture.
        scene().removeAllChildren();
        add<engine::Sprite>().setTexture(texture);
        return pixel({25, 25});
    }
};

TEST_F(RemoteImageTest, IsDownloadedOnceAndThenComesFromMemoryOrDisc) {
    Korvlib::Settings::shared().imageReferer = "http://publisher.example/";
    const test::HttpServer server(picture(kRed, "picture.jpg"));
    EXPECT_THAT(topColorOf(fetch(server.url("/banner"))), Near(kRed));
    // The second fetch is answered from memory. After the cache is cleared, the third has only the
    // disc to come from, and all three together cost one request.
    EXPECT_THAT(topColorOf(fetch(server.url("/banner"))), Near(kRed));
    RemoteImageCache::sharedRemoteImageCache().clearAllCache();
    EXPECT_THAT(topColorOf(fetch(server.url("/banner"))), Near(kRed));

    ASSERT_THAT(server.requests(), SizeIs(1));
    EXPECT_EQ(server.requests()[0].headers.at("referer"), "http://publisher.example/");
}

TEST_F(RemoteImageTest, AnAddressCannotChooseItsFile) {
    const test::HttpServer red(picture(kRed));
    const test::HttpServer green(picture(kGreen));
    // Both addresses end in the same name. Were it used for the file, the second picture would
    // overwrite the first, and a database of that name in the data folder would be in danger.
    fetch(red.url("/data.db"));
    fetch(green.url("/data.db"));
    // Without this the pictures would come from memory, and their files would not be read at all.
    RemoteImageCache::sharedRemoteImageCache().clearAllCache();

    EXPECT_FALSE(std::filesystem::exists(engine::files::dataFolder() / "data.db"));
    EXPECT_THAT(topColorOf(fetch(red.url("/data.db"))), Near(kRed));
    EXPECT_THAT(topColorOf(fetch(green.url("/data.db"))), Near(kGreen));
}

TEST_F(RemoteImageTest, WhatFailsIsNotKept) {
    const test::HttpServer noPicture("<html>");
    // Starts with a good picture and goes on with 9 MiB of zeros, so its size is what makes it
    // fail.
    const test::HttpServer tooLarge(picture(kRed) + std::string(9 << 20, '\0'));
    // The call of picture above has written this file, so the address names a picture that does
    // exist and is refused for its scheme.
    const std::string localFile = "file://" + (test::scratchFolder() / "picture.png").string();

    for (const std::string& url : {noPicture.url(), tooLarge.url(), localFile, std::string(test::kUnreachableUrl)}) {
        EXPECT_EQ(fetch(url), nullptr) << url;
        // A failure leaves no entry behind, so a later request can try again.
        EXPECT_EQ(RemoteImageCache::sharedRemoteImageCache().getImage(url), nullptr) << url;
    }
}

// Lets a downloader fill a holder 200 points square. The two points lie above and below its
// middle, where the picture changes from its top colour to blue.
class ImageDownloaderTest : public test::ScreenTest {
protected:
    static constexpr Point kUpper{100, 180};
    static constexpr Point kLower{100, 20};

    ImageDownloaderTest() { holder.setContentSize({200, 200}); }

    // Only starts the request. The callback runs from a later tick, if at all.
    void send(const test::HttpServer& server, const char* file = "avatar_1") {
        downloader->SendHttpRequest([this] { ++callbacks; }, server.url(), &holder, file);
    }

    void download(const test::HttpServer& server) {
        // Waits for one more callback than before, so it can be used several times in a test. A
        // failed ASSERT leaves this function only, and the test goes on.
        const int before = callbacks;
        send(server);
        ASSERT_TRUE(test::tickUntil([&] { return callbacks > before; }));
    }

    engine::Node& holder = add<engine::Node>();
    engine::Ref<CImageDownloader> downloader = CImageDownloader::create();
    int callbacks = 0;
};

TEST_F(ImageDownloaderTest, FillsTheHolderAndThenUsesItsFileUnlessForced) {
    const test::HttpServer red(picture(kRed));
    const test::HttpServer green(picture(kGreen));
    download(red);
    EXPECT_THAT(pixel(kUpper), Near(kRed));
    EXPECT_THAT(pixel(kLower), Near(kBlue));

    holder.removeAllChildren();
    // The file name is the same as before, so the saved red picture is shown at once, with no
    // tick, no callback and no request to the green server. The single request counted at the end
    // belongs to the forced update.
    send(green);
    EXPECT_THAT(pixel(kUpper), Near(kRed));
    EXPECT_EQ(callbacks, 1);

    downloader->forceUpdate = true;
    download(green);
    EXPECT_THAT(pixel(kUpper), Near(kGreen));
    EXPECT_THAT(green.requests(), SizeIs(1));
}

TEST_F(ImageDownloaderTest, TheDefaultMaskRoundsAnUprightPicture) {
    downloader->useMask = true;
    // The temporary server lives until download returns, and by then the reply has arrived.
    download(test::HttpServer(picture(kRed)));

    // The points 40 above and below the centre are inside the mask and show red over blue. The
    // last one is 48 to the left and 48 up, about 68 from the centre, so it is cut off and the
    // black behind it shows.
    EXPECT_THAT(pixel({100, 140}), Near(kRed));
    EXPECT_THAT(pixel({100, 60}), Near(kBlue));
    EXPECT_THAT(pixel({52, 148}), Near(engine::kBlack));
}

TEST_F(ImageDownloaderTest, AGifPlaysWhetherFreshOrSaved) {
    const test::HttpServer server(animation());
    download(server);
    // The first round plays the GIF as it was downloaded. Then the holder is emptied and the same
    // name requested again, so the second round plays the saved file, which must start anew with
    // red. After 0.15 s the second image, shown from 0.1 to 0.2 s, is due.
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(pixel(kUpper), Near(kRed));
        wait(0.15f);
        EXPECT_THAT(pixel(kUpper), Near(kGreen));
        holder.removeAllChildren();
        send(server);
    }
}

TEST_F(ImageDownloaderTest, AReplyThatIsNoPictureShowsTheDefaultOne) {
    // The reply has a valid GIF signature, so the check of the first bytes alone does not settle
    // it. The callback still comes, or download would fail.
    download(test::HttpServer("GIF89a and no more"));
    EXPECT_EQ(dynamic_cast<engine::Sprite&>(*holder.children().at(0)).texture()->path(), "default.png");
}

TEST_F(ImageDownloaderTest, ARequesterThatLeftIsNotServedButOthersAre) {
    const test::HttpServer server(picture(kRed));
    bool otherServed = false;
    send(server, "left");
    // Nothing in the test holds on to this second downloader, and still its callback is expected.
    CImageDownloader::create()->SendHttpRequest([&] { otherServed = true; }, server.url(), &add<engine::Node>(),
                                                "other");
    // Comes before the first tick, so the reply cannot have been delivered yet.
    downloader->removeCallback();

    const std::filesystem::path file = engine::files::dataFolder() / "left";
    // The picture for the one who left is still saved. Waiting for both results makes sure its
    // reply was handled before the checks that nothing happened.
    ASSERT_TRUE(test::tickUntil([&] { return otherServed && std::filesystem::exists(file); }));
    EXPECT_EQ(callbacks, 0);
    EXPECT_THAT(holder.children(), IsEmpty());
    // The scene's own reference is the only one left, so the request has let go of the holder.
    EXPECT_EQ(holder.referenceCount(), 1);
}

// Writes the two-image animation to a file before each test, as the GIF nodes are created from a
// path.
class GifNodeTest : public test::ScreenTest {
protected:
    const std::string path = test::writeFile("animation.gif", animation());
};

TEST_F(GifNodeTest, InstantOnesKeepTheirOwnTextureAndTakeItWithThem) {
    const InstantGif* first = InstantGif::create(path);
    // Two nodes from one path have different textures, each registered under a name with a running
    // number.
    EXPECT_NE(first->texture(), InstantGif::create(path)->texture());
    EXPECT_EQ(engine::TextureCache::shared().find(path + "_instant_1"), first->texture());
    // Neither node was added to the scene, so both are gone after this, and the texture's name
    // with them.
    frames();
    EXPECT_EQ(engine::TextureCache::shared().find(path + "_instant_1"), nullptr);
    EXPECT_EQ(InstantGif::create("missing.gif"), nullptr);
}

TEST_F(GifNodeTest, CachedOnesShareTheirFramesUntilTheLastIsGone) {
    CacheGif* gif = CacheGif::create(path);
    // The second node lives only briefly. Its end must not take away the frames that the first one
    // still uses.
    EXPECT_EQ(CacheGif::create(path)->frame(), gif->frame());
    // The picture is 2 by 2 pixels and has to be enlarged to cover the point that is read.
    gif->setScale(100);
    scene().addChild(gif);

    for (const engine::Color expected : {kGreen, kRed}) {
        // At 0.13 s the second image is showing, and at 0.26 s the animation has started again
        // with the first.
        wait(0.13f);
        EXPECT_THAT(pixel({10, 10}), Near(expected));
    }
    EXPECT_NE(engine::SpriteFrameCache::shared().find(path + "_1"), nullptr);

    gif->removeFromParent();
    frames();
    // Once the last node is gone, both caches must have dropped both images, or they would pile up
    // for the rest of the run.
    for (const char* suffix : {"_0", "_1"}) {
        EXPECT_EQ(engine::SpriteFrameCache::shared().find(path + suffix), nullptr);
        EXPECT_EQ(engine::TextureCache::shared().find(path + suffix), nullptr);
    }
}

} // namespace
