// The rows of the mailbox: a friend's gift or wish, and a system or gift mail.
#pragma once

#include "engine/controls/TableView.h"
#include "engine/layout/LayoutBinder.h"
#include "korvlib/events/Event.h"
#include "screens/social/mail/MailItems.h"

namespace engine {
class Label;
class Layer;
class Sprite;
} // namespace engine

namespace UI {

class ClickedSprite;
class PlayerAvatarSprite;

// Holds the labels that both kinds of row have. They are private, so a derived cell writes them
// through showTexts.
class MailCell : public engine::TableCell, public engine::LayoutBindable {
public:
    // Overrides call this as well, since the three labels are bound here.
    void bind(engine::LayoutBinder& layout) override;

protected:
    void showTexts(const std::string& title, const std::string& content, std::uint32_t time);

private:
    // Set by bind. showTexts uses the labels without a check, so the layout must be loaded first.
    engine::Label* m_titleLabel = nullptr;
    engine::Label* m_contentLabel = nullptr;
    engine::Label* m_timeLabel = nullptr;
};

class MailFriendCell : public MailCell, public engine::LayoutListener, public Korvlib::EventTarget {
public:
    void reloadData(const Data::MailFriendItem& message);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;

    // Carries the friend's user id; the table connects it to its own event, which the scene
    // listens to.
    Korvlib::Event<unsigned> avatarEvent;

private:
    PlayerAvatarSprite* m_avatarSprite = nullptr;
    // Shows whether food or soap is given or wished for; it is disabled as a button.
    ClickedSprite* m_icon = nullptr;
};

class MailSystemCell : public MailCell {
public:
    void reloadData(const Data::MailSystemItem& mail);

    void bind(engine::LayoutBinder& layout) override;

private:
    engine::Sprite* m_iconSprite = nullptr;
};

} // namespace UI
