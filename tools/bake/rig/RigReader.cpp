/*
 * Reads an armature element into a Rig by walking its tree several times, because elements may
 * refer to others that come later. The first walk gathers the settings of bones, which are then
 * settled into Bones in order; the second draws up their displays, after which the rest displays
 * can be chosen. Movements come last, as their keys need final bone and display indices. Settings
 * and finished bones are parallel lists, so an index means the same bone in both.
 */
#include "bake/core/Text.h"
#include "bake/rig/Rig.h"
#include "bake/source/Expander.h"

#include <algorithm>

namespace bake {
namespace {

constexpr const char* kDefaultDisplay = "default";

bool belongsToRig(pugi::xml_node node) {
    return is(node, "bone") || is(node, "part") || is(node, "movement");
}

// Decides whether a bone has a drawing of its own. Definitions such as gradients or masks paint
// nothing by themselves, so a bone holding only those gets no display.
bool isShape(pugi::xml_node node) {
    const std::string_view name = node.name();
    return node.type() == pugi::node_element && !belongsToRig(node) && !name.ends_with("Gradient") && name != "defs" &&
           name != "clipPath" && name != "mask" && name != "filter" && name != "symbol" && name != "picture";
}

// A later item replaces the one of its name, and keeps that one's place.
template <typename Item>
void addOrReplace(std::vector<Item>& items, Item item) {
    if (const auto earlier = std::ranges::find(items, item.name, &Item::name); earlier != items.end())
        *earlier = std::move(item);
    else
        items.push_back(std::move(item));
}

// Good for one call of read, which moves the rig out. The module is held by reference and must
// outlive the reader.
class RigReader {
public:
    RigReader(pugi::xml_node armature, const Module& module) : m_armature(armature), m_module(module) {}

    Rig read() {
        m_rig.origin = originOf(m_armature);
        m_rig.name = required(m_armature, "name");
        m_rig.file = required(m_armature, "file");
        m_rig.scale = toNumber(inherited(m_armature, "scale").as_string("1"));
        if (const pugi::xml_attribute box = inherited(m_armature, "box")) {
            const auto sides = toNumbers(box.value(), 4);
            // The box is scaled like everything else in the rig: at scale 0.5, sides of 0, 0, 100,
            // 40 become 0, 0, 50, 20.
            m_rig.box = {sides[0] * m_rig.scale, sides[1] * m_rig.scale, sides[2] * m_rig.scale,
                         sides[3] * m_rig.scale};
        }

        forEach([this](pugi::xml_node node) { collectBone(node); });
        // Waits for the whole walk, since a later element of the same name may still change a
        // bone.
        for (const Parameters& settings : m_boneSettings)
            blaming([&] { return settings.at(kOriginAttribute); }, [&] { settleBone(settings); });
        forEach([this](pugi::xml_node node) { collectDisplay(node); });
        // Must follow the displays, as it looks them up by name, and precede the movements, whose
        // optional "show" values fall back on the rest display.
        for (std::size_t i = 0; i < m_rig.bones.size(); ++i)
            blaming([&] { return m_boneSettings[i][kOriginAttribute]; }, [&] { settleRestDisplay(i); });
        if (std::ranges::all_of(m_rig.bones, [](const Bone& bone) { return bone.displays.empty(); }))
            throw Fault(m_rig.origin, "the armature has nothing to show");
        forEach([this](pugi::xml_node node) {
            if (is(node, "movement"))
                addOrReplace(m_rig.movements, readMovement(node, m_rig));
        });
        return std::move(m_rig);
    }

private:
    void forEach(const std::function<void(pugi::xml_node)>& visit) const {
        walk(m_armature, [&](pugi::xml_node node) {
            if (belongsToRig(node))
                blaming([&] { return originOf(node); }, [&] { visit(node); });
            return true;
        });
    }

    void collectBone(pugi::xml_node node) {
        const pugi::xml_node parent = node.parent();
        // Runs for parts and movements too, not just bones, so everything that belongs to the rig
        // must stand directly in the armature or in a bone.
        if (parent != m_armature && !is(parent, "bone"))
            throw Fault(originOf(node),
                        "<{}> stands in <{}> (is there a <use> with an attribute that its template lacks?)",
                        node.name(), parent.name());
        if (!is(node, "bone"))
            return;

        Parameters settings = attributesOf(node);
        // emplace keeps an existing entry, so a written "parent" wins over the bone that encloses
        // this one.
        if (is(parent, "bone"))
            settings.emplace("parent", parent.attribute("name").value());
        const std::string name = required(node, "name");
        const auto earlier = std::ranges::find(m_boneSettings, name, [](const Parameters& p) { return p.at("name"); });
        if (earlier == m_boneSettings.end())
            return m_boneSettings.push_back(std::move(settings));
        // merge brings in only what is missing: if the earlier element has a z of 1 and a pivot,
        // and this one a z of 3, the result has z 3 and the old pivot. Assigning in place keeps
        // the bone's position, and so its index.
        settings.merge(*earlier);
        *earlier = std::move(settings);
    }

    void settleBone(const Parameters& settings) {
        Bone bone{settings.at("name")};
        if (settings.contains("parent")) {
            // Finds only bones settled before this one, which is what guarantees that a parent's
            // index is lower than its child's.
            bone.parent = m_rig.boneIndex(settings.at("parent"));
            const Bone& parent = m_rig.bones[*bone.parent];
            // Inherited values go in first, so that the bone's own settings below can overwrite
            // them.
            bone.pivotX = parent.pivotX;
            bone.pivotY = parent.pivotY;
            bone.z = parent.z;
        }
        for (const auto& [name, value] : settings)
            if (name == "pivot") {
                // A pivot is given in the rig's coordinates, not relative to the parent's pivot.
                const auto pivot = toNumbers(value, 2);
                bone.pivotX = pivot[0] * m_rig.scale;
                bone.pivotY = pivot[1] * m_rig.scale;
            } else if (name == "z") {
                bone.z = int(toNumber(value));
            } else if (name == "blend") {
                bone.isAdditive = value == "add";
            } else if (name != "name" && name != "parent" && name != "show" && name != kOriginAttribute) {
                // "show" passes without effect here, because the displays it names do not exist
                // yet; settleRestDisplay reads it.
                throw std::runtime_error(fmt::format("a bone has no \"{}\"", name));
            }
        m_rig.bones.push_back(std::move(bone));
    }

    void collectDisplay(pugi::xml_node node) {
        if (is(node, "bone") && node.find_child(isShape)) {
            std::vector<pugi::xml_node> shapes;
            // Takes more than the shapes: gradients, masks and the like come along, since the
            // shapes may refer to them.
            std::ranges::copy_if(node.children(), std::back_inserter(shapes), std::not_fn(belongsToRig));
            addDisplay(node, node.attribute("name").value(), kDefaultDisplay, shapes, "");
        } else if (is(node, "part")) {
            // A "bone" attribute wins over the enclosing bone. A part directly in the armature has
            // to have one.
            const bool isInBone = is(node.parent(), "bone") && !node.attribute("bone");
            addDisplay(node, isInBone ? required(node.parent(), "name") : required(node, "bone"),
                       node.attribute("name").as_string(kDefaultDisplay), {node.begin(), node.end()},
                       node.attribute("class").value());
        }
    }

    void addDisplay(pugi::xml_node node, const std::string& bone, const std::string& name,
                    const std::vector<pugi::xml_node>& shapes, const std::string& ownClasses) {
        const std::string classes = fmt::format("{} {}", inherited(m_armature, "class").value(), ownClasses);
        const std::string content =
            fmt::format(R"svg(<g transform="scale({}) {}">{}</g>)svg", m_rig.scale, node.attribute("transform").value(),
                        m_module.selfContained(shapes, classes));
        // A display of the same name is replaced in place, so a later part can redraw it without
        // shifting the indices of the others.
        addOrReplace(m_rig.bones[m_rig.boneIndex(bone)].displays,
                     {name, fmt::format("{}/{}/{}/{}", m_rig.file, m_rig.name, bone, name),
                      std::make_shared<Drawing>(originOf(node), content)});
    }

    void settleRestDisplay(std::size_t index) {
        Bone& bone = m_rig.bones[index];
        // Set before displayIndex is asked, because that returns this value for a missing optional
        // name. Such a "show" therefore gives the first display.
        bone.restDisplay = bone.displays.empty() ? kNoDisplay : 0;
        if (m_boneSettings[index].contains("show"))
            bone.restDisplay = bone.displayIndex(m_boneSettings[index]["show"]);
    }

    pugi::xml_node m_armature;
    const Module& m_module;
    std::vector<Parameters> m_boneSettings;
    Rig m_rig;
};

} // namespace

int Bone::displayIndex(std::string_view wanted) const {
    // "open?" looks for "open" and, if the bone lacks it, settles for the rest display instead of
    // throwing.
    const bool isOptional = wanted.ends_with('?');
    if (isOptional)
        wanted.remove_suffix(1);
    // A bone without displays accepts any name, so one "show" key can address several bones of
    // which some are bare.
    if (wanted == "-" || displays.empty())
        return kNoDisplay;
    if (const auto display = std::ranges::find(displays, wanted, &Display::name); display != displays.end())
        return int(display - displays.begin());
    if (isOptional)
        return restDisplay;
    throw std::runtime_error(fmt::format("the bone \"{}\" has no display \"{}\"", name, wanted));
}

std::size_t Rig::boneIndex(const std::string& wanted) const {
    const auto bone = std::ranges::find(bones, wanted, &Bone::name);
    if (bone == bones.end())
        throw std::runtime_error(fmt::format("the armature \"{}\" has no bone \"{}\"", name, wanted));
    return std::size_t(bone - bones.begin());
}

Rig readRig(pugi::xml_node armature, const Module& module) {
    return RigReader(armature, module).read();
}

} // namespace bake
