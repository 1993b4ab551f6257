// What the scenes around the main menu have in common.
#pragma once

#include "engine/layout/LayoutBinder.h"
#include "ui/scenes/SceneBase.h"

namespace Controller {

// Starts the menu music on entering, unless some music is playing already.
class MusicalScene : public SceneBase {
public:
    void onEnter() override;
};

// One layout, whose "m_mainLayer" slides in from the left.
class PageScene : public SceneBase, public engine::LayoutBindable {
public:
    void bind(engine::LayoutBinder& layout) override { layout.member("m_mainLayer", m_mainLayer); }

protected:
    explicit PageScene(const char* layoutFile) : m_layoutFile(layoutFile) {}

private:
    void initUI() override;
    void initLeftNodes(Nodes& nodes) override { nodes.push_back(m_mainLayer); }

    const char* m_layoutFile;
    engine::Layer* m_mainLayer = nullptr;
};

} // namespace Controller
