// Raising the level of one of the player's pets, for coins or diamonds. It fails to prepare when the server does not
// tell the pet's grade.
#pragma once

#include "data/PetRecords.h"
#include "data/replies/Pets.h"
#include "online/protocol/ErrorData.h"
#include "screens/pets/PetScene.h"
#include "ui/resources/ResourceManager.h"

namespace UI {
class PetUpgradeLayer;
}

namespace Controller {

class PetUpgradeScene : public PetScene {
public:
    static PetUpgradeScene* create(_pet_id pet) { return engine::make<PetUpgradeScene>(pet); }

    explicit PetUpgradeScene(_pet_id pet) { m_info.petId = pet; }

    std::string_view getName() const override { return "PetUpgradeScene"; }

    void bind(engine::LayoutBinder& layout) override;

private:
    void initData() override;
    void initUI() override;

    void onBtnUpgraderUpInside(engine::ControlEvent event);

    // Without `doUpgrade` it only asks for the grade.
    void getUpgradePet(bool doUpgrade);
    void getUpgradePetSlot(const Data::StructPetUpgradeResult& result);
    void onGetUpgradePetFail(const WebSocketNS::ErrorData& error);
    void reportPrice(int newLevel) const;
    void showGrade(const Data::StructPetUpgradeResult& result);

    Utils::LoadedArmature m_behindArmature{"armature/PetUpgradeScene/pet_level_up_behind"};
    Utils::LoadedArmature m_frontArmature{"armature/PetUpgradeScene/pet_level_up_front"};

    Data::PetGradeInfo m_info;
    UI::PetUpgradeLayer* m_petUpgradeLayer = nullptr;
};

} // namespace Controller
