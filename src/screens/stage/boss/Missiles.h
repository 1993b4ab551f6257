// What flies between the pools and the boss. Each is added to the boss overlay, and removes itself when it has landed.
#pragma once

#include "data/GameTypes.h"
#include "engine/scene/Action.h"
#include "engine/scene/Sprite.h"
#include "korvlib/events/Event.h"

namespace UI {

// Carries a node, nose first, along the parabola whose vertex is the end point; straight up or down when the two share
// their x.
class Parabola : public engine::Action {
public:
    static Parabola* create(float duration, engine::Point end);

    Parabola(float duration, engine::Point end) : Action(duration), m_end(end) {}

    void startWithTarget(engine::Node& target) override;
    void update(float t) override;
    Action* copy() const override { return create(duration(), m_end); }

private:
    engine::Point m_end;
    engine::Point m_start;
};

// The bar that a served customer throws.
class BossSoap : public engine::Node, public Korvlib::EventTarget {
public:
    // Never null: throws MissingAsset when a picture is missing.
    static BossSoap* create(const Data::BossHeartData& hit);
    bool init(const Data::BossHeartData& hit);

    // The points are in the world's space.
    void doAction(engine::Point from, engine::Point to);

    Korvlib::Event<Data::BossHeartData&> hitEvent;

private:
    void actionEnd();

    engine::Ref<engine::Sprite> m_soap;
    Data::BossHeartData m_hit;
};

// The frost that the boss throws at a pool.
class ColdBlast : public engine::Node {
public:
    static ColdBlast* create(_game_gender pool);

    explicit ColdBlast(_game_gender pool) : m_pool(pool) {}

    // Says where the blast starts; the node itself stays at its parent's origin.
    void setPosition(engine::Point position) override { m_start = position; }

    void doAction(engine::Point target);

    Korvlib::Event<_game_gender> arrivedEvent;

private:
    void onActionEnd();

    engine::Point m_start;
    _game_gender m_pool;
};

} // namespace UI
