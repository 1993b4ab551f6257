/*
 * Writes rigs as XML, turning positions from y down to y up and fractions of a movement into
 * times. The same describe functions serve two passes, which differ only in the Placement they are
 * given. rigJob runs the first at once with empty boxes, to get a digest without rendering; the
 * job runs the second, which measures the rendered cutouts.
 */
#include "bake/core/Text.h"
#include "bake/rig/Rig.h"

#include <algorithm>
#include <limits>

namespace bake {
namespace {

// Where a display's pixels lie in the rig.
using Placement = std::function<Box(const Drawing&)>;

// The factor turns fractions into times: 0, 0.25, 1 with a duration of 2 become 0, 0.5, 2.
std::string listOf(const std::vector<double>& numbers, double factor = 1) {
    std::string list;
    for (double number : numbers)
        list += (list.empty() ? "" : " ") + toText(number * factor);
    return list;
}

Box restBounds(const Rig& rig, const Placement& placeOf) {
    constexpr double kFar = std::numeric_limits<double>::infinity();
    double left = kFar, top = kFar, right = -kFar, bottom = -kFar;
    for (const Bone& bone : rig.bones)
        if (bone.restDisplay != kNoDisplay) {
            const Box box = placeOf(*bone.displays[bone.restDisplay].drawing);
            left = std::min(left, box.x);
            top = std::min(top, box.y);
            right = std::max(right, box.x + box.width);
            bottom = std::max(bottom, box.y + box.height);
        }
    // With no display at rest, left stays infinite and the comparison fails, which gives an empty
    // box rather than infinite sides.
    return left < right ? Box{left, top, right - left, bottom - top} : Box{};
}

std::string describe(const Bone& bone, const Rig& rig, const Placement& placeOf) {
    const Bone origin;
    // A bone without a parent is measured from a default bone, whose pivot is 0, 0.
    const Bone& parent = bone.parent ? rig.bones[*bone.parent] : origin;
    // Offsets are relative to the parent, y reversed: pivots of 10, 20 for the parent and 15, 50
    // for the bone give x 5 and y -30.
    std::string xml =
        fmt::format(R"(<bone name="{}" parent="{}" x="{}" y="{}" z="{}" display="{}" additive="{}">)",
                    escapedForXml(bone.name), bone.parent ? int(*bone.parent) : -1, toText(bone.pivotX - parent.pivotX),
                    toText(parent.pivotY - bone.pivotY), bone.z, bone.restDisplay, bone.isAdditive);
    for (const Display& display : bone.displays) {
        const Box box = placeOf(*display.drawing);
        // Places the centre of the pixels relative to the pivot. With a pivot y of 50, a box from
        // y 20 and 10 high gives 50 - 20 - 5 = 25, above the pivot.
        xml += fmt::format(R"(<display frame="{}" x="{}" y="{}"/>)", escapedForXml(display.frame),
                           toText(box.x + box.width / 2 - bone.pivotX), toText(bone.pivotY - box.y - box.height / 2));
    }
    return xml + "</bone>\n";
}

std::string describe(const Movement& movement) {
    std::string xml = fmt::format("<movement name=\"{}\" duration=\"{}\" loop=\"{}\">\n", escapedForXml(movement.name),
                                  toText(movement.duration), movement.loops);
    // The map's fixed order makes equal rigs give equal text, which the digest relies on.
    for (const auto& [target, track] : movement.tracks)
        xml += fmt::format("<track bone=\"{}\" channel=\"{}\" delay=\"{}\" times=\"{}\" values=\"{}\" eases=\"{}\"/>\n",
                           target.first, target.second, toText(track.delay * movement.duration),
                           listOf(track.times, movement.duration), listOf(track.values), fmt::join(track.eases, " "));
    for (const FrameEvent& event : movement.events)
        xml += fmt::format("<event time=\"{}\" name=\"{}\" bone=\"{}\"/>\n", toText(event.time * movement.duration),
                           escapedForXml(event.name), event.bone);
    return xml + "</movement>\n";
}

std::string describe(const std::vector<Rig>& rigs, const Placement& placeOf) {
    std::string xml = "<armatures>\n";
    for (const Rig& rig : rigs) {
        const Box box = rig.box ? *rig.box : restBounds(rig, placeOf);
        // Once y runs up, the box begins at its old lower edge: y 10 and height 30 give -40.
        xml += fmt::format("<armature name=\"{}\" box=\"{}\">\n", escapedForXml(rig.name),
                           listOf({box.x, -box.y - box.height, box.width, box.height}));
        for (const Bone& bone : rig.bones)
            xml += describe(bone, rig, placeOf);
        for (const Movement& movement : rig.movements)
            xml += describe(movement);
        xml += "</armature>\n";
    }
    return xml + "</armatures>\n";
}

} // namespace

Job rigJob(const std::vector<Rig>& rigs, const Cache& cache) {
    // The file is decided by its text without the placements, and by the drawings that those come from.
    std::string drawings;
    const std::string outline = describe(rigs, [&](const Drawing& drawing) {
        // Gathers the keys as describe asks for each place, so a changed drawing changes the
        // digest even where the outline stays equal.
        drawings += drawing.key();
        return Box{};
    });
    const Placement placeOf = [&cache](const Drawing& drawing) {
        const Cutout& cutout = drawing.cutout(cache);
        // A double, so that odd sizes keep their half: 5 pixels are 2.5 points.
        constexpr double kPoint = kPixelsPerPoint;
        return Box{cutout.left / kPoint, cutout.top / kPoint, cutout.image.width() / kPoint,
                   cutout.image.height() / kPoint};
    };
    // There must be at least one rig, as the first gives the origin and the file name. The rigs
    // are copied into the job, which may run after the caller's list is gone.
    return {rigs.front().origin, {rigs.front().file + ".xml"}, digest({outline, drawings}), [rigs, placeOf] {
                return std::vector{describe(rigs, placeOf)};
            }};
}

} // namespace bake
