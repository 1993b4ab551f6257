// The rows of the friends' rankings, this week's and last week's. A cell points to a row that its table owns. The
// factories never give null: they throw UI::MissingAsset when a file of the row is missing or damaged.
#pragma once

#include "data/RankItem.h"
#include "engine/controls/TableView.h"
#include "engine/layout/LayoutBinder.h"
#include "korvlib/events/Event.h"

namespace engine {
class BitmapLabel;
class Button;
class Label;
class Sprite;
} // namespace engine

namespace Utils {
class CustomEditBox;
}

namespace UI {

class PetAvatarSprite;
class PlayerAvatarSprite;

inline constexpr engine::Size kRankSpacerSize{502, 11};

// What the player can do in a row. The tables pass these on to their host.
struct RankRowEvents {
    void chainRowEvents(RankRowEvents& source, Korvlib::EventTarget* target);

    Korvlib::Event<int> giveSoapEvent; // With the friend's id.
    Korvlib::Event<const char*> commentEvent;
    Korvlib::Event<unsigned> avatarEvent;
    Korvlib::Event<Data::RankItem> petEvent;
};

class RankCellBase : public engine::TableCell,
                     public engine::LayoutBindable,
                     public engine::LayoutListener,
                     public Korvlib::EventTarget {
public:
    void bind(engine::LayoutBinder& layout) override;

protected:
    // All but the name.
    void showStanding(const Data::RankItem& row);

    engine::Sprite* m_bgSprite = nullptr;
    engine::BitmapLabel* m_rankLabelBM = nullptr;
    engine::Sprite* m_medalSprite = nullptr;
    PlayerAvatarSprite* m_avatarSprite = nullptr;
    engine::Label* m_usernameLabelTTF = nullptr;
    engine::BitmapLabel* m_scoreLabelBM = nullptr;
    PetAvatarSprite* m_petSprite = nullptr;

private:
    void setRank(int place);
};

class RankTableCell : public RankCellBase, public RankRowEvents {
public:
    static RankTableCell& createFromLayout(const Data::RankItem* row);

    void setData(const Data::RankItem* row);
    void reloadData();
    // The soap button's cool-down, which only a friend's row shows.
    void setCountDown(bool isSelf, long seconds);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;

private:
    void setSelfCell(bool isSelf);
    void onBtnSoapUpInside();
    void onBtnCommentUpInside();

    const Data::RankItem* m_row = nullptr;
    engine::Label* m_commentLabelTTF = nullptr;
    engine::Button* m_soapControl = nullptr;
    engine::Button* m_commentControl = nullptr;
    engine::Label* m_countdownLabelTTF = nullptr;
    engine::Sprite* m_countdownBgSprite = nullptr;
    Utils::CustomEditBox* m_commentEditor = nullptr;
};

class LastWeekRankCell : public RankCellBase {
public:
    static LastWeekRankCell& createFromLayout();

    void reloadData(const Data::RankItem& row);

    void onNodeLoaded(engine::Node* node) override;

    Korvlib::Event<unsigned> avatarEvent;
};

class LoginCell : public engine::TableCell, public engine::LayoutBindable {
public:
    static LoginCell& createFromLayout();

    void bind(engine::LayoutBinder& layout) override;

    Korvlib::Event<bool> loginEvent;

private:
    void onBtnLoginUpInside() { loginEvent.fire(false); }
};

} // namespace UI
