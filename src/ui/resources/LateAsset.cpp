/*
 * Keeps one list of all the handles and, for a place, checks, lists or releases the files of those
 * that belong to it. A handle enters the list as it is constructed, and the walks go in that
 * order, leaving the work to the handle's own check, addParts or release. Pictures and armatures
 * are let go of by their handles; frames of sheets and fonts have no release of their own.
 */
#include "ui/resources/LateAsset.h"

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/core/MissingAsset.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "ui/resources/SharedAssets.h"

#include <fmt/format.h>

namespace UI {

using namespace engine;

// The list keeps the bare pointer and nothing takes it out again, so a handle must live as long as
// the list is walked.
LateAsset::LateAsset(ShownIn place) : m_place(place) {
    registered().push_back(this);
}

// The list is made at the first call. Handles in different source files are constructed in no
// fixed order, so a list at namespace scope might not exist yet when the first handle enters
// itself.
std::vector<const LateAsset*>& LateAsset::registered() {
    static std::vector<const LateAsset*> assets;
    return assets;
}

// This goes one way only: a boss stage takes the Stage handles too, but a plain stage does not
// take those of BossStage.
bool LateAsset::checkedIn(ShownIn asset, ShownIn place) {
    return asset == place || (asset == ShownIn::Stage && place == ShownIn::BossStage);
}

void LateAsset::checkAll(ShownIn place, int roundIndex) {
    for (const LateAsset* asset : registered()) {
        if (checkedIn(asset->m_place, place))
            asset->check(roundIndex);
    }
}

// Uses the same filter and order as checkAll(), which must stay so for the parts to match what the
// check reads.
std::vector<LatePart> LateAsset::partsOf(ShownIn place, int roundIndex) {
    std::vector<LatePart> parts;
    for (const LateAsset* asset : registered()) {
        if (checkedIn(asset->m_place, place))
            asset->addParts(roundIndex, parts);
    }
    return parts;
}

void LateAsset::releaseAll(ShownIn place) {
    for (const LateAsset* asset : registered()) {
        // Compares the places directly, not through checkedIn: releasing BossStage leaves the
        // Stage files loaded until Stage is released itself.
        if (asset->m_place == place)
            asset->release();
    }
}

SpriteFrame& LatePicture::frame() const {
    return SpriteFrame::fromFile(m_file);
}

Sprite* LatePicture::sprite() const {
    return Sprite::fromFile(m_file);
}

namespace {

// What keeps a place's late pictures: they are let go of together, when the place is done with them.
std::string_view keeperOf(ShownIn place) {
    switch (place) {
    case ShownIn::Stage: return "the stage's late pictures";
    case ShownIn::BossStage: return "the boss stage's late pictures";
    case ShownIn::FlowerValley: return "the flower valley's late pictures";
    }
    return "late pictures";
}

} // namespace

void LatePicture::check(int /*roundIndex*/) const {
    // The keeper goes by the handle's own place, not the one being prepared. A Stage picture
    // checked for a boss stage is thus kept under the stage's name, the same that release() uses.
    TextureCache::shared().keep(m_file, keeperOf(place()));
}

void LatePicture::release() const {
    TextureCache::shared().letGo(m_file, keeperOf(place()));
}

void LatePicture::addParts(int /*roundIndex*/, std::vector<LatePart>& parts) const {
    parts.push_back({m_file, {}});
}

SpriteFrame& LateFrame::frame() const {
    return frameOf(m_sheet, m_name);
}

void LateFrame::check(int /*roundIndex*/) const {
    frame();
}

void LateFrame::addParts(int /*roundIndex*/, std::vector<LatePart>& parts) const {
    parts.push_back({m_sheet, m_name});
}

SpriteFrame& LateFrames::frame(int roundIndex, int variant) const {
    // The name is made before the range check because the error tells it, so the namer is also
    // called with variants outside the family.
    const std::string name = m_name(roundIndex, variant);
    if (variant < 0 || variant >= m_variants)
        throw MissingAsset(name, fmt::format("{} has no such frame", m_sheet));
    return frameOf(m_sheet, name);
}

void LateFrames::check(int roundIndex) const {
    for (int variant = 0; variant < m_variants; ++variant)
        frame(roundIndex, variant);
}

void LateFrames::addParts(int roundIndex, std::vector<LatePart>& parts) const {
    for (int variant = 0; variant < m_variants; ++variant)
        parts.push_back({m_sheet, m_name(roundIndex, variant)});
}

BitmapLabel* LateFont::label(std::string_view text) const {
    return BitmapLabel::create(text, m_file);
}

void LateFont::check(int /*roundIndex*/) const {
    // The label itself is not used; it is made so that a font that cannot be loaded is found now.
    label("");
}

void LateFont::addParts(int /*roundIndex*/, std::vector<LatePart>& parts) const {
    parts.push_back({m_file, {}});
}

void LateArmature::load() const {
    ArmatureCache::shared().add(m_base); // Names the file at fault: the armatures, their sheet or its picture.
}

void LateArmature::missing() const {
    throw MissingAsset(fmt::format("{}.xml", m_base), fmt::format("it has no armature named {}", m_name));
}

void LateArmature::check(int /*roundIndex*/) const {
    load();
    // A file can load well and still lack the armature that the handle names.
    if (!ArmatureCache::shared().find(m_name))
        missing();
}

void LateArmature::addParts(int /*roundIndex*/, std::vector<LatePart>& parts) const {
    parts.push_back({fmt::format("{}.xml", m_base), {}});
}

void LateArmature::release() const {
    ArmatureCache::shared().remove(m_base);
}

} // namespace UI
