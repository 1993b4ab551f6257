// The modal pop-up in which the player picks friends and asks them for soap or pet food. The caller adds it to a scene,
// and it removes itself. A request that fails changes nothing on screen.
#pragma once

#include "data/replies/Friends.h"
#include "screens/social/gifts/FriendGridViewLayer.h"
#include "screens/social/shared/ModalLayer.h"

namespace UI {

class AskForGiftLayer : public ModalLayer {
public:
    enum class Kind { Soap = 0, PetFood = 1 };

    // Null, with the file named in the log, when one of its files is missing or damaged.
    static AskForGiftLayer* createFromLayoutIfPresent(Kind kind);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;

private:
    void initData(Kind kind);
    void initLabelsData();
    void updateLabelsData(int count, int limit);
    void updateGivenSlot(int count) { updateLabelsData(count, m_limit); }

    void getAskForGiftList(int page);
    void getAskForGiftListSlot(const Data::StructAskForGiftList& list);
    void getAskForGift(const std::vector<std::uint32_t>& uids);
    void getAskForGiftSlot(const Data::StructAskForGift& result);

    void onShowMoreTouchedSlot() { getAskForGiftList(m_nextPage); }
    void onBtnSendUnInside();
    void onBtnCloseUpInside() { close(); }

    Kind m_kind = Kind::Soap;
    int m_limit = FriendGridViewLayer::kDefaultLimit;
    int m_nextPage = FriendGridViewLayer::kFirstPage;

    engine::Label* m_giftLabel = nullptr;
    engine::Label* m_tip1Label = nullptr;
    engine::Label* m_tip2Label = nullptr;
    engine::Label* m_noResult = nullptr;
    FriendGridViewLayer* m_friendGridViewLayer = nullptr;
    engine::Button* m_btnSend = nullptr;
    engine::Button* m_btnClose = nullptr;
};

} // namespace UI
