#include "ui/widgets/Avatars.h"

#include "engine/controls/NineSlice.h"
#include "engine/core/Log.h"
#include "engine/core/MissingAsset.h"
#include "platform/images/CImageDownloader.h"
#include "ui/resources/LayoutFileHelper.h"
#include "ui/resources/PetResourceHelper.h"

#include <fmt/format.h>

namespace UI {

using namespace engine;

namespace {

constexpr float kPressedScale = 1.1f;

enum class AvatarTag { Picture = 0, Cover = 1 };
constexpr int kPictureZOrder = 1;
constexpr int kCoverZOrder = 2;

// A pet's face is shown when the pet changes, long after its screen opened, and the screen is whole without it: a
// face that is missing is named in the log, and the picture stays as it was. A face whose sheet or picture is missing
// or damaged is that file's, told once in the run. An unknown pet has no face.
void showFace(Sprite& sprite, const std::string& frameName) {
    if (frameName.empty())
        return;
    try {
        if (SpriteFrame* face = SpriteFrameCache::shared().findPictureOrThrow(frameName))
            sprite.setFrame(*face);
        else
            log::error("The pet's face {} is left out: it is missing", frameName);
    } catch (const MissingAsset& missing) {
        if (isFirstTelling(missing.file()))
            log::error("{}; the pet's face {} is left out", missing.what(), frameName);
    }
}

} // namespace

void PetAvatarCircleSprite::setPetId(_pet_id pet) {
    showFace(*this, PetResourceHelper::getPetHeadFrameName(pet));
}

PetAvatarSprite& PetAvatarSprite::createFromLayout() {
    return LayoutFileHelper::create<PetAvatarSprite>("Common/PetAvatarUI");
}

PetAvatarSprite::PetAvatarSprite() {
    setHighlightScale(kPressedScale);
    clickedEvent.connect(this, [this] { petTouchedEvent.fire(static_cast<int>(m_petId)); });
}

void PetAvatarSprite::bind(LayoutBinder& layout) {
    layout.member("m_petSprite", m_petSprite);
    layout.member("m_petLevel", m_petLevel);
}

void PetAvatarSprite::setData(_pet_id pet, int level) {
    m_petId = pet;
    showFace(*m_petSprite, PetResourceHelper::getPetSmallHeadFrameName(pet));
    m_petLevel->setString(fmt::format("Lv.{}", level));
}

PlayerAvatarSprite::PlayerAvatarSprite() : m_downloader(CImageDownloader::create()) {
    setHighlightScale(kPressedScale);
    clickedEvent.connect(this, [this] { userTouchedEvent.fire(m_userId); });

    m_cover = NineSlice::fromFile("img/fg_mask.png");
    m_cover->setContentSize(MASK_SIZE);
    m_cover->setPosition(POINT_CENTER);
    addChild(m_cover, kCoverZOrder, AvatarTag::Cover);
    auto* slot = make<Sprite>();
    slot->setContentSize(AVATAR_SIZE);
    slot->setPosition(POINT_CENTER);
    addChild(slot, kPictureZOrder, AvatarTag::Picture);
    setDisable(false);
}

PlayerAvatarSprite::~PlayerAvatarSprite() {
    m_downloader->removeCallback();
}

void PlayerAvatarSprite::setDisable(bool disabled) {
    m_cover->setVisible(disabled);
}

void PlayerAvatarSprite::setData(unsigned userId, const std::string& avatarUrl) {
    m_userId = userId;
    loadImage(avatarUrl);
}

void PlayerAvatarSprite::loadImage(const std::string& avatarUrl) {
    Node* slot = childByTag(AvatarTag::Picture);
    slot->removeAllChildren();
    m_downloader->removeCallback();
    if (avatarUrl.empty())
        return;
    m_downloader->forceUpdate = m_forceUpdate;
    m_downloader->SendHttpRequest([] {}, avatarUrl, slot, fmt::format("avatar_{}", static_cast<int>(m_userId)));
}

} // namespace UI
