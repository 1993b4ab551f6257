// Pictures that stand for a pet or a player. The tappable ones grow while pressed, and report the id of what they show.
// A player's avatar throws MissingAsset from its constructor without its mask, and a pet's from its factory without its
// layout. A pet's face that is missing is only named in the log, and a player's remote picture may never come.
#pragma once

#include "data/ItemTypes.h"
#include "engine/layout/LayoutBinder.h"
#include "engine/text/Label.h"
#include "ui/touch/CellControls.h"

#include <string>

class CImageDownloader;

namespace UI {

class PetAvatarCircleSprite : public engine::Sprite {
public:
    explicit PetAvatarCircleSprite(_pet_id pet = _pet_id::Ben) { setPetId(pet); }

    // An unknown pet, or one whose face is missing, leaves the picture as it is.
    void setPetId(_pet_id pet);
};

class PetAvatarSprite : public TouchSprite, public engine::LayoutBindable {
public:
    // Throws MissingAsset without its layout.
    static PetAvatarSprite& createFromLayout();

    PetAvatarSprite();

    void setData(_pet_id pet, int level);

    void bind(engine::LayoutBinder& layout) override;

    Korvlib::Event<int> petTouchedEvent;

private:
    _pet_id m_petId = _pet_id::None;
    engine::Sprite* m_petSprite = nullptr;
    engine::Label* m_petLevel = nullptr;
};

inline constexpr engine::Size MASK_SIZE{73, 73};
inline constexpr engine::Size AVATAR_SIZE{65, 65};
inline constexpr engine::Point POINT_CENTER = AVATAR_SIZE.center();

// The picture comes from the web and is kept on the device. Until it arrives, the sprite's own frame shows.
class PlayerAvatarSprite : public TouchSprite {
public:
    PlayerAvatarSprite();
    ~PlayerAvatarSprite() override;

    // An empty address clears the picture.
    void setData(unsigned userId, const std::string& avatarUrl);
    void setForceUpdate(bool forceUpdate) { m_forceUpdate = forceUpdate; }

    // Covers the picture; touches go on.
    void setDisable(bool disabled);

    Korvlib::Event<unsigned> userTouchedEvent;

private:
    void loadImage(const std::string& avatarUrl);

    unsigned m_userId = 0;
    bool m_forceUpdate = false;
    engine::Ref<CImageDownloader> m_downloader;
    engine::Node* m_cover = nullptr;
};

} // namespace UI
