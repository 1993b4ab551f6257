/*
 * Turns one layout element into a configured node, in two stages. setUpKind looks the element's
 * name up in a table and runs that kind's function, which creates a node or takes the one in the
 * request, and applies the attributes that belong to the kind. applyCommonAttributes then applies
 * what every kind shares, such as size, anchor, position and scale. It has to come second, because
 * it multiplies the scale and tests the button size that the first stage leaves behind. Faults are
 * reported through the request's LayoutAttributes, and the code after such a call relies on its
 * not returning.
 */
#include "engine/layout/LayoutKinds.h"

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/controls/Button.h"
#include "engine/controls/Menu.h"
#include "engine/core/MissingAsset.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace engine {

namespace {

// Used when an element gives an outline colour but no outline-width.
constexpr float kDefaultOutlineWidth = 2;
// What a label's glyphs may be drawn at, in points: each size of a face is a picture of its own.
constexpr float kMaxFontSize = 256;
constexpr float kMaxOutlineWidth = 16;
constexpr float kMaxPressScale = 4;
constexpr Point kDefaultShadowOffset{0, -2};

// An object of the class that the element names is used only if it really is a T; otherwise a
// plain T is made. For example, a Sprite subclass passes for a sprite element, while a Label there
// is refused at the class attribute.
template <class T>
T& nodeFor(const NodeRequest& request) {
    T* node = request.ofClass ? dynamic_cast<T*>(request.ofClass) : make<T>();
    if (!node)
        request.attributes.failValue("class", "the class is not of this element's kind");
    return *node;
}

// Calls the setter with an attribute's value, if there is one.
template <class T, class Base, class Parameter, class Value>
void setIfGiven(T& node, void (Base::*setter)(Parameter), const std::optional<Value>& value) {
    // An absent attribute leaves the node's own default alone. The cast turns what was read into
    // what the setter takes, such as the index from choice() into an alignment. Base is deduced
    // apart from T because a setter may be declared in a base class, as Layer's are for a Button.
    if (value)
        (node.*setter)(static_cast<Parameter>(*value));
}

// Null means that the attribute is absent or empty, which is allowed. A picture that is named but
// cannot be had is always a fault of this attribute, whether the lookup throws or merely finds
// nothing.
SpriteFrame* readPicture(LayoutAttributes& attributes, std::string_view name) {
    const auto picture = attributes.text(name);
    if (!picture || picture->empty())
        return nullptr;
    SpriteFrame* frame = nullptr;
    try {
        frame = SpriteFrameCache::shared().findPictureOrThrow(*picture);
    } catch (const MissingAsset& missing) {
        attributes.failMissing(name, missing);
    }
    if (!frame)
        attributes.failMissing(name, *picture,
                               fmt::format("no picture, as a file or in {}", SpriteFrameCache::sheetOf(*picture)));
    return frame;
}

std::optional<Insets> readInsets(LayoutAttributes& attributes) {
    // All four sides have to be given together, as they are indexed below without a further check.
    const auto sides = attributes.numbers("insets", 4);
    if (sides && std::ranges::any_of(*sides, [](float side) { return side < 0; }))
        attributes.failValue("insets", "insets cannot be negative");
    return sides ? std::optional(Insets{(*sides)[0], (*sides)[1], (*sides)[2], (*sides)[3]}) : std::nullopt;
}

Node& setUpNode(const NodeRequest& request) {
    return nodeFor<Node>(request);
}

template <class T>
T& setUpLayer(const NodeRequest& request) {
    // The priority is set first, so that a layer whose touch the layout enables already has it by
    // then.
    auto& layer = nodeFor<T>(request);
    setIfGiven(layer, &Layer::setTouchPriority, request.attributes.integer("priority"));
    setIfGiven(layer, &Layer::setTouchEnabled, request.attributes.flag("touch"));
    return layer;
}

Node& setUpPlainLayer(const NodeRequest& request) {
    return setUpLayer<Layer>(request);
}

Node& setUpColor(const NodeRequest& request) {
    auto& layer = setUpLayer<ColorLayer>(request);
    // Fills the parent unless a size attribute replaces this later, in applyCommonAttributes.
    layer.setContentSize(request.parentSize);
    if (const auto fill = request.attributes.color("fill")) {
        layer.setColor(*fill);
        // The alpha of the fill becomes the layer's opacity, as the colour and the opacity are set
        // separately.
        layer.setOpacity(fill->a);
    }
    return layer;
}

Node& setUpSprite(const NodeRequest& request) {
    LayoutAttributes& attributes = request.attributes;
    auto& sprite = nodeFor<Sprite>(request);
    // The picture comes before fit and cover, which are worked out from the content size that it
    // gives.
    sprite.setFrameIfPresent(readPicture(attributes, "image"));
    if (const auto blend = attributes.choice("blend", {"normal", "add"}))
        sprite.setBlend(*blend == 0 ? kBlendNormal : kBlendAdd);

    const Size size = sprite.contentSize();
    const auto fit = attributes.extent("fit", request.parentSize);
    const auto cover = attributes.extent("cover", request.parentSize);
    // Without a picture there is no size to divide by, so the scale stays as it is. A 100 by 50
    // picture fitted into 200 by 200 takes the smaller of 2 and 4, and shows at 200 by 100.
    if (fit && !sprite.localBounds().empty()) {
        sprite.setScale(std::min(fit->x / size.width, fit->y / size.height));
        attributes.checkFactor("fit", sprite.scaleX());
    }
    // Takes the larger ratio, so that no gap is left: the same picture covering 200 by 200 is
    // scaled by 4, to 400 by 200. If both attributes are given, this one replaces the scale that
    // fit set.
    if (cover && !sprite.localBounds().empty()) {
        sprite.setScale(std::max(cover->x / size.width, cover->y / size.height));
        attributes.checkFactor("cover", sprite.scaleX());
    }
    return sprite;
}

Node& setUpSlice(const NodeRequest& request) {
    auto& slice = nodeFor<NineSlice>(request);
    slice.setFrameIfPresent(readPicture(request.attributes, "image"));
    setIfGiven(slice, &NineSlice::setInsets, readInsets(request.attributes));
    return slice;
}

// Reads neither font-size, bold, outline nor shadow, so on a label with a .fnt font these are
// attributes that this kind has no use for.
LabelBase* setUpBitmapLabel(const NodeRequest& request, std::string_view font) {
    auto& label = nodeFor<BitmapLabel>(request);
    try {
        label.setFontFile(font);
    } catch (const MissingAsset& missing) {
        request.attributes.failMissing("font", missing);
    }
    return &label;
}

LabelBase* setUpScalableLabel(const NodeRequest& request, std::string_view font) {
    LayoutAttributes& attributes = request.attributes;
    auto& label = nodeFor<Label>(request);
    setIfGiven(label, &Label::setFontSize, attributes.number("font-size", 1, kMaxFontSize));
    setIfGiven(label, &Label::setBold, attributes.flag("bold"));
    // The width is read only along with a colour, so an outline-width on its own goes unread. The
    // same holds for shadow and shadow-offset below.
    if (const auto color = attributes.color("outline"))
        label.setOutline(*color,
                         attributes.number("outline-width", 0, kMaxOutlineWidth).value_or(kDefaultOutlineWidth));
    if (const auto color = attributes.color("shadow"))
        label.setShadow(*color, attributes.place("shadow-offset", {}).value_or(kDefaultShadowOffset));
    try {
        label.setFont(font);
    } catch (const MissingAsset& missing) {
        attributes.failMissing("font", missing);
    }
    return &label;
}

Node& setUpLabel(const NodeRequest& request) {
    LayoutAttributes& attributes = request.attributes;
    const std::string_view font = attributes.text("font").value_or("");
    // The ending of the font's name alone decides which label class is used, and so which class a
    // class attribute has to derive from.
    LabelBase* label = font.ends_with(".fnt") ? setUpBitmapLabel(request, font) : setUpScalableLabel(request, font);
    if (!label)
        attributes.failMissing("font", font, "no font");

    // The order of the words has to match the order of the alignment enum, since the index is cast
    // to it.
    setIfGiven(*label, &LabelBase::setAlignment, attributes.choice("align", {"left", "center", "right"}));
    // Only the horizontal part of the extent counts, here and for max-width.
    if (const auto width = attributes.extent("wrap", request.parentSize))
        label->setWrapWidth(width->x);
    if (const auto width = attributes.extent("max-width", request.parentSize))
        label->setMaxWidth(width->x);
    return *label;
}

Node& setUpButton(const NodeRequest& request) {
    LayoutAttributes& attributes = request.attributes;
    auto& button = setUpLayer<Button>(request);
    // A state whose attribute is absent is set to null. A button left without a normal picture is
    // not refused here but in applyCommonAttributes, once it is known whether the layout gives a
    // size.
    button.setBackground(ControlState::Normal, readPicture(attributes, "image"));
    button.setBackground(ControlState::Highlighted, readPicture(attributes, "pressed"));
    button.setBackground(ControlState::Disabled, readPicture(attributes, "disabled"));
    button.setBackground(ControlState::Selected, readPicture(attributes, "selected"));
    setIfGiven(button, &Button::setInsets, readInsets(attributes));
    setIfGiven(button, &Button::setPressScale, attributes.number("press-scale", kMinLayoutScale, kMaxPressScale));
    setIfGiven(button, &Button::setEnabled, attributes.flag("enabled"));
    return button;
}

Node& setUpMenu(const NodeRequest& request) {
    auto& menu = setUpLayer<Menu>(request);
    // The menu spans its parent by default, like a color element.
    menu.setContentSize(request.parentSize);
    return menu;
}

Node& setUpItem(const NodeRequest& request) {
    LayoutAttributes& attributes = request.attributes;
    auto& item = nodeFor<ImageMenuItem>(request);
    item.setNormalImage(readPicture(attributes, "image"));
    item.setSelectedImage(readPicture(attributes, "selected"));
    item.setDisabledImage(readPicture(attributes, "disabled"));
    setIfGiven(item, &MenuItem::setEnabled, attributes.flag("enabled"));
    return item;
}

Node& setUpParticles(const NodeRequest& request) {
    ParticleSystem* particles = nullptr;
    try {
        // The node always comes from the file, so there is no nodeFor here. If loading throws,
        // failMissing has to throw in turn, or the null pointer would be dereferenced below.
        particles = ParticleSystem::fromFile(request.attributes.text("file").value_or(""));
    } catch (const MissingAsset& missing) {
        request.attributes.failMissing("file", missing);
    }
    setIfGiven(*particles, &ParticleSystem::setAutoRemove, request.attributes.flag("auto-remove"));
    return *particles;
}

Node& setUpArmature(const NodeRequest& request) {
    LayoutAttributes& attributes = request.attributes;
    auto& armature = nodeFor<Armature>(request);
    const auto file = attributes.text("file");
    const std::string name(attributes.text("name").value_or(""));
    // The file is optional: without one, the armature has to be in the shared cache already. With
    // one, a name that the file lacks is reported against that file, so file="hero" leads to a
    // refusal naming hero.xml.
    if (file) {
        // The armature's own file is named, and the layout only as where it was asked for.
        try {
            ArmatureCache::shared().add(*file);
        } catch (const MissingAsset& missing) {
            attributes.failMissing("file", missing);
        }
        if (!ArmatureCache::shared().find(name))
            attributes.failMissing("name", fmt::format("{}.xml", *file), "the file holds no such armature");
    }
    // Reached with or without a file, and the only check of the name when there is none. The
    // armature must be initialised before play() below can look for a movement.
    if (!ArmatureCache::shared().find(name) || !armature.init(name))
        attributes.fail("no such armature");
    if (const auto movement = attributes.text("play"); movement && !armature.animation().play(*movement))
        attributes.fail("no such movement");
    return armature;
}

// The engine's buttons: their picture, or the size that the layout gives them, is their size.
bool isButton(const Node& node) {
    return dynamic_cast<const Button*>(&node) || dynamic_cast<const MenuItem*>(&node);
}

// Serves only to choose the wording of a refusal. A menu item that is not an ImageMenuItem counts
// as showing no picture.
bool showsPicture(const Node& node) {
    if (const auto* button = dynamic_cast<const Button*>(&node))
        return button->background(ControlState::Normal) != nullptr;
    const auto* item = dynamic_cast<const ImageMenuItem*>(&node);
    return item && item->shownImage();
}

struct Kind {
    std::string_view name;
    Node& (*setUp)(const NodeRequest&);
};

// A new kind needs a set-up function and a row here. The order of the rows does not matter as long
// as the names differ.
constexpr std::array kKinds{
    Kind{"node", setUpNode},           Kind{"layer", setUpPlainLayer},  Kind{"color", setUpColor},
    Kind{"sprite", setUpSprite},       Kind{"slice", setUpSlice},       Kind{"label", setUpLabel},
    Kind{"button", setUpButton},       Kind{"menu", setUpMenu},         Kind{"item", setUpItem},
    Kind{"particles", setUpParticles}, Kind{"armature", setUpArmature},
};

} // namespace

Node& setUpKind(std::string_view kind, const NodeRequest& request) {
    const auto* found = std::ranges::find(kKinds, kind, &Kind::name);
    if (found == kKinds.end())
        request.attributes.fail(fmt::format("no element <{}>", kind));
    return found->setUp(request);
}

bool isTapped(const Node& node) {
    return dynamic_cast<const Tappable*>(&node) != nullptr;
}

void applyCommonAttributes(Node& node, LayoutAttributes& attributes, Size parentSize) {
    // With adapt on, the position and the scale both take the director's layout scale. The size
    // does not, because the node's scale already enlarges it.
    const float unit = attributes.flag("adapt").value_or(false) ? Director::shared().layoutScale() : 1;
    // A button or a menu's item is found by the touch within its size, which its picture gives unless the layout
    // gives one: one narrower than a point is a button that no tap finds.
    const auto isFound = [](Point size) { return size.x >= 1 && size.y >= 1; };
    // Both sides have to reach one point, so 200 by 0.5 is refused. A size from the layout is
    // tested instead of the picture's, which lets a button without a picture pass if it has a
    // size.
    if (const auto size = attributes.extent("size", parentSize)) {
        if (isButton(node) && !isFound(*size))
            attributes.failValue("size", fmt::format("size=\"{}\" is narrower than a point, for a button",
                                                     attributes.text("size").value_or("")));
        node.setContentSize({size->x, size->y});
    } else if (isButton(node) && !isFound({node.contentSize().width, node.contentSize().height})) {
        attributes.fail(showsPicture(node) ? "this button's picture is narrower than a point, and it is given no size"
                                           : "this button shows no picture and is given no size: no tap finds it");
    }
    // The anchor is resolved against a 1 by 1 area, as it is a share of the node's size and not a
    // distance. A node that ignores its anchor would show no effect, so giving one turns that off.
    if (const auto anchor = attributes.place("anchor", {1, 1})) {
        node.setAnchor(*anchor);
        node.setIgnoreAnchor(false);
    }
    setIfGiven(node, &Node::setPosition, attributes.place("at", parentSize, unit));

    // Multiplied into the present scale, so that fit and cover survive: a sprite fitted at 2, with
    // a scale of 1.5 and a layout scale of 0.5, ends at 1.5. For the same reason this function
    // must run only once per node.
    const auto scale = attributes.factors("scale", 2).value_or(std::vector{1.f, 1.f});
    node.setScaleX(node.scaleX() * scale[0] * unit);
    node.setScaleY(node.scaleY() * scale[1] * unit);
    setIfGiven(node, &Node::setRotation, attributes.number("rotate"));

    setIfGiven(node, &Node::setZOrder, attributes.integer("z"));
    setIfGiven(node, &Node::setTag, attributes.integer("tag"));
    setIfGiven(node, &Node::setVisible, attributes.flag("visible"));
    // On a color element, opacity and color replace what its fill set earlier.
    setIfGiven(node, &Node::setOpacity, attributes.integer("opacity", 0, kOpaque));
    setIfGiven(node, &Node::setColor, attributes.color("color"));
    setIfGiven(node, &Node::setCascadeOpacity, attributes.flag("cascade"));
}

} // namespace engine
