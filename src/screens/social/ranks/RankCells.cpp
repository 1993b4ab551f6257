/*
 * Fills the rows of two rankings, and the row that offers a login. RankCellBase binds and shows
 * what both kinds of ranking row share; the derived cells add the name and, in this week's
 * ranking, the comment, the soap button and its countdown. A RankTableCell keeps a pointer to its
 * row and reads it again at each reload or tap, so the row must outlive the cell's use of it. Taps
 * leave the cells as events, which chainRowEvents can pass on.
 */
#include "screens/social/ranks/RankCells.h"

#include "engine/text/BitmapLabel.h"
#include "korvlib/text/StringHelper.h"
#include "korvlib/time/TimeHelper.h"
#include "screens/social/shared/ClickSound.h"
#include "ui/popups/ToolTipLayer.h"
#include "ui/resources/LayoutFileHelper.h"
#include "ui/touch/TouchPriority.h"
#include "ui/widgets/Avatars.h"
#include "ui/widgets/CustomEditBox.h"

#include <array>

namespace UI {

using namespace engine;

namespace {

// The index is the place: 0 has the placeholder, 1 to 3 have gold, silver and bronze.
constexpr std::array kMedals{"img/RankTable/icon_placeholder.png", "img/Medal/icon_medal_gold.png",
                             "img/Medal/icon_medal_silver.png", "img/Medal/icon_medal_bronze.png"};
constexpr int kTextWidth = 18;
constexpr Color kNameColor = Color::hex(0x000101);
constexpr Color kOwnCommentColor = Color::hex(0x993300);
constexpr Color kFriendCommentColor = Color::hex(0x007698);
constexpr Color kEditorColor = Color::hex(0xff0000);
constexpr float kEditorFontSize = 25;
constexpr std::size_t kMaxCommentLength = 50;
constexpr float kPressedPetScale = 1.1f;

} // namespace

// Connects each of the source's four events to the same event of this object, so whoever listens
// here hears what happens in the source.
void RankRowEvents::chainRowEvents(RankRowEvents& source, Korvlib::EventTarget* target) {
    source.giveSoapEvent.connect(target, giveSoapEvent);
    source.commentEvent.connect(target, commentEvent);
    source.avatarEvent.connect(target, avatarEvent);
    source.petEvent.connect(target, petEvent);
}

void RankCellBase::bind(LayoutBinder& layout) {
    layout.member("m_bgSprite", m_bgSprite);
    layout.member("m_rankLabelBM", m_rankLabelBM);
    layout.member("m_medalSprite", m_medalSprite);
    layout.member("m_avatarSprite", m_avatarSprite);
    layout.member("m_usernameLabelTTF", m_usernameLabelTTF);
    layout.member("m_scoreLabelBM", m_scoreLabelBM);
    layout.member("m_petSprite", m_petSprite);
}

void RankCellBase::showStanding(const Data::RankItem& row) {
    setRank(row.place);
    m_avatarSprite->setData(row.uid, row.avatarUrl);
    m_scoreLabelBM->setString(std::to_string(row.score));
    m_petSprite->setData(row.petId, row.petLevel);
}

void RankCellBase::setRank(int place) {
    // Place 3 shows the bronze medal, while 4 falls outside the array and is written as a number.
    // The lower bound keeps a negative place from being used as an index.
    const bool hasMedal = place >= 0 && place < std::ssize(kMedals);
    m_medalSprite->setVisible(hasMedal);
    m_rankLabelBM->setVisible(!hasMedal);
    if (hasMedal)
        m_medalSprite->setFrame(kMedals[place]);
    else
        m_rankLabelBM->setString(std::to_string(place));
}

RankTableCell& RankTableCell::createFromLayout(const Data::RankItem* row) {
    auto& cell = LayoutFileHelper::create<RankTableCell>("TableCell/RankTableCell");
    cell.setData(row);
    return cell;
}

void RankTableCell::bind(LayoutBinder& layout) {
    // The base binds the shared members, which showStanding uses without a null check.
    RankCellBase::bind(layout);
    layout.member("m_commentLabelTTF", m_commentLabelTTF);
    layout.member("m_soapControl", m_soapControl);
    layout.member("m_commentControl", m_commentControl);
    layout.member("m_countdownLabelTTF", m_countdownLabelTTF);
    layout.member("m_countdownBgSprite", m_countdownBgSprite);
    layout.handler("onBtnSoapUpInside", withClickSound(this, &RankTableCell::onBtnSoapUpInside));
    layout.handler("onBtnCommentUpInside", withClickSound(this, &RankTableCell::onBtnCommentUpInside));
}

void RankTableCell::onNodeLoaded(Node*) {
    // The editor takes the size of the comment button and sits at its centre, hidden, until
    // onBtnCommentUpInside opens its keyboard.
    const Size size = m_commentControl->contentSize();
    m_commentEditor = make<Utils::CustomEditBox>(size, NineSlice::fromFile("img/green_edit.png"));
    m_commentEditor->setAnchor({0.5f, 0.5f});
    m_commentEditor->setPosition(size.center());
    m_commentEditor->setFontSize(kEditorFontSize);
    m_commentEditor->setFontColor(kEditorColor);
    m_commentEditor->setMaxLength(kMaxCommentLength);
    // Listeners receive a bare pointer into the text, so one that needs the comment after the call
    // has to copy it.
    m_commentEditor->setReturnHandler([this](EditBox& box) { commentEvent.fire(box.text().c_str()); });
    m_commentEditor->setVisible(false);
    m_commentControl->addChild(m_commentEditor);

    m_avatarSprite->userTouchedEvent.connect(this, avatarEvent);
    // The row is looked up at the tap, not captured here, so a cell that has been given another
    // row reports the new one. m_row must be set by then.
    m_petSprite->petTouchedEvent.connect(this, [this] { petEvent.fire(*m_row); });
    // The scale from the layout is the base: a pet laid out at 0.8 grows to 0.88 while pressed.
    m_petSprite->setNormalScale(m_petSprite->scaleX());
    m_petSprite->setHighlightScale(m_petSprite->scaleX() * kPressedPetScale);
}

void RankTableCell::setData(const Data::RankItem* row) {
    m_row = row;
    reloadData();
}

void RankTableCell::reloadData() {
    // A cell may be made without a row; it then keeps the look of its layout until setData brings
    // one.
    if (!m_row)
        return;
    showStanding(*m_row);
    // Name and comment are shortened only for display; m_row keeps them whole.
    m_usernameLabelTTF->setString(StringHelper::subUTF8ByteAndEllipsis(m_row->name, kTextWidth));
    m_commentLabelTTF->setString(StringHelper::subUTF8ByteAndEllipsis(m_row->comment, kTextWidth));
    setSelfCell(m_row->isSelf);
    setCountDown(m_row->isSelf, m_row->soapCoolDown);
}

// Sets each property for both kinds of row, because setData can turn a friend's cell into the
// player's own and back. The player can edit the comment in their own row and give soap in the
// others.
void RankTableCell::setSelfCell(bool isSelf) {
    m_bgSprite->setFrame(isSelf ? "img/RankTable/bg_rank_cell_myself.png" : "img/RankTable/bg_rank_cell.png");
    for (BitmapLabel* label : {m_scoreLabelBM, m_rankLabelBM})
        label->setFontFile(isSelf ? "fonts/rank_number_self.fnt" : "fonts/rank_number.fnt");
    m_usernameLabelTTF->setColor(kNameColor);
    m_commentLabelTTF->setColor(isSelf ? kOwnCommentColor : kFriendCommentColor);
    m_commentControl->setVisible(isSelf);
    m_soapControl->setVisible(!isSelf);
}

void RankTableCell::setCountDown(bool isSelf, long seconds) {
    // For a friend, 90 seconds show the countdown and disable the soap button, while 0 hides the
    // countdown and enables the button. The player's own row has neither, so it returns before the
    // button is touched.
    const bool isCooling = !isSelf && seconds > 0;
    m_countdownLabelTTF->setVisible(isCooling);
    m_countdownBgSprite->setVisible(isCooling);
    if (isSelf)
        return;
    m_soapControl->setEnabled(!isCooling);
    if (isCooling)
        m_countdownLabelTTF->setString(Utils::TimeHelper::format(static_cast<std::uint32_t>(seconds)));
}

void RankTableCell::onBtnSoapUpInside() {
    // Disabled at once, so that a second tap does not send another soap. The next setCountDown on
    // a friend's row sets the button again from the seconds it is given.
    m_soapControl->setEnabled(false);
    if (m_row->soapCoolDown < 1)
        giveSoapEvent.fire(static_cast<int>(m_row->uid));
    else
        ToolTipLayer::show(localized("tip_giving_soap_in_cd"));
}

void RankTableCell::onBtnCommentUpInside() {
    // Editing starts from the whole comment in the row, not from the shortened text of the label.
    m_commentEditor->setText(m_row->comment);
    m_commentEditor->openKeyboard();
}

LastWeekRankCell& LastWeekRankCell::createFromLayout() {
    return LayoutFileHelper::create<LastWeekRankCell>("TableCell/LastWeekRankCell");
}

void LastWeekRankCell::onNodeLoaded(Node*) {
    // These rows stand in a modal pop-up's list, so the avatar takes the priority meant for items
    // there. The pet does not react to touch, as this cell has no event for it.
    m_avatarSprite->setTouchPriority(kModalListItemPriority);
    m_avatarSprite->userTouchedEvent.connect(this, avatarEvent);
    m_petSprite->setTouchEnable(false);
}

void LastWeekRankCell::reloadData(const Data::RankItem& row) {
    showStanding(row);
    // The name is shown whole here, unlike in RankTableCell.
    m_usernameLabelTTF->setString(row.name);
}

LoginCell& LoginCell::createFromLayout() {
    return LayoutFileHelper::create<LoginCell>("TableCell/LoginCell");
}

void LoginCell::bind(LayoutBinder& layout) {
    layout.handler("onBtnLoginUpInside", withClickSound(this, &LoginCell::onBtnLoginUpInside));
}

} // namespace UI
