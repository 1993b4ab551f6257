// The player as the game server knows them, and what the device remembers around that: balances, soap, the pet, items,
// guides and unread counts. Screens follow it through its events, and it reaches the server through PlayerServices.
// What has to outlive the run is saved as it changes. UI thread only.
#pragma once

#include "data/GameTypes.h"
#include "data/GiftData.h"
#include "data/ItemTypes.h"
#include "data/replies/Account.h"
#include "data/replies/Economy.h"
#include "data/replies/Friends.h"
#include "data/replies/Mail.h"
#include "korvlib/events/Event.h"
#include "korvlib/time/Timers.h"
#include "player/Saved.h"
#include "rules/Affectable.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Model {
class PetBase;
}

namespace Data {

struct KavloUser;

class GlobalData : public Korvlib::EventTarget {
public:
    static constexpr std::uint16_t kFullSoap = 5; // Soap refills up to here.
    static constexpr std::uint32_t kMaxPetDiscount = 10;

    static GlobalData& sharedGlobalData();

    GlobalData();
    ~GlobalData() override;

    // Identity. The player id is 0 while no account is known.
    std::uint32_t getUid() const { return m_player.uid; }
    void setUid(std::uint32_t uid);
    void setSocialId(std::uint8_t type, std::uint32_t id);
    std::uint32_t getUidKey() const { return m_player.uidKey; }
    std::uint8_t getPlamtfId() const { return m_player.socialType; }
    bool isUserLogin() const { return m_player.uid != 0 && m_player.socialType != 0 && m_player.socialId != 0; }
    std::string getName() const { return m_player.name; }
    std::string getAvatar() const { return m_player.avatar; }
    std::uint8_t getLeagueId() const { return m_player.leagueId; }
    bool isUserRecharged() const { return m_player.recharged != 0; }
    std::uint32_t getThisWeekHighestScore() const { return m_player.thisWeekHighestScore; }
    StructPlayerGameInfo getPlayerInfo() const { return m_player; }
    void setPlayerInfo(const StructPlayerGameInfo& player);
    void initUserData();
    void resetUserData();

    // Balances: what the server reported, changed by the buffs with which the item shop holds money back.
    int getCoin() const;
    int getDiamond() const;
    void setCoin(int coins);
    void setDiamond(int diamonds);
    void setEconomy(const StructEconomy& economy);
    int coinEnough(int price) const; // 0 when there is enough, or else the shortfall as a negative number.
    int diamondEnough(int price) const;
    void addCoinBuff(Model::AdditionBuff* buff);
    void removeCoinBuff(Model::AdditionBuff* buff);
    void addDiamondBuff(Model::AdditionBuff* buff);
    void removeDiamondBuff(Model::AdditionBuff* buff);

    // Soap. When the countdown to the next piece runs out, the server is asked.
    std::uint16_t getSoap() const { return m_soap; }
    std::uint16_t getSoapCountDown() { return static_cast<std::uint16_t>(m_soapCountDown.getTime()); }
    void setSoap(std::uint16_t soap, std::uint16_t seconds);
    void setSoap(const StructSoap& soap) { setSoap(soap.soap, soap.soapCountDown); }

    // The pet. Without one, the first pet at level 1 is made.
    Model::PetBase& getPet();
    void setPet(_pet_id id, int level);
    std::uint32_t getPetDiscount() const { return m_petDiscount; }
    void setPetDiscount(std::uint32_t discount);

    // Items and pet food, counted for each player id. useItem() gives what is left: below 0, nothing was used.
    int getItemFreeCount(_item_id item);
    int useItem(_item_id item, int count);
    int recevieItem(_item_id item, int count) { return useItem(item, -count); }
    std::uint32_t getPetFoodCount(_pet_food_id food) const;
    void setPetFoodCount(_pet_food_id food, std::uint32_t count);
    void increasePetFood(_pet_food_id food, std::uint32_t count);
    void decreasePetFood(_pet_food_id food, std::uint32_t count);
    void saveGift(const StructGift& gift); // Only items and pet food: the server grants the rest.
    void saveGifts(const std::vector<StructGift>& gifts);
    _item_id getBuff() const { return m_buff; }
    void setBuff(_item_id buff);
    std::uint32_t getLastBuffStatus() const { return m_lastBuffStatus.get(); }
    void setLastBuffStatus(std::uint32_t status) { m_lastBuffStatus.set(status); }
    int getUnlockItemBoxSize() const { return m_player.unlockedItemBoxes; }
    void unLockItemBox(int index); // Only the next one can be unlocked.

    // What is shown only once.
    bool needNormalGuide() const { return m_normalGuide.get(); }
    void normalGuideFinish() { m_normalGuide.set(false); }
    bool needTroubleGuide() const { return m_troubleGuide.get(); }
    void troubleGuideFinish() { m_troubleGuide.set(false); }
    bool needGuidePickCoin() const { return m_pickCoinGuide.get(); }
    void guidePickCoinFinish() { m_pickCoinGuide.set(false); }
    bool needStageGuide(int stage) const { return !HexData{m_stageGuides.get()}.getValueAtIndex(stage); }
    void stageGuideFinish(int stage);
    bool needShowOpenStory() const { return m_showOpenStory.get(); }
    void showOpenStory() { m_showOpenStory.set(false); }

    // Playing.
    bool getStartGameFromStory() const { return m_startGameFromStory; }
    void setStartGameFromStory(bool fromStory) { m_startGameFromStory = fromStory; }
    _game_mode_ getStartGameMode() const { return m_startGameMode; }
    void setStartGameMode(_game_mode_ mode) { m_startGameMode = mode; }
    std::uint32_t getMaxStageIndex() const;
    void setMaxStageIndex(std::uint32_t index);
    std::string getStageLog() const;
    void writeStageLog(std::string_view log);

    // When the app last came to the foreground, and went to the background.
    std::uint32_t getOpenTime() const { return m_openTime.get(); }
    void setOpenTime(std::uint32_t timestamp) { m_openTime.set(timestamp); }
    std::uint32_t getCloseTime() const { return m_closeTime.get(); }
    void setCloseTime(std::uint32_t timestamp) { m_closeTime.set(timestamp); }

    // The daily sign-in.
    bool isDailySignInGiven() const;
    void setDailySignInGiven(bool given); // Also marks today's gift as taken.
    void setDailySignInData(bool given, std::vector<_gift_status_> statuses);
    std::vector<_gift_status_> getDailySignGiftsStatus() const { return m_dailySignInStatuses; }

    // What the screens have yet to catch up with.
    bool getNeedToRefreshFriendRank() const { return m_needRefreshFriendRank; }
    void setNeedToRefreshFriendRank(bool needed);
    bool getNeedToRefreshPetList() const { return m_needRefreshPetList; }
    void setNeedToRefreshPetList(bool needed);
    bool hasUnreaderMail() const { return m_mails.unreadCount1 != 0 || m_mails.unreadCount2 != 0; }
    bool hasUnreaderMessage() const { return m_messages.unreadCount != 0; }

    // Requests to the server, and the slots for their answers.
    void syncEconomy();
    void syncSoap();
    void syncEconomySoap();
    void postMailsStatistica();
    void postMessageStatistica();
    void syncEconomySlot(const StructEconomy& economy);
    void syncSoapSlot(const StructSoap& soap);
    void syncEconomySoapSlot(const StructEconomySoap& both);
    void postMailsStatisticaSlot(const StructMailsStatistical& mails);
    void postMessageStatisticaSlot(const StructFriendMessageStatistical& messages);

    // For the publisher's SDK.
    void onLoginSlot(const KavloUser& account);
    void onLoginCancelSlot();
    void onLogoutSlot();
    void onPaySuccessSlot(const std::string& text);
    void onPayFailedSlot(const std::string& text);

    Korvlib::Event<bool> onNeedRefreshFriendRank;
    Korvlib::Event<bool> onNeedRefreshPetList;
    Korvlib::Event<GlobalData*> onPlayerInfoChanged;
    Korvlib::Event<unsigned int> onCoinChanged;
    Korvlib::Event<unsigned int> onDiamondChanged;
    Korvlib::Event<unsigned short> onSoapChanged;
    Korvlib::Event<unsigned short> onSoapCountDown; // Every second, with the seconds left.
    Korvlib::Event<StructEconomy> onEconomySynced;
    Korvlib::Event<StructSoap> onSoapSynced;
    Korvlib::Event<bool> onMailsStatistics;
    Korvlib::Event<bool> onMessageStatistics;

private:
    void soapTick();
    void announceCoin() { onCoinChanged.fire(static_cast<unsigned int>(getCoin())); }
    void announceDiamond() { onDiamondChanged.fire(static_cast<unsigned int>(getDiamond())); }

    StructPlayerGameInfo m_player;
    Model::Affectable<int> m_coinModifier;
    Model::Affectable<int> m_diamondModifier;

    std::uint16_t m_soap = 0;
    Utils::CountDownTimer m_soapCountDown{0};
    Utils::IntervalTimer m_soapTimer{1};

    std::unique_ptr<Model::PetBase> m_pet;
    std::uint32_t m_petDiscount = 0;
    std::map<_item_id, int> m_itemFreeCounts;
    _item_id m_buff = _item_id::None;

    Saved<std::uint32_t> m_stageGuides{"BOSS_GUIDE_KEY", 0};
    Saved<bool> m_normalGuide{"NORMAL_GUIDE_KEY", true};
    Saved<bool> m_troubleGuide{"TROUBLE_GUIDE_KEY", true};
    Saved<bool> m_pickCoinGuide{"GUIDE_PICK_COIN_KEY", true};
    Saved<std::uint32_t> m_lastBuffStatus{"LAST_BUFF_STATUS_KEY", 0};
    Saved<std::uint32_t> m_openTime{"OPENTIME_KEY", 0};
    Saved<std::uint32_t> m_closeTime{"CLOSETIME_KEY", 0};
    Saved<bool> m_showOpenStory{"SHOW_OPEN_STORY_KEY", true};

    bool m_startGameFromStory = false;
    _game_mode_ m_startGameMode = _game_mode_::Normal;
    std::vector<_gift_status_> m_dailySignInStatuses;
    bool m_needRefreshFriendRank = false;
    bool m_needRefreshPetList = false;
    StructMailsStatistical m_mails;
    StructFriendMessageStatistical m_messages;
};

} // namespace Data
