// The base of every scene. A scene prepares in two halves, data and UI, either of which may finish later; it slides
// groups of nodes in and out over the screen's edges; and it has a tip, a touch blocker and a pop-up mask. The
// SceneManager drives all that and owns the scene. A subclass that cannot prepare says so with a message for the
// player. A scene that fails to prepare, and every node in it, stop listening to every event then, so that no reply
// to a request of its preparation, nor anything else, reaches a scene that never opened. Preparing only loads and
// builds: what a scene does on the player's behalf begins as it is first entered, so a refused one leaves no trace.
#pragma once

#include "engine/scene/Layer.h"
#include "korvlib/events/Event.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Model {
class ClientBase;
}

namespace UI {
class ToolTipLayer;
}

namespace Controller {

enum class Market;

class SceneBase : public engine::Scene, public Korvlib::EventTarget {
public:
    static constexpr int kTipMilliseconds = 2000;

    SceneBase();
    ~SceneBase() override;

    // For analytics.
    virtual std::string_view getName() const = 0;

    // Pushing a scene onto one with the same id replaces that one.
    int getConflictId() const { return m_conflictId; }

    // A scene that has been prepared once says so again at once. One that misses a file fails to prepare, and fails
    // again at once, untold, if it is asked again.
    void prepare();
    bool isPrepared() const { return m_dataReady && m_uiReady; }
    // Why the last preparation was refused for a missing or damaged file, as the log's line says it; empty otherwise.
    const std::string& whyRefused() const { return m_refusal; }
    std::string_view getLoadingMessage() const { return "加载中..."; }

    void playEnterAnimation();
    void playExitAnimation();

    void showTips(const std::string& text, int milliseconds = kTipMilliseconds);
    virtual void showTipsForever(const std::string& text, int delayMilliseconds);
    void hideTips();
    void hideTipsNow();
    void showNetworkingTip(float delayMilliseconds);
    void hideNetworkingTip() { hideTipsNow(); }
    void showNetworkRequestFailTip();

    void enableTouches(bool enabled);

    // The mask covers what its host already holds, so the host is the node that the pop-up is added to.
    void showPopUpMask() { showPopUpMask(*this); }
    void showPopUpMask(engine::Node& host, int zOrder = 0);
    void hidePopUpMask() { m_popUpMaskLayer->removeFromParent(); }
    bool isPopUpMaskShown() const { return m_popUpMaskLayer->parent() != nullptr; }

    // Each offers the matching market.
    void showNotEnoughCoin(int missing);
    void showNotEnoughDiamond(int missing);
    void showNotEnoughSoap();

    static void playButtonClickedSfx();

    void onEnter() override;
    void onExit() override;

    Korvlib::Event<bool> preparedEvent;
    // With the tip to show where the player stays; empty when they have been told already.
    Korvlib::Event<const std::string&> prepareFailedEvent;
    Korvlib::Event<bool> enteredEvent;
    Korvlib::Event<bool> exitedEvent;

protected:
    using Nodes = std::vector<engine::Node*>;

    // Each ends, now or later, in its own done event or in the failed one. By default there is no data to wait for.
    virtual void initData() { raiseInitDataDoneEvent(); }
    virtual void initUI() = 0;
    void raiseInitDataDoneEvent();
    void raiseInitUIDoneEvent();
    void raisePrepareFailedEvent(const std::string& message);

    // Runs a part of the preparation that finishes later, as prepare() runs the first: a file that it misses fails the
    // preparation, with the file named in the log and the tip shown. False then. So does, once the scene is whole, a
    // list in it that could make none of its rows.
    bool prepareStep(const std::function<void()>& step);

    // The nodes that slide over each edge. They are asked for when the UI is done, and end up where they then stand.
    virtual void initLeftNodes(Nodes&) {}
    virtual void initRightNodes(Nodes&) {}
    virtual void initTopNodes(Nodes&) {}
    virtual void initBottomNodes(Nodes&) {}

    // How a top or bottom node comes to its place.
    virtual engine::Action* enterVertically(engine::Point place) const;

    virtual void raiseEnteredEvent();
    virtual void raiseExitedEvent();

    // Once, as the scene first comes on screen, whole. What it does on the player's behalf (a game's start, music,
    // analytics, the save, and requests that it needs no answer to in order to be built) begins here, not while it
    // prepares: a scene that fails to prepare then leaves the save, the music and the server as they were.
    virtual void onFirstEnter() {}
    bool wasEntered() const { return m_entered; }

    void setConflictId(int id) { m_conflictId = id; }

    // Waiting for the server: a client for the `requests` requests that the scene needs before it is prepared. The
    // scene still judges their replies; the client makes sure that the wait ends. A time-out or a lost connection
    // fails the preparation at once, with the error's message. When they have all ended and the scene is still not
    // prepared (a refusal, or a reply that it did not take), it fails with `message`, by default the request-failed
    // tip. It fails once at most, and a scene that is prepared is left alone.
    template <class Client>
    Client& makePreparingClient(int requests = 1, std::string message = {}) {
        auto* client = engine::make<Client>();
        awaitPreparation(*client, requests, std::move(message));
        return *client;
    }
    void awaitPreparation(Model::ClientBase& client, int requests, std::string message);

private:
    enum class Edge { Left, Right, Top, Bottom };

    struct Slider {
        engine::Ref<engine::Node> node;
        Edge edge;
        engine::Point startPosition;
        engine::Point finalPosition;
    };

    void raisePreparedEvent();
    static void cutOff(engine::Node& node);
    void initNodesPosBeforeEnter();
    static engine::Point positionBeyond(Edge edge, const engine::Node& node);
    void onEnterAnimationEnd();
    void onExitAnimationEnd();
    void offerMarket(Market market, const std::string& message);

    engine::Ref<engine::Node> m_sceneMaskLayer;
    engine::Ref<UI::ToolTipLayer> m_toolTipLayer;
    engine::Ref<engine::Node> m_popUpMaskLayer;

    std::vector<Slider> m_sliders;
    int m_enterAnimationCount = 0;
    int m_exitAnimationCount = 0;

    bool m_dataReady = false;
    bool m_uiReady = false;
    bool m_touchesEnabled = true;
    bool m_entered = false;
    int m_conflictId;
    std::string m_refusal;
};

} // namespace Controller
