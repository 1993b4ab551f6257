// Sends nodes floating across a layer, each from a random point of one area to a random point of another, at a size and
// a pace of its own. It must outlive the nodes' actions, so it belongs to the layer that holds them.
#pragma once

#include "engine/scene/Node.h"
#include "korvlib/events/Event.h"

#include <utility>

namespace UI {

class FlotageFactory {
public:
    struct Settings {
        engine::Rect startArea;
        engine::Rect endArea;
        int minScaleTenths = 0;
        int maxScaleTenths = 0;
        int minSeconds = 0;
        int maxSeconds = 0;
        int controlSpread = 0;    // How far the path's control points stray sideways. At 0 the path is straight.
        bool fadeOutAtEnd = true; // And leave the layer.
    };

    explicit FlotageFactory(const Settings& settings) : m_settings(settings) {}

    // A null node is passed over.
    void doAction(engine::Node* node);

    Korvlib::Event<engine::Node*> moveEndedEvent;
    Korvlib::Event<engine::Node*> actionEndedEvent;

private:
    engine::Action* getMoveAction(engine::Point start) const;
    std::pair<engine::Point, engine::Point> getControllerPoint(engine::Point start, engine::Point end) const;
    float getDuration() const;

    Settings m_settings;
};

} // namespace UI
