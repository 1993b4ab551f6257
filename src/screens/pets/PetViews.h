// The two ways to show a whole pet: a picture that speaks when it is tapped, and a moving figure that thinks aloud.
#pragma once

#include "data/ItemTypes.h"
#include "engine/layout/LayoutBinder.h"
#include "engine/render/SpriteFrame.h"
#include "platform/audio/AudioManager.h"
#include "ui/touch/CellControls.h"
#include "ui/touch/Clickables.h"

#include <map>
#include <string_view>

namespace UI {

// Each call cuts the one before it short.
class PetVoice {
public:
    void play(_pet_id pet);

private:
    unsigned m_soundId = Utils::AudioManager::kSoundOff;
};

// Rests at the scale that its layout gave it, and grows while pressed.
class PetBodySprite : public TouchSprite, public engine::LayoutListener {
public:
    PetBodySprite();

    // An unknown pet leaves the picture as it is.
    void setData(_pet_id pet);
    void setIsPlaySfx(bool playSound) { m_playSound = playSound; }

    // Plays an armature once, in place of an earlier one with that tag.
    void playEffect(std::string_view armature, engine::Point anchor, engine::Point position, int zOrder, int tag);

    void onNodeLoaded(engine::Node* node) override;

    Korvlib::Event<_pet_id> petClickedEvent;

private:
    void onTouchedSlot();

    _pet_id m_petId = _pet_id::None;
    bool m_playSound = true;
    PetVoice m_voice;
};

enum class PetArmatureStatus { None = 0, Lottery = 1, OpenChest = 2, LevelUp = 3, Hungry = 4 };

// Its bubble and icons are found when it is made, so that its animation misses none of them later.
class PetArmature : public ClickedArmature {
public:
    // Null when there is no such armature; throws MissingAsset without the pictures of its bubble.
    static PetArmature* create(std::string_view armatureName);
    bool init(std::string_view armatureName) override;

    // The frame of the status's icon; empty when it has none.
    static std::string_view getStatusTips(PetArmatureStatus status);

    void setPetStatus(PetArmatureStatus status);

    void onEnter() override;

private:
    void restartAnimation();
    void showTips(engine::Sprite& icon);

    PetArmatureStatus m_status = PetArmatureStatus::Hungry;
    engine::Ref<engine::SpriteFrame> m_bubble;
    std::map<PetArmatureStatus, engine::Ref<engine::SpriteFrame>> m_icons;
};

// Loads the pet's armature first; PetResourceHelper::removeArmResource unloads it.
PetArmature* createPetArmature(_pet_id pet);

} // namespace UI
