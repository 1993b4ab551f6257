/*
 * Fetches one player's profile and shows it in a modal pop-up, with a button to delete that player
 * if they are a friend. The factory builds the layer hidden and starts the request; the answer
 * fills the labels and pictures and only then makes the layer visible, while an error closes it.
 * Deleting goes through a confirmation dialog, a second request and a check of its answer. Both
 * requests are for the id kept in m_uid, which is set before the first one is sent.
 */
#include "screens/social/player/PlayerInfoLayer.h"

#include "engine/text/BitmapLabel.h"
#include "korvlib/text/StringHelper.h"
#include "online/clients/FriendClient.h"
#include "online/clients/LoginClients.h"
#include "player/GlobalData.h"
#include "screens/shop/CostManager.h"
#include "screens/social/league/LeagueResourceHelper.h"
#include "screens/social/shared/ClickSound.h"
#include "screens/stage/hud/ProgressBars.h"
#include "ui/popups/PopUpLayers.h"
#include "ui/resources/LayoutFileHelper.h"
#include "ui/resources/PetResourceHelper.h"
#include "ui/resources/SharedAssets.h"
#include "ui/scenes/SceneManager.h"
#include "ui/touch/TouchPriority.h"
#include "ui/widgets/Avatars.h"

namespace UI {

using namespace engine;
using Controller::SceneManager;

// The player's pet is shown by its name and words in the pets' table: without the table the pop-up is refused, as the
// pet screens are, rather than show a pet without a name.
PlayerInfoLayer* PlayerInfoLayer::createFromLayoutIfPresent(unsigned uid) {
    return createOrNull("PlayerInfo", [uid]() -> PlayerInfoLayer& {
        // Asked for before the layer is made, so a missing table stops the pop-up before a request
        // goes out. initPetData later reads the pet's name and words through the same helper.
        PetResourceHelper::sharedPetResourceHelper().requireTable();
        auto& layer = LayoutFileHelper::create<PlayerInfoLayer>("PlayerInfo");
        layer.m_deletePrice = Controller::CostManager::shareInstance().getCost("delete_friend");
        // Hidden before the request starts, so the unfilled labels of the layout are not seen.
        // getPlayerDetailInfoSlot makes the layer visible again.
        layer.setVisible(false);
        layer.initData(uid);
        return layer;
    });
}

void PlayerInfoLayer::bind(LayoutBinder& layout) {
    layout.member("m_avatarSprite", m_avatarSprite);
    layout.member("m_username", m_username);
    layout.member("m_id", m_id);
    layout.member("m_highestScore", m_highestScore);
    layout.member("m_goldCount", m_goldCount);
    layout.member("m_silverCount", m_silverCount);
    layout.member("m_bronzeCount", m_bronzeCount);
    layout.member("m_petIcon", m_petIcon);
    layout.member("m_petLevel", m_petLevel);
    layout.member("m_petName", m_petName);
    layout.member("m_petDesc", m_petDesc);
    layout.member("m_coinProgress", m_coinProgress);
    layout.member("m_coinPercent", m_coinPercent);
    layout.member("m_scoreProgress", m_scoreProgress);
    layout.member("m_scorePercent", m_scorePercent);
    layout.member("m_leagueIcon", m_leagueIcon);
    layout.member("m_leagueName", m_leagueName);
    layout.member("m_btnBack", m_btnBack);
    layout.member("m_btnDelete", m_btnDelete);
    layout.handler("onBtnBackUpInside", withClickSound(this, &PlayerInfoLayer::onBtnBackUpInside));
    layout.handler("onBtnDeleteUpInside", withClickSound(this, &PlayerInfoLayer::onBtnDeleteUpInside));
}

void PlayerInfoLayer::onNodeLoaded(Node*) {
    makeModal(kInfoPopUpPriority, kInfoPopUpButtonPriority, {m_btnBack, m_btnDelete});
    // Whether the player is a friend is known only from the profile, so the button starts hidden
    // and disabled.
    updateDeleteButton(false);
}

void PlayerInfoLayer::initData(unsigned uid) {
    m_uid = uid;
    getPlayerDetailInfo(uid);
}

void PlayerInfoLayer::getPlayerDetailInfo(unsigned uid) {
    // Both outcomes are connected before the request is posted, so an answer finds its listener in
    // place.
    auto* client = make<Model::UserClient>();
    client->playerDetailInfoEvent.connect(this, &PlayerInfoLayer::getPlayerDetailInfoSlot);
    client->errorEvent.connect(this, &PlayerInfoLayer::getPlayerDetailInfoFaild);
    client->postGetPlayerDetailInfo(uid);
    SceneManager::sharedSceneManager().showTipsForever(localized("loading"));
}

// The pictures of the pet and of the league are known only now. Without one of them, the profile does not open.
void PlayerInfoLayer::getPlayerDetailInfoSlot(const Profile& profile) {
    SceneManager& scenes = SceneManager::sharedSceneManager();
    scenes.hideTips();
    // createOrNull serves here as a guard, not as a factory: the layer exists already and the
    // lambda just returns it, so null means that one of the four steps could not get its asset.
    // Labels filled before that step keep their new text, but the layer is still hidden and is
    // closed next.
    const bool isWhole = createOrNull("PlayerInfo", [&]() -> PlayerInfoLayer& {
                             initUserData(profile);
                             initMedalData(profile);
                             initPetData(profile);
                             initLeagueData(profile);
                             return *this;
                         }) != nullptr;
    if (!isWhole)
        return close();
    // isFriend is a number here: any value but 0 offers deletion.
    updateDeleteButton(profile.isFriend != 0);
    setVisible(true);
}

void PlayerInfoLayer::getPlayerDetailInfoFaild(const WebSocketNS::ErrorData& error) {
    // A time-out shows the message that came with the error, and any other code the general one.
    // The layer closes in both cases, as it has no profile to show.
    if (error.code == WebSocketNS::_ErrorCode::TimeOut)
        SceneManager::sharedSceneManager().showTips(error.message);
    else
        Model::ClientBase::showRequestFailMessage();
    close();
}

void PlayerInfoLayer::initUserData(const Profile& profile) {
    // Kept because the profile itself is not stored, and onBtnDeleteUpInside needs the name for
    // its question.
    m_playerName = profile.name;
    // Set before setData, so that it already applies when the avatar's address is handed over.
    m_avatarSprite->setForceUpdate(true);
    m_avatarSprite->setData(m_uid, profile.avatar);
    m_username->setString(profile.name);
    m_id->setString(std::to_string(profile.id));
    m_highestScore->setString(std::to_string(profile.highestScore));
}

void PlayerInfoLayer::initMedalData(const Profile& profile) {
    m_goldCount->setString(fmt::format("x{}", profile.goldCount));
    m_silverCount->setString(fmt::format("x{}", profile.silverCount));
    m_bronzeCount->setString(fmt::format("x{}", profile.bronzeCount));
}

void PlayerInfoLayer::initPetData(const Profile& profile) {
    const auto petId = static_cast<_pet_id>(profile.petId);
    // A pet without a frame name keeps the picture that the layout gave it. A name whose picture
    // is missing makes the guard in getPlayerDetailInfoSlot close the layer.
    if (const std::string frame = PetResourceHelper::getPetFrameName(petId); !frame.empty())
        m_petIcon->setFrame(frameOf(kPetsSheet, frame));
    const Data::PetItem pet = PetResourceHelper::sharedPetResourceHelper().getPetBaseInfo(petId);
    m_petLevel->setString(fmt::format("Lv.{}", profile.petLevel));
    m_petName->setString(pet.name);
    m_petDesc->setString(pet.comment);
    // The bar and its label take the same number unscaled: 45 goes to the bar as 45 and reads 45%.
    m_coinProgress->setProgress(profile.coinPercent);
    m_coinPercent->setString(fmt::format("{}%", profile.coinPercent));
    m_scoreProgress->setProgress(profile.scorePercent);
    m_scorePercent->setString(fmt::format("{}%", profile.scorePercent));
}

void PlayerInfoLayer::initLeagueData(const Profile& profile) {
    const auto league = static_cast<_league_id>(profile.leagueId);
    // The frame is looked up without a test for an empty name, so the profile opens only if the
    // league's id leads to a picture.
    m_leagueIcon->setFrame(frameOf("img/LeagueCup.plist", LeagueResourceHelper::boardImgPathById(league)));
    m_leagueName->setString(LeagueResourceHelper::nameById(league));
}

// Sets both properties together, so that a hidden button is disabled as well.
void PlayerInfoLayer::updateDeleteButton(bool isFriend) {
    m_btnDelete->setVisible(isFriend);
    m_btnDelete->setEnabled(isFriend);
}

void PlayerInfoLayer::onBtnDeleteUpInside() {
    // The question states the price and the friend's name. Both are known by now: the price since
    // the layer was made, the name since the profile came, and the button is hidden until then. If
    // the dialog cannot be made, nothing is deleted.
    auto* dialog = ConfirmLayer::createFromLayoutIfPresent(
        localized("title_delete_friend"), localized("content_delete_friend", m_deletePrice.amount, m_playerName));
    if (!dialog)
        return;
    dialog->yesEvent.connect(this, &PlayerInfoLayer::onDeleteFriendSlot);
    addChild(dialog);
}

void PlayerInfoLayer::getDeleteFriend(unsigned uid) {
    auto* client = make<Model::FriendClient>();
    client->deleteEvent.connect(this, &PlayerInfoLayer::getDeleteFriendSlot);
    client->postDeleteFriend(uid);
}

void PlayerInfoLayer::getDeleteFriendSlot(const Data::StructFriendOptionResult& result) {
    // Only a success for this very player counts. On another status, or with another player's id,
    // the pop-up stays open and the button stays as it was.
    if (result.status != Data::kStatusSuccess || result.uid != m_uid)
        return;
    updateDeleteButton(false);
    // One friend fewer belongs in the friends' ranking, so it is marked for a refresh before the
    // layer closes.
    Data::GlobalData::sharedGlobalData().setNeedToRefreshFriendRank(true);
    SceneManager::sharedSceneManager().showTips(localized("tip_delete_friend_success"));
    close();
}

} // namespace UI
