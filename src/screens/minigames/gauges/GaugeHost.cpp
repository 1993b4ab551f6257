/*
 * Puts the scenery and a menu under a host node, and makes a new particle system for each result
 * from settings kept since construction.
 */
#include "screens/minigames/gauges/GaugeHost.h"

#include "engine/controls/Menu.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "ui/resources/LayoutFileHelper.h"

namespace Controller::gaugeHost {

using namespace engine;

namespace {

constexpr float kMenuHeight = 50;
// Behind the gauge, which both hosts add at 0, while the bursts at 10 lie in front of it.
constexpr int kSceneryZOrder = -1;
constexpr int kParticlesZOrder = 10;

} // namespace

void furnish(Node& host, std::string_view layout, std::function<void()> retry) {
    host.addChild(&UI::LayoutFileHelper::create(layout), kSceneryZOrder);

    auto* menu = make<Menu>();
    // The handler takes over the callback. Both games pass one that captures the host itself,
    // which works because the menu is the host's own child.
    menu->addChild(make<TextMenuItem>("retry", [retry = std::move(retry)](Node*, ControlEvent) { retry(); }));
    menu->addChild(make<TextMenuItem>("back", [](Node*, ControlEvent) { Director::shared().popScene(); }));
    menu->setPosition({Director::shared().visibleSize().width / 2, kMenuHeight});
    menu->alignVertically();
    host.addChild(menu);
}

ResultBursts::ResultBursts()
    : m_success(ParticleSystem::explosion("img/SmallGame/stars.png")->settings()),
      m_failure(ParticleSystem::fromFile("img/SmallGame/explodingring.plist")->settings()) {}

void ResultBursts::show(Node& host, bool success) const {
    auto* particles = make<ParticleSystem>(success ? m_success : m_failure);
    // A spent burst leaves the host by itself, so repeated results don't pile up.
    particles->setAutoRemove(true);
    particles->setPosition(Director::shared().winSize().center());
    host.addChild(particles, kParticlesZOrder);
}

} // namespace Controller::gaugeHost
