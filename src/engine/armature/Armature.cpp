/*
 * Builds a figure's bones from its ArmatureData, poses them and draws them by z order. init()
 * adopts the bones in the order of the data, so that the bone indices in parents, tracks and
 * events also hold in m_bones; addBone() appends and keeps this true. update() passes the time to
 * the animation, which calls pose(), and that ends in placeBones(). m_drawingOrder points to bones
 * that m_bones owns.
 */
#include "engine/armature/Armature.h"

#include "engine/armature/ArmatureCache.h"
#include "engine/core/Log.h"
#include "engine/core/MissingAsset.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

Armature* Armature::create(std::string_view name) {
    ArmatureCache::shared().armature(name); // Throws for a missing or damaged file.
    return engine::create<Armature>(name);
}

Armature* Armature::createIfPresent(std::string_view name) {
    try {
        return create(name);
    } catch (const MissingAsset& missing) {
        if (isFirstTelling(missing.file()))
            log::error("{}", missing.what());
        return nullptr;
    }
}

// Empty data stands in until init(), so that m_data can be read at any time.
Armature::Armature() : m_data(makeRef<ArmatureData>()) {
    setOriginAtAnchor(true);
}

bool Armature::init(std::string_view name) {
    const ArmatureData* data = ArmatureCache::shared().find(name);
    if (!data) {
        if (!ArmatureCache::shared().isRefused(name))
            log::error("No armature is named {}", name);
        return false;
    }
    m_data = data;
    for (const BoneData& bone : data->bones)
        adopt(bone);
    placeBones();

    const Rect& box = data->box;
    setContentSize(box.size);
    // Puts the anchor on the rig's own origin: a box from -30 with a width of 100 gives 0.3. An
    // empty box would mean dividing by zero.
    if (!box.empty())
        setAnchor({-box.minX() / box.size.width, -box.minY() / box.size.height});
    return true;
}

Bone* Armature::bone(std::string_view name) const {
    const auto found = std::ranges::find(m_bones, name, &Bone::name);
    return found == m_bones.end() ? nullptr : found->get();
}

Bone* Armature::addBone(std::string name, std::string_view parent, int zOrder) {
    const auto found = std::ranges::find(m_bones, parent, &Bone::name);
    if (found == m_bones.end()) {
        log::error("The armature {} has no bone {}", armatureName(), parent);
        return nullptr;
    }
    // The parent is already in m_bones and the new bone goes to the end, so parents stay first.
    Bone& added = adopt({std::move(name), static_cast<std::size_t>(found - m_bones.begin()), {}, zOrder});
    placeBones();
    return &added;
}

Rect Armature::poseBounds() const {
    std::optional<Rect> bounds;
    for (const auto& bone : m_bones) {
        const int index = bone->displayIndex();
        if (index == kNoDisplay || bone->m_opacity <= 0)
            continue;
        if (const DisplayData& display = bone->m_data.displays[static_cast<std::size_t>(index)]; display.frame) {
            const Size size = display.frame->size;
            const Rect shown = (rigToLocal() * bone->transform()).apply(Rect{display.center - size.center(), size});
            bounds = bounds ? bounds->united(shown) : shown;
        }
    }
    return bounds.value_or(Rect{});
}

void Armature::onEnter() {
    scheduleUpdate();
    Node::onEnter();
}

void Armature::update(float seconds) {
    m_animation.advance(seconds);
}

void Armature::draw(const DrawContext& context) {
    const DrawContext rig{context.transform * rigToLocal(), context.color};
    for (const Bone* bone : m_drawingOrder)
        bone->draw(rig);
}

void Armature::drawWithChildren(const DrawContext& own, const DrawContext& forChildren) {
    const auto visitChildren = [&](bool behind) {
        for (const auto& child : children()) {
            const auto isItsDisplay = [&child](const Bone* bone) { return bone->holds(child); };
            // A child that serves as a bone's display is left to that bone, or it would be visited
            // here as well.
            if ((child->zOrder() < 0) == behind && std::ranges::none_of(m_drawingOrder, isItsDisplay))
                child->visit(forChildren);
        }
    };
    visitChildren(true);
    draw(own);
    visitChildren(false);
}

Bone& Armature::adopt(BoneData data) {
    // Among equal z orders the new bone goes last, and so in front. The place is sought before
    // data is moved from.
    const auto place =
        std::ranges::upper_bound(m_drawingOrder, data.zOrder, {}, [](const Bone* bone) { return bone->m_data.zOrder; });
    Bone& bone = *m_bones.emplace_back(std::make_unique<Bone>(*this, std::move(data)));
    m_drawingOrder.insert(place, &bone);
    return bone;
}

void Armature::pose(const MovementData& movement, float time) {
    // Every bone first returns to its own display pose, so a bone without a track in this movement
    // keeps nothing from the one before.
    for (const auto& bone : m_bones)
        bone->m_pose = BonePose(bone->m_data.display);
    for (const Track& track : movement.tracks) {
        // A delayed track of a loop is wrapped into the duration: with a duration of 2 and a delay
        // of 0.5, time 0.2 gives -0.3, which becomes 1.7.
        float trackTime = time - track.delay;
        if (movement.loops && track.delay != 0)
            trackTime -= std::floor(trackTime / movement.duration) * movement.duration;
        m_bones[track.bone]->m_pose[track.channel] = track.valueAt(trackTime);
    }
    placeBones();
}

// One pass is enough because parents come first: a parent is already placed when its children ask
// for it.
void Armature::placeBones() {
    for (const auto& bone : m_bones)
        bone->place(bone->m_data.parent ? m_bones[*bone->m_data.parent].get() : nullptr);
}

Transform Armature::rigToLocal() const {
    return Transform::translation(localBounds().origin - m_data->box.origin);
}

} // namespace engine
