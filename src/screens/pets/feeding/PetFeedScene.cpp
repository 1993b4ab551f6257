/*
 * Runs the feeding screen between its layer, the player's stock and the pet server. It asks for
 * the pet's state while loading, builds the layer, and shows the numbers once the reply comes. A
 * click on food passes the checks for appetite and price that apply to it, then goes to the
 * server; love and stock change only after a successful reply. Both kinds of reply end in
 * showLove, which writes the record shared with the layer and has it redrawn. The record is a
 * member here, and the layer merely points to it.
 */
#include "screens/pets/feeding/PetFeedScene.h"

#include "korvlib/text/StringHelper.h"
#include "online/clients/PetClient.h"
#include "platform/analytics/LogHelper.h"
#include "platform/audio/AudioManager.h"
#include "player/GlobalData.h"
#include "screens/pets/feeding/PetFeedLayer.h"
#include "screens/pets/lottery/PetLotteryScene.h"
#include "screens/social/gifts/AskForGiftLayer.h"
#include "ui/resources/PetResourceHelper.h"
#include "ui/scenes/SceneManager.h"

namespace Controller {

using namespace engine;
using Client::PetFood;

namespace {

constexpr _pet_food_id kAskFriendsFood = _pet_food_id::Strawberry;
// Marks the end of a range: checkAppetite treats ids up to and including this one as normal food,
// so the order of the ids matters.
constexpr _pet_food_id kLastNormalFood = _pet_food_id::Cake;

Data::GlobalData& player() {
    return Data::GlobalData::sharedGlobalData();
}

_pet_food_id idOf(const PetFood& food) {
    return static_cast<_pet_food_id>(food.id);
}

bool isInStock(const PetFood& food) {
    return player().getPetFoodCount(idOf(food)) != 0;
}

} // namespace

PetFeedScene* PetFeedScene::create(std::uint32_t ownerUid, _pet_id pet) {
    return engine::create<PetFeedScene>(ownerUid, pet);
}

bool PetFeedScene::init(std::uint32_t ownerUid, _pet_id pet) {
    m_ownerUid = ownerUid;
    m_info.petId = pet;
    // Pets outside this range of ids make init fail.
    return pet >= _pet_id::Eggy && pet <= _pet_id::Mimi;
}

void PetFeedScene::bind(LayoutBinder& layout) {
    PetScene::bind(layout);
    // The handler covers the two tab tags, which onTabMenuClick casts straight back to a Tab.
    layout.handler("onTabMenuClick", this, &PetFeedScene::onTabMenuClick,
                   {UI::PetFeedLayer::Tab::Normal, UI::PetFeedLayer::Tab::Advanced});
    layout.handler("onLoteryBtnUpInside", this, &PetFeedScene::onLoteryBtnUpInside);
}

// Without the pets' table the pet would have no name nor picture: it is checked before the server is asked.
void PetFeedScene::initData() {
    UI::PetResourceHelper::sharedPetResourceHelper().requireTable();
    getPetInfo();
}

void PetFeedScene::initUI() {
    m_layer = UI::PetFeedLayer::createWithOwner(this);
    addChild(m_layer);
    m_layer->normalFoodClickedEvent.connect(this, &PetFeedScene::feedNormalFoodSlot);
    m_layer->advanceFoodClickedEvent.connect(this, &PetFeedScene::feedAdvanceFoodSlot);

    const Data::PetItem pet = UI::PetResourceHelper::sharedPetResourceHelper().getPetBaseInfo(m_info.petId);
    // The name must be in the record before initPatInfo, which puts it on the label at once.
    m_info.name = pet.name;
    m_info.resource = pet.resource;
    m_layer->initPatInfo(isOwner(), m_info);
    raiseInitUIDoneEvent();
}

void PetFeedScene::onEnter() {
    PetScene::onEnter();
    // A reply that arrived before the scene was entered is not asked for twice. After a return
    // from the lottery the flag has been cleared by onExit, so the love meter is fetched anew.
    if (!m_refreshedThisStay)
        getPetInfo();
}

void PetFeedScene::onExit() {
    m_refreshedThisStay = false;
    PetScene::onExit();
}

bool PetFeedScene::isOwner() const {
    return player().getUid() == m_ownerUid;
}

void PetFeedScene::onTabMenuClick(Node* sender) {
    playButtonClickedSfx();
    // Until the first reply a tap on a tab makes its sound but switches nothing.
    if (m_infoLoaded)
        m_layer->switchToTab(static_cast<UI::PetFeedLayer::Tab>(sender->tag()));
}

void PetFeedScene::onLoteryBtnUpInside(ControlEvent event) {
    // The press only plays the sound; the other event that arrives here opens the lottery, and
    // only for the owner.
    if (event == ControlEvent::TouchDown)
        playButtonClickedSfx();
    else if (isOwner())
        SceneManager::sharedSceneManager().pushScene(PetLotteryScene::create(m_info.petId));
}

void PetFeedScene::feedNormalFoodSlot(const PetFood& food) {
    // A visitor who picks this food goes on to feed it like any other.
    if (idOf(food) == kAskFriendsFood && isOwner())
        return askFriendsForFood();
    const bool useStock = isInStock(food);
    // Food in stock costs nothing, so only the appetite is checked; food to be bought must also be
    // affordable.
    if (useStock ? checkAppetite(food) : checkFeedConditions(food))
        getFeedPet(food, useStock);
}

void PetFeedScene::feedAdvanceFoodSlot(const PetFood& food) {
    const bool useStock = isInStock(food);
    // Stock of this tab is sent without a check here, while a purchase passes both the appetite
    // and the price check.
    if (useStock || checkFeedConditions(food))
        getFeedPet(food, useStock);
}

void PetFeedScene::askFriendsForFood() {
    if (!player().isUserLogin())
        return showTips(localized("login_first"));
    addChild(UI::AskForGiftLayer::createFromLayoutIfPresent(UI::AskForGiftLayer::Kind::PetFood));
}

bool PetFeedScene::checkAppetite(const PetFood& food) {
    const bool isFull = m_info.love >= m_info.loveLimit;
    // The lock concerns normal food alone, so advanced food passes while the countdown runs. If
    // the pet is full as well, the tip about the full meter wins.
    const bool isLocked = m_layer->isNormalFoodLocked() && idOf(food) <= kLastNormalFood;
    if (isFull || isLocked)
        showTips(localized(isFull ? "tip_love_slot_full" : "tip_love_slot_in_cd"));
    return !isFull && !isLocked;
}

bool PetFeedScene::checkFeedConditions(const PetFood& food) {
    // Appetite comes first, so a player whose pet cannot eat now is not sent to the market.
    return checkAppetite(food) && checkAffordable(food.coin, food.diamond);
}

void PetFeedScene::getPetInfo() {
    auto& client = makePreparingClient<Model::PetClient>();
    client.petInfoEvent.connect(this, &PetFeedScene::getPetInfoSlot);
    client.postPetInfo(m_ownerUid, static_cast<std::uint16_t>(m_info.petId));
}

void PetFeedScene::getPetInfoSlot(const Data::StructPetInfo& reply) {
    m_infoLoaded = true;
    // Set before showLove, whose redraw also writes the level label.
    m_info.level = reply.level;
    showLove(reply);
    m_refreshedThisStay = true;
    raiseInitDataDoneEvent();
}

void PetFeedScene::getFeedPet(const PetFood& food, bool useStock) {
    auto* client = make<Model::PetClient>();
    client->feedPetEvent.connect(
        this, [this, useStock](const Data::StructPetInfo& reply) { getFeedPetSlot(reply, useStock); });
    client->errorEvent.connect(this, &PetFeedScene::getFeedPetFail);
    client->postFeedPet(m_ownerUid, static_cast<std::uint16_t>(m_info.petId), static_cast<std::uint16_t>(food.id),
                        useStock);
}

void PetFeedScene::getFeedPetSlot(const Data::StructPetInfo& reply, bool fromStock) {
    // With another status the love, the stock and the picture stay as they were.
    if (reply.status != Data::kStatusSuccess)
        return;
    const auto food = static_cast<_pet_food_id>(reply.foodId);
    // Food from stock was not paid for now, so no spending is logged.
    if (!fromStock)
        reportPrice(food);
    if (player().getPetFoodCount(food) != 0)
        player().decreasePetFood(food, 1);
    showLove(reply);
    m_layer->doFeedAnimation();
    Utils::AudioManager::sharedAudioManager().playEffect(AUDIO_ID::PetFeed);
}

void PetFeedScene::getFeedPetFail(const WebSocketNS::ErrorData& error) {
    // Other errors pass without a tip from this scene.
    if (error.code == WebSocketNS::_ErrorCode::TimeOut)
        showTips(error.message);
}

void PetFeedScene::reportPrice(_pet_food_id food) const {
    using Utils::LogHelper;
    const PetFood price = Client::ConfigClient::sharedShareClient().getPetFoodById(food);
    // Coins and diamonds are logged apart, so a food priced in both makes two entries, each under
    // the owner's or the friend's heading.
    if (price.coin != 0)
        (isOwner() ? LogHelper::loseCoinPetFoodMine : LogHelper::loseCoinPetFoodFriend)(price.coin, food);
    if (price.diamond != 0)
        (isOwner() ? LogHelper::loseDiamondPetFoodMine : LogHelper::loseDiamondPetFoodFriend)(price.diamond, food);
}

void PetFeedScene::showLove(const Data::StructPetInfo& reply) {
    // All three fields must be written before updatePetPlate, which reads them through the layer's
    // pointer and restarts the countdown from the new lock time.
    m_info.love = reply.love;
    m_info.loveLimit = reply.loveMax;
    m_info.lockSeconds = reply.countDown;
    m_layer->updatePetPlate();
}

} // namespace Controller
