// A layer with a menu of tabs, tagged from 1, of whose pages one at a time is on stage.
#pragma once

#include "engine/controls/Menu.h"
#include "engine/layout/LayoutBinder.h"
#include "engine/scene/Layer.h"
#include "korvlib/events/Event.h"
#include "ui/touch/TouchPriority.h"
#include "ui/widgets/Badges.h"

#include <fmt/format.h>

#include <map>
#include <optional>
#include <string>

namespace UI {

class TabbedLayer : public engine::Layer,
                    public engine::LayoutBindable,
                    public engine::LayoutListener,
                    public Korvlib::EventTarget {
public:
    void bind(engine::LayoutBinder& layout) override {
        layout.member("m_tabLayers", m_tabLayers);
        layout.member("m_tabsMenu", m_tabsMenu);
        layout.check([this] { return missingTab(); });
    }

    void onNodeLoaded(engine::Node*) override { m_tabsMenu->setTouchPriority(kTabBarPriority); }

    virtual void switchToTab(int tab) {
        m_currentTab = tab;
        m_tabLayers->removeAllChildren();
        for (const auto& [number, page] : m_pages) {
            tabItem(number).setSelected(number == tab);
            if (number == tab)
                m_tabLayers->addChild(page.get());
        }
    }

protected:
    // Where bind() puts a tab's page.
    engine::Ref<engine::Layer>& page(int tab) { return m_pages[tab]; }

    int currentTab() const { return m_currentTab; }

    void setRedDot(int tab, bool shown) { shown ? tabItem(tab).showRedDot() : tabItem(tab).hideRedDot(); }

private:
    // A layout whose menu lacks the tab of a page does not load, so each page's tab is there.
    TabItem& tabItem(int tab) const { return dynamic_cast<TabItem&>(*m_tabsMenu->childByTag(tab)); }

    std::optional<std::string> missingTab() const {
        for (const auto& [number, page] : m_pages) {
            if (!dynamic_cast<TabItem*>(m_tabsMenu->childByTag(number)))
                return fmt::format("m_tabsMenu has no tab item tagged {}", number);
        }
        return std::nullopt;
    }

    engine::Layer* m_tabLayers = nullptr;
    engine::Menu* m_tabsMenu = nullptr;
    std::map<int, engine::Ref<engine::Layer>> m_pages;
    int m_currentTab = 1;
};

} // namespace UI
