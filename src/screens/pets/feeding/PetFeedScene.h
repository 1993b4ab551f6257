// Feeding the player's own pet or a friend's. Food comes from the stock or is bought on the spot, and a full love meter
// lets the owner into the lottery. It fails to prepare when the server does not describe the pet. Whoever opens it has
// loaded the food configuration (Model::loadLocalConfigs).
#pragma once

#include "data/PetRecords.h"
#include "data/replies/Pets.h"
#include "online/config/ConfigClient.h"
#include "online/protocol/ErrorData.h"
#include "screens/pets/PetScene.h"
#include "ui/resources/ResourceManager.h"

#include <cstdint>

namespace UI {
class PetFeedLayer;
}

namespace Controller {

class PetFeedScene : public PetScene {
public:
    // Null for an unknown pet.
    static PetFeedScene* create(std::uint32_t ownerUid, _pet_id pet);
    bool init(std::uint32_t ownerUid, _pet_id pet);

    std::string_view getName() const override { return "PetFeedScene"; }

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;

private:
    void initData() override;
    void initUI() override;

    bool isOwner() const;

    void onTabMenuClick(engine::Node* sender);
    void onLoteryBtnUpInside(engine::ControlEvent event);

    void feedNormalFoodSlot(const Client::PetFood& food);
    void feedAdvanceFoodSlot(const Client::PetFood& food);
    void askFriendsForFood();
    bool checkAppetite(const Client::PetFood& food);
    bool checkFeedConditions(const Client::PetFood& food);

    void getPetInfo();
    void getPetInfoSlot(const Data::StructPetInfo& reply);
    void getFeedPet(const Client::PetFood& food, bool useStock);
    // Food from the stock was paid for before: only bought food reports its price.
    void getFeedPetSlot(const Data::StructPetInfo& reply, bool fromStock);
    void getFeedPetFail(const WebSocketNS::ErrorData& error);
    void reportPrice(_pet_food_id food) const;
    void showLove(const Data::StructPetInfo& reply);

    Utils::LoadedArmature m_happyArmature{"armature/PetFeedScene/pet_happy"};
    Utils::LoadedArmature m_lotteryArmature{"armature/PetFeedScene/lottery"};

    Data::PetInfo m_info;
    std::uint32_t m_ownerUid = 0;
    UI::PetFeedLayer* m_layer = nullptr;
    bool m_infoLoaded = false;
    bool m_refreshedThisStay = false;
};

} // namespace Controller
