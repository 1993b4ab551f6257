// Sprites that play a GIF file in a loop. InstantGif composes each frame when it is due, into a texture of its own;
// CacheGif composes them all at the start, into sprite frames that every node of the same file shares. The factories
// give null for a file that cannot be played.
#pragma once

#include "engine/scene/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Bitmap;
class GIFMovie;
struct GifFrame;

class Gif : public engine::Sprite {
public:
    void update(float seconds) final;

protected:
    virtual void updateGif(unsigned milliseconds) = 0;
    virtual std::string getGifFrameName(int index) const = 0;

    // Enters the texture cache under the frame's name. With `useCache`, one that is already there serves.
    engine::Texture* createTexture(const Bitmap* bitmap, int index, bool useCache) const;

    std::string m_path;
};

class InstantGif final : public Gif {
public:
    static InstantGif* create(const std::string& path);
    static InstantGif* create(std::string_view bytes, const std::string& path);

    InstantGif();
    ~InstantGif() override;

    bool init(std::string_view bytes, const std::string& path);

private:
    void updateGif(unsigned milliseconds) override;
    std::string getGifFrameName(int index) const override;
    bool showCurrentFrame();

    std::unique_ptr<GIFMovie> m_movie;
    unsigned m_instanceNumber;
};

class CacheGif final : public Gif {
public:
    static CacheGif* create(const std::string& path);

    ~CacheGif() override;

    bool init(std::string_view bytes, const std::string& path);

private:
    struct GifSprieFrame {
        engine::Ref<engine::SpriteFrame> spriteFrame;
        unsigned duration = 0;
        int index = 0;
    };

    void updateGif(unsigned milliseconds) override;
    std::string getGifFrameName(int index) const override;

    bool initGifData(GIFMovie& movie);
    bool addGifSpriteFrame(const GifFrame& frame);
    // Null when the bitmap gives no picture.
    engine::Ref<engine::SpriteFrame> getGifSpriteFrame(const Bitmap* bitmap, int index) const;

    std::vector<GifSprieFrame> m_frames;
    unsigned m_duration = 0;
    unsigned m_clock = 0;
};
