/*
 * Shows a pet either as a still picture or as an animated figure. A tap on the picture plays the
 * pet's voice and passes the pet's id on through an event. The figure gathers its bubble and icons
 * in init, then builds a repeating bubble whenever it enters the stage or its status changes. That
 * bubble is a tagged child which owns its icon and runs the whole animation, so removing it ends
 * everything at once.
 */
#include "screens/pets/PetViews.h"

#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrame.h"
#include "korvlib/random/Random.h"
#include "platform/audio/AudioResourceHelper.h"
#include "ui/animation/Decorations.h"
#include "ui/resources/PetResourceHelper.h"
#include "ui/resources/SharedAssets.h"

#include <utility>

namespace UI {

using namespace engine;

namespace {

constexpr float kPressedGrowth = 1.1f;

constexpr int kBubbleTag = 1011; // Also of the icon in it.
constexpr int kBubbleZOrder = 10;
constexpr float kBubbleShrunkScale = 0.1f;
constexpr float kBubbleGrowSeconds = 0.4f;
constexpr float kBubbleShrinkSeconds = 0.2f;
constexpr float kBubbleRestSeconds = 5;

} // namespace

void PetVoice::play(_pet_id pet) {
    Utils::AudioManager& audio = Utils::AudioManager::sharedAudioManager();
    audio.stopEffect(m_soundId);
    // A pet without a sound file still silences the voice before it, since the stop comes first.
    if (const std::string file = AudioResourceHelper::sharedInstance().getPetAudioFileName(pet); !file.empty())
        m_soundId = audio.playEffect(file);
}

PetBodySprite::PetBodySprite() {
    // Serves a sprite made in code at scale 1; onNodeLoaded replaces it once a layout has set the
    // scale.
    setHighlightScale(kPressedGrowth);
    clickedEvent.connect(this, &PetBodySprite::onTouchedSlot);
}

void PetBodySprite::onNodeLoaded(Node*) {
    setNormalScale(scaleX());
    // Derived from the layout's scale: 0.8 at rest gives 0.88 while pressed.
    setHighlightScale(scaleX() * kPressedGrowth);
}

void PetBodySprite::setData(_pet_id pet) {
    // Stored even when no picture is found, so a later tap reports this id.
    m_petId = pet;
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    frames.addSheetIfPresent(kPetsSheet);
    setFrameIfPresent(frames.find(PetResourceHelper::sharedPetResourceHelper().getPetBaseInfo(pet).resource));
}

void PetBodySprite::playEffect(std::string_view armature, Point anchor, Point position, int zOrder, int tag) {
    // Comes before the creation, so the earlier effect goes even if the new armature cannot be
    // made.
    removeChildByTag(tag);
    if (auto* effect = RemoveSelfArmatrue::create(armature)) {
        effect->setAnchor(anchor);
        effect->setPosition(position);
        effect->animation().playByIndex(0);
        addChild(effect, zOrder, tag);
    }
}

void PetBodySprite::onTouchedSlot() {
    if (m_playSound)
        m_voice.play(m_petId);
    petClickedEvent.fire(m_petId);
}

PetArmature* PetArmature::create(std::string_view armatureName) {
    return engine::create<PetArmature>(armatureName);
}

bool PetArmature::init(std::string_view armatureName) {
    if (!ClickedArmature::init(armatureName))
        return false;
    m_bubble = &frameOf(kPetsSheet, "pet_arm_tipsbg.png");
    // None gets no entry here, which is how restartAnimation knows that it has no icon.
    for (const auto status : {PetArmatureStatus::Lottery, PetArmatureStatus::OpenChest, PetArmatureStatus::LevelUp,
                              PetArmatureStatus::Hungry})
        m_icons[status] = &frameOf(kPetsSheet, getStatusTips(status));
    return true;
}

std::string_view PetArmature::getStatusTips(PetArmatureStatus status) {
    switch (status) {
    case PetArmatureStatus::Lottery: return "pet_arm_lottery.png";
    case PetArmatureStatus::OpenChest: return "pet_arm_openchest.png";
    case PetArmatureStatus::LevelUp: return "pet_arm_levelup.png";
    case PetArmatureStatus::Hungry: return "pet_arm_hungry.png";
    default: return {};
    }
}

void PetArmature::setPetStatus(PetArmatureStatus status) {
    if (std::exchange(m_status, status) != status)
        restartAnimation();
}

void PetArmature::onEnter() {
    ClickedArmature::onEnter();
    restartAnimation();
}

void PetArmature::restartAnimation() {
    const auto iconFrame = m_icons.find(m_status);
    if (iconFrame == m_icons.end())
        return;
    // The old bubble takes its icon and its running action with it; otherwise two bubbles would
    // overlap under one tag.
    removeChildByTag(kBubbleTag);

    auto* bubble = make<Sprite>();
    bubble->setFrame(*m_bubble);
    bubble->setAnchor({0.5f, 0});
    // The distance from the figure's anchor to its top edge: a height of 120 with the anchor at 20
    // gives 100.
    bubble->setPosition({0, contentSize().height - anchorInPoints().y});
    bubble->setScale(kBubbleShrunkScale);
    addChild(bubble, kBubbleZOrder, kBubbleTag);

    auto* icon = make<Sprite>();
    icon->setFrame(*iconFrame->second);
    icon->setPosition(bubble->contentSize().center());
    icon->setVisible(false);
    bubble->addChild(icon, 0, kBubbleTag);

    // One round lasts 0.4 + 5 + 0.2 + 5 = 10.6 seconds, with the icon visible for 5 of them. The
    // calls may hold the bare icon pointer because the icon is a child of the bubble that runs
    // them.
    bubble->runAction(act::repeatForever(act::sequence({
        act::show(),
        act::elasticOut(act::scaleTo(kBubbleGrowSeconds, 1)),
        act::call([this, icon] { showTips(*icon); }),
        act::wait(kBubbleRestSeconds),
        act::call([icon] { icon->setVisible(false); }),
        act::scaleTo(kBubbleShrinkSeconds, kBubbleShrunkScale),
        act::hide(),
        act::wait(kBubbleRestSeconds),
    })));
}

void PetArmature::showTips(Sprite& icon) {
    m_status = Korvlib::Random::getRandomValue(std::vector{PetArmatureStatus::LevelUp, PetArmatureStatus::Hungry});
    // Both statuses to choose from were put in the map by init, so the lookup finds them.
    icon.setFrame(*m_icons.at(m_status));
    icon.setVisible(true);
}

PetArmature* createPetArmature(_pet_id pet) {
    PetResourceHelper::loadArmResource(pet);
    return PetArmature::create(PetResourceHelper::getPetArmatureName(pet));
}

} // namespace UI
