// A host for the engine with no window and no clock of its own: frames pass when the caller says so, as fast as they
// can, and nothing is drawn until a picture is asked for. Input goes through the real dispatchers. Tests and the
// development tool both stand on it. Its end shuts the engine down.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"
#include "engine/render/OffscreenSurface.h"
#include "engine/scene/Director.h"

#include <exception>
#include <functional>

namespace dev {

// The screen of a widescreen phone, which the tools play and measure the game on.
inline constexpr engine::PixelSize kPhoneFrameSize{1136, 640};

class OffscreenHost {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    explicit OffscreenHost(engine::PixelSize frameSize = engine::kDefaultFrameSize);
    ~OffscreenHost();

    // Ends every singleton, as the end of the program does, and leaves the engine ready for a new launch.
    void restart();

    // Called after each frame with how long its step took: for drawing, or measuring, as frames pass.
    std::function<void(double stepMilliseconds)> afterFrame;

    // Called with an exception that escapes the game's frame, its input or its drawing, which a real host would die of,
    // before it goes on to the caller.
    std::function<void(const std::exception&)> onEscape;

    void frames(int count = 1);
    void wait(float seconds);

    // Runs frames until `done`, for at most that much game time, and says whether it came true.
    bool waitUntil(const std::function<bool()>& done, float seconds = 10);

    // In world points. These take no time.
    void down(engine::Point point, int finger = 0);
    void move(engine::Point point, int finger = 0);
    void up(engine::Point point, int finger = 0);

    // A frame passes after each part of these.
    void tap(engine::Point point, int finger = 0);
    void drag(engine::Point from, engine::Point to, float seconds = 0.2f, int finger = 0);
    void back();

    engine::Image screenshot();

private:
    template <class Call>
    void guarded(Call call) {
        try {
            call();
        } catch (const std::exception& escaped) {
            if (onEscape)
                onEscape(escaped);
            throw;
        }
    }

    engine::PixelSize m_frameSize;
    engine::OffscreenSurface m_surface;
};

} // namespace dev
