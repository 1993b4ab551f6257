// A served customer, soaking in a pool. The node's position is on the waterline.
#pragma once

#include "data/CustomerTypes.h"
#include "engine/scene/Node.h"
#include "korvlib/events/Event.h"

namespace engine {
class Armature;
}

namespace Data {

// Who has leapt out of a pool, and where.
struct PairsValue {
    _rich_customer_type kind;
    engine::Point position;
};

} // namespace Data

namespace UI {

class BathingCustomer : public engine::Node, public Korvlib::EventTarget {
public:
    Korvlib::Event<Data::PairsValue> explodeEvent;

    // Null for a kind that does not bathe.
    static BathingCustomer* create(_rich_customer_type kind) { return engine::create<BathingCustomer>(kind); }
    bool init(_rich_customer_type kind);

    _rich_customer_type getKind() const { return m_kind; }

    // It goes up in a splash, and then removes itself.
    void doExplode();

    void onEnter() override;
    void onExit() override;

private:
    void putOnCap(std::string_view frameName);

    engine::Armature* m_figure = nullptr;
    _rich_customer_type m_kind{};
};

} // namespace UI
