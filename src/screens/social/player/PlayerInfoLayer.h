// A player's profile, as a modal pop-up that the caller adds to its scene. It stays hidden until the server has sent
// the profile, and removes itself if none comes, or if a picture that the profile names is missing. A friend can be
// deleted from here.
#pragma once

#include "data/Cost.h"
#include "screens/social/shared/ModalLayer.h"

#include <string>

namespace Data {
struct StructFriendOptionResult;
struct StructPlayerDetailInfo;
} // namespace Data

namespace WebSocketNS {
struct ErrorData;
}

namespace engine {
class BitmapLabel;
class Label;
class Sprite;
} // namespace engine

namespace UI {

class CoinProgressBar;
class PlayerAvatarSprite;
class ScoreProgressBar;

class PlayerInfoLayer : public ModalLayer {
public:
    // Null, with the file named in the log, when one of its files is missing or damaged.
    static PlayerInfoLayer* createFromLayoutIfPresent(unsigned uid);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;

private:
    using Profile = Data::StructPlayerDetailInfo;

    void initData(unsigned uid);
    void getPlayerDetailInfo(unsigned uid);
    void getPlayerDetailInfoSlot(const Profile& profile);
    void getPlayerDetailInfoFaild(const WebSocketNS::ErrorData& error);

    void initUserData(const Profile& profile);
    void initMedalData(const Profile& profile);
    void initPetData(const Profile& profile);
    void initLeagueData(const Profile& profile);
    void updateDeleteButton(bool isFriend);

    void onBtnBackUpInside() { close(); }
    void onBtnDeleteUpInside();
    void onDeleteFriendSlot() { getDeleteFriend(m_uid); }
    void getDeleteFriend(unsigned uid);
    void getDeleteFriendSlot(const Data::StructFriendOptionResult& result);

    unsigned m_uid = 0;
    std::string m_playerName;
    Data::Cost m_deletePrice; // Read as the layer is made: the price file is one that it cannot do without.

    PlayerAvatarSprite* m_avatarSprite = nullptr;
    engine::Label* m_username = nullptr;
    engine::Label* m_id = nullptr;
    engine::BitmapLabel* m_highestScore = nullptr;
    engine::BitmapLabel* m_goldCount = nullptr;
    engine::BitmapLabel* m_silverCount = nullptr;
    engine::BitmapLabel* m_bronzeCount = nullptr;
    engine::Sprite* m_petIcon = nullptr;
    engine::BitmapLabel* m_petLevel = nullptr;
    engine::BitmapLabel* m_petName = nullptr;
    engine::Label* m_petDesc = nullptr;
    CoinProgressBar* m_coinProgress = nullptr;
    engine::Label* m_coinPercent = nullptr;
    ScoreProgressBar* m_scoreProgress = nullptr;
    engine::Label* m_scorePercent = nullptr;
    engine::Sprite* m_leagueIcon = nullptr;
    engine::BitmapLabel* m_leagueName = nullptr;
    engine::Button* m_btnBack = nullptr;
    engine::Button* m_btnDelete = nullptr;
};

} // namespace UI
