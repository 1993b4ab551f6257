// A short message in a box at the middle of the screen. Each scene owns one and uses it for all its tips, so a new tip
// replaces the old one at once. A modal tip blocks touches from the start, even while it is not yet seen.
#pragma once

#include "engine/core/MissingAsset.h"
#include "engine/scene/Layer.h"

#include <optional>
#include <string>

namespace engine {
class Label;
} // namespace engine

namespace UI {

enum class Modal : bool { No, Yes };

class ToolTipLayer : public engine::Layer {
public:
    // A timed tip on the current scene.
    static void show(const std::string& text);

    ToolTipLayer();
    ~ToolTipLayer() override;

    void showDelay(engine::Node& parent, const std::string& text, int delayMilliseconds, Modal modal);
    void show(engine::Node& parent, const std::string& text, Modal modal) { showDelay(parent, text, 0, modal); }
    void showAndHide(engine::Node& parent, const std::string& text, int milliseconds, Modal modal);

    // Fades out.
    void hide();
    void hideNow();

    // Tells why the box is plain, or the text has no font, if it is and nothing has named the file by then: its scene
    // calls it as it is left, and the tip as it goes, if that is sooner. A file that the tip is made without is often
    // one that a screen cannot do without either, and a screen that is refused for it tells it in its own line, which
    // is then the only one.
    void tellPlainBox();

private:
    void setMessage(const std::string& text);
    void remove();
    static void tellPlainBox(const engine::MissingAsset& missing);

    std::optional<engine::MissingAsset> m_untoldBox;  // Why the box is plain, until that is told; made first.
    std::optional<engine::MissingAsset> m_untoldFont; // Why the text has no font, until that is told.
    engine::Ref<engine::Node> m_background;           // A nine slice, or a plain box without its picture.
    engine::Ref<engine::Label> m_label;
    engine::Ref<engine::Node> m_maskLayer;
};

} // namespace UI
