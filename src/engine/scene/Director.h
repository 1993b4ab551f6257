// Runs the frames, holds the scene stack and knows the screen. A host makes a GL context current, calls setFrameSize
// and launch, then runFrame sixty times a second, feeding TouchDispatcher and BackKeyDispatcher in between, and ends
// with shutDown while the context still lives.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"
#include "engine/scene/Application.h"

#include <memory>
#include <vector>

namespace engine {

class Scene;

// The frame until a host sets one: the design size at a pixel a point, which tests of single screens draw into.
inline constexpr PixelSize kDefaultFrameSize{960, 640};

class Director {
public:
    static Director& shared();

    // Ends the scenes, then the application, then every singleton.
    static void shutDown();

    Director();
    ~Director();

    // The screen. The frame is the picture's size in pixels, fixed at start; until a design resolution is set, a point
    // is a pixel. The design height then always fills the frame, and the width in points follows its shape.
    void setFrameSize(PixelSize size);
    void setDesignResolution(Size size) { m_designHeight = size.height; }
    Size frameSize() const { return {float(m_frameSize.width), float(m_frameSize.height)}; }
    float viewScale() const { return m_designHeight > 0 ? frameSize().height / m_designHeight : 1; }
    Size winSize() const;
    Size visibleSize() const { return winSize(); }
    Point visibleOrigin() const { return {}; }

    // Where on the surface the frame is shown, from the bottom left: all of it, unless a resized window says otherwise.
    void setViewport(PixelRect viewport) { m_viewport = viewport; }
    float pixelsPerPoint() const { return float(m_viewport.height) / winSize().height; }

    // From a pixel of the surface, counted from its bottom left.
    Point toWorld(Point surfacePixel) const;

    // What positions in layout files are multiplied by where they ask for it.
    void setLayoutScale(float scale) { m_layoutScale = scale; }
    float layoutScale() const { return m_layoutScale; }

    // The life of the program.
    bool launch(std::unique_ptr<Application> application);
    bool isLaunched() const { return m_application != nullptr; }
    void enterBackground();
    void enterForeground();

    // Asks the host to end the program.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }

    // The loop. While it is stopped, step() does nothing. A stall is stepped as one ordinary frame.
    void setFrameInterval(double seconds) { m_frameInterval = seconds; }
    double frameInterval() const { return m_frameInterval; }
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }

    void runFrame(float seconds);
    void step(float seconds);
    void draw();

    // Draws, and gives what was drawn.
    Image screenshot();

    // The scene stack. A change takes effect at the end of the step. A scene that is covered exits and later enters
    // again; one that leaves the stack is also cleaned up. Popping the last scene ends the program.
    void runWithScene(Scene* scene) { pushScene(scene); }
    void pushScene(Scene* scene);
    void replaceScene(Scene* scene);
    void popScene();
    void popToLevel(std::size_t sceneCount);
    Scene* runningScene() const;

private:
    void switchScene();
    void endScenes();

    PixelSize m_frameSize = kDefaultFrameSize;
    PixelRect m_viewport{0, 0, kDefaultFrameSize.width, kDefaultFrameSize.height};
    float m_designHeight = 0;
    float m_layoutScale = 1;
    double m_frameInterval = 1.0 / 60;

    std::unique_ptr<Application> m_application;
    bool m_animating = true;
    bool m_inBackground = false;
    bool m_ended = false;

    std::vector<Ref<Scene>> m_stack;
    std::vector<Ref<Scene>> m_leaving;
    Ref<Scene> m_running;
};

} // namespace engine
