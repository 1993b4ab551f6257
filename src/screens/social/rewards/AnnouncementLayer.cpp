/*
 * Shows an announcement as a table of three fixed rows and reports the press of its button.
 * Loading the layout sets m_content, after which initData() can hand the item to
 * AnnouncementTextLayer. The rows are made once, in that class's constructor, and setData()
 * refills them.
 */
#include "screens/social/rewards/AnnouncementLayer.h"

#include "korvlib/time/TimeHelper.h"
#include "platform/audio/AudioManager.h"
#include "ui/resources/LayoutFileHelper.h"
#include "ui/resources/SharedAssets.h"

namespace UI {

using namespace engine;

namespace {

constexpr Size kRowSize{500, 50};
// These are places in m_rows and table rows at once, so their order is the order in the table.
constexpr std::size_t kTitleRow = 0;
constexpr std::size_t kContentRow = 1;
constexpr std::size_t kDateRow = 2;

} // namespace

AnnouncementTextLayer::AnnouncementTextLayer() {
    for (Ref<RichTextLabelCell>& row : m_rows) {
        row = make<RichTextLabelCell>();
        row->setContentSize(kRowSize);
        row->setTextColor(kPaperInk);
    }
    m_rows[kTitleRow]->setHorizontalAlignment(RichTextLabel::Horizontal::Center);
    m_rows[kContentRow]->setHorizontalAlignment(RichTextLabel::Horizontal::Left);
    m_rows[kContentRow]->setVerticalTextAlignment(RichTextLabel::Vertical::Bottom);
    m_rows[kDateRow]->setHorizontalAlignment(RichTextLabel::Horizontal::Right);
}

void AnnouncementTextLayer::setData(const Data::AnnouncementItem& item) {
    m_rows[kTitleRow]->setData(item.title);
    m_rows[kContentRow]->setData(item.content);
    m_rows[kDateRow]->setData(Utils::TimeHelper::getTimeByTimestampYMD(item.time));
    // The table takes sizes and cells from the rows themselves, so it is reloaded after all three
    // have their text.
    table().reloadData();
}

AnnouncementLayer* AnnouncementLayer::createFromLayoutIfPresent(const Data::AnnouncementItem& item) {
    if (item.title.empty() || item.content.empty())
        return nullptr;
    return createOrNull("AnnouncementUI", [&item]() -> AnnouncementLayer& {
        auto& layer = LayoutFileHelper::create<AnnouncementLayer>("AnnouncementUI");
        layer.initData(item);
        return layer;
    });
}

void AnnouncementLayer::bind(LayoutBinder& layout) {
    layout.member("m_content", m_content);
    layout.handler("onBtnConfirmUpInside", this, &AnnouncementLayer::onBtnConfirmUpInside);
}

// Bound without withClickSound(), as it tells the events apart itself: the touch down plays the
// sound, and any other event that arrives confirms.
void AnnouncementLayer::onBtnConfirmUpInside(ControlEvent event) {
    if (event == ControlEvent::TouchDown)
        Utils::AudioManager::sharedAudioManager().playChangeUISfx();
    else
        confirmEvent.fire(true);
}

} // namespace UI
