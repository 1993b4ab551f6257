/*
 * Turns a gift's type, and for items and food its id, into a picture, a name or a piece of rich
 * text. Each of the three has its own switch over the type, so a new type needs a case in every
 * one, or it falls to the empty default. The alert joins the pieces for a whole list into one
 * message.
 */
#include "screens/shop/Gifts.h"

#include "korvlib/text/StringHelper.h"
#include "screens/stage/items/ItemImgPathHelper.h"
#include "ui/popups/PopUpLayers.h"
#include "ui/resources/PetResourceHelper.h"
#include "ui/resources/SharedAssets.h"

#include <fmt/format.h>

namespace UI {

using Data::GiftData;
using Data::GiftType;

namespace {

// Item 3 with a count of 2 gives "::item_3::2", and 100 coins give "::coin::100". A type without a
// case gives an empty string, which adds nothing to the alert.
std::string tokenOf(const GiftData& gift) {
    switch (gift.type) {
    case GiftType::Item: return fmt::format("::item_{}::{}", gift.id, gift.count);
    case GiftType::PetFood: return fmt::format("::food_{}::{}", gift.id, gift.count);
    case GiftType::Coin: return fmt::format("::coin::{}", gift.count);
    case GiftType::Diamond: return fmt::format("::diamond::{}", gift.count);
    case GiftType::Soap: return fmt::format("::soap::{}", gift.count);
    default: return {};
    }
}

} // namespace

engine::SpriteFrame* GiftHelper::getSpriteFrame(const GiftData& gift) {
    auto& frames = engine::SpriteFrameCache::shared();
    switch (gift.type) {
    case GiftType::Item: {
        const char* icon = ItemImgPathHelper::imgPathById(static_cast<_item_id>(gift.id));
        // An item without a picture path stops here, so the cache is not searched with a null
        // name.
        return icon ? frames.find(icon) : nullptr;
    }
    case GiftType::PetFood: return frames.find(PetFoodResourceHelper::getFrameName(static_cast<_pet_food_id>(gift.id)));
    case GiftType::Coin: return &frameOf(kCommonSheet, "img/Common/icon_coins.png");
    case GiftType::Diamond: return &frameOf(kCommonSheet, "img/Common/icon_diamonds.png");
    case GiftType::Soap:
    // Room for more friends borrows the soap picture here, though tokenOf() has no text for it.
    case GiftType::FriendLimit: return &frameOf(kCommonSheet, "img/Common/icon_soap.png");
    default: return nullptr;
    }
}

std::optional<std::string> GiftHelper::getName(const GiftData& gift) {
    switch (gift.type) {
    case GiftType::Item: return ItemImgPathHelper::getName(static_cast<_item_id>(gift.id));
    case GiftType::PetFood: return PetFoodResourceHelper::getName(static_cast<_pet_food_id>(gift.id));
    case GiftType::Coin: return localized("coin");
    case GiftType::Diamond: return localized("diamond");
    case GiftType::Soap: return localized("soap");
    case GiftType::FriendLimit: return localized("friend_limit");
    default: return std::nullopt;
    }
}

GiftAlertLayer::GiftAlertLayer(const std::vector<GiftData>& gifts) {
    // If the alert cannot be made from its layout, this layer stays empty, and the caller can
    // still add it to a scene.
    if (auto* alert = AlertLayer::createFromLayoutIfPresent(localized("tip_get_reward_title"),
                                                            localized("tip_get_reward_content", getGiftsText(gifts)),
                                                            localized("confirm")))
        addChild(alert);
}

std::string GiftAlertLayer::getGiftsText(const std::vector<GiftData>& gifts) {
    std::string text;
    // No separator is needed, as each token opens with "::". 100 coins and 2 soaps give
    // "::coin::100::soap::2", and an empty list gives an empty string.
    for (const GiftData& gift : gifts)
        text += tokenOf(gift);
    return text;
}

} // namespace UI
