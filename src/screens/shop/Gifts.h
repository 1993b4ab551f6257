// How rewards are shown: one by its icon and name, or several in an alert.
#pragma once

#include "data/GiftData.h"
#include "engine/scene/Layer.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
struct SpriteFrame;
}

namespace UI {

// A gift of an unknown type has neither.
class GiftHelper {
public:
    // Null for an item or a food that has no picture here, as the server or the configuration may name one. The coins',
    // diamonds' and soap's are always there: without them it throws MissingAsset.
    static engine::SpriteFrame* getSpriteFrame(const Data::GiftData& gift);
    static std::optional<std::string> getName(const Data::GiftData& gift);
};

// The caller adds it to a scene.
class GiftAlertLayer : public engine::Layer {
public:
    static GiftAlertLayer* create(const std::vector<Data::GiftData>& gifts) {
        return engine::make<GiftAlertLayer>(gifts);
    }

    explicit GiftAlertLayer(const std::vector<Data::GiftData>& gifts);

    // As rich text: an icon and a count for each. Room for more friends has no icon, and is left out.
    static std::string getGiftsText(const std::vector<Data::GiftData>& gifts);
};

} // namespace UI
