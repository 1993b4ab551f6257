#include "engine/layout/LayoutBuilder.h"

#include "engine/controls/Button.h"
#include "engine/controls/Menu.h"
#include "engine/controls/TableView.h"
#include "engine/core/Log.h"
#include "engine/core/MissingAsset.h"
#include "engine/io/TextValues.h"
#include "engine/layout/LayoutKinds.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelBase.h"

#include <array>

namespace engine {

namespace {

constexpr std::string_view kOwnerPrefix = "owner.";

struct BindingAttribute {
    std::string_view name;
    std::optional<ControlEvent> events;
};

// A node is named after the first of these that it has.
constexpr std::array kBindingAttributes{
    BindingAttribute{"member", std::nullopt},
    BindingAttribute{"on-down-up", ControlEvent::TouchDown | ControlEvent::TouchUpInside},
    BindingAttribute{"on-up", ControlEvent::TouchUpInside},
    BindingAttribute{"on-down", ControlEvent::TouchDown},
};

bool sends(Node& node, ControlEvent events) {
    return dynamic_cast<Button*>(&node) || (dynamic_cast<MenuItem*>(&node) && events == ControlEvent::TouchUpInside);
}

bool isScrolled(const Node& node) {
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (dynamic_cast<const ScrollView*>(ancestor) || dynamic_cast<const TableCell*>(ancestor))
            return true;
    }
    return false;
}

std::string_view fileOf(std::string_view origin) {
    return origin.substr(0, origin.rfind(':'));
}

void listBindings(Object* target, LayoutBinder& binder) {
    if (auto* bindable = dynamic_cast<LayoutBindable*>(target))
        bindable->bind(binder);
}

} // namespace

Node& LayoutBuilder::build(const LayoutElement& root) {
    Node& node = buildFile(root, Director::shared().winSize());
    m_finishedNodes.emplace_back(&node);
    checkInReach(root);
    bindAll();
    announceAll();
    return node;
}

Node& LayoutBuilder::buildFile(const LayoutElement& root, Size parentSize, const File* includedBy,
                               std::string_view includedAt) {
    File& file = m_files.emplace_back(File{.origin = root.origin, .includedBy = includedBy, .includedAt = includedAt});
    file.root = &buildElement(root, file, parentSize);
    return *file.root;
}

Node& LayoutBuilder::buildIncluded(const LayoutElement& root, Size parentSize, const File& includedBy,
                                   std::string_view includedAt) {
    try {
        return buildFile(root, parentSize, &includedBy, includedAt);
    } catch (const LayoutError& error) {
        if (error.file() == fileOf(root.origin))
            throw error.placedBy(includedAt);
        throw;
    }
}

Node& LayoutBuilder::buildElement(const LayoutElement& element, File& file, Size parentSize) {
    LayoutAttributes attributes(element);
    auto child = element.children.begin();
    const bool isInclude = element.kind == "include";
    Node& node = isInclude ? buildIncluded(*child++, parentSize, file, element.origin)
                           : createNode(element, attributes, parentSize);
    noteBindings(element, attributes, file, node);
    attributes.checkAllRead();
    if (!isInclude && isTapped(node))
        m_tapped.push_back({&node, element.origin, &file});

    for (; child != element.children.end(); ++child) {
        Node& built = buildElement(*child, file, node.contentSize());
        node.addChild(&built);
        m_finishedNodes.emplace_back(&built);
    }
    return node;
}

Node& LayoutBuilder::createNode(const LayoutElement& element, LayoutAttributes& attributes, Size parentSize) const {
    for (const std::string_view sheet : splitWords(attributes.text("sheets").value_or(""))) {
        try {
            SpriteFrameCache::shared().addSheet(sheet);
        } catch (const MissingAsset& missing) {
            attributes.failMissing("sheets", missing);
        }
    }
    Node& node = setUpKind(element.kind, {attributes, createFromClass(attributes), parentSize});
    applyCommonAttributes(node, attributes, parentSize);
    applyText(node, attributes);
    return node;
}

Node* LayoutBuilder::createFromClass(LayoutAttributes& attributes) const {
    const auto name = attributes.text("class");
    if (!name)
        return nullptr;

    const auto loader = m_reader.m_loaders.find(*name);
    if (loader == m_reader.m_loaders.end()) {
        if (m_reader.m_unknownClassesAllowed)
            return nullptr;
        attributes.failValue("class", fmt::format("no class \"{}\" is registered", *name));
    }
    Node* node = nullptr;
    try {
        node = loader->second();
    } catch (const MissingAsset& missing) {
        // A class that finds its own pictures as it is made.
        attributes.failMissing("class", missing);
    }
    if (!node)
        attributes.failInCode(fmt::format("class \"{}\" failed to initialise", *name));
    return node;
}

void LayoutBuilder::applyText(Node& node, LayoutAttributes& attributes) const {
    auto* holder = dynamic_cast<TextHolder*>(&node);
    if (!holder && !m_reader.m_unknownClassesAllowed)
        return;

    const auto text = attributes.text("text");
    const auto key = attributes.text("key");
    if (holder && key)
        holder->setString(m_reader.m_textLookup ? m_reader.m_textLookup(*key) : std::string(*key));
    else if (holder && text)
        holder->setString(*text);
}

void LayoutBuilder::noteBindings(const LayoutElement& element, LayoutAttributes& attributes, File& file, Node& node) {
    bool isNamed = false;
    for (const BindingAttribute& attribute : kBindingAttributes) {
        auto name = attributes.text(attribute.name);
        if (!name)
            continue;
        if (attribute.events && !sends(node, *attribute.events))
            attributes.fail(fmt::format("this node has no {}", attribute.name));

        const bool isForOwnerOnly = name->starts_with(kOwnerPrefix);
        name->remove_prefix(isForOwnerOnly ? kOwnerPrefix.size() : 0);
        m_bindings.push_back({&file, &node, element.origin, *name, isForOwnerOnly, attribute.events});
        if (!std::exchange(isNamed, true))
            node.setName(std::string(*name));
    }
}

// A button that the screen does not show is a dead end if the way on or back is that button. Where the layout puts it
// is where it stays, unless it lies in what scrolls: a scroll view brings it into sight, and a table's cell is placed
// by its table. A player aims at a button's middle, where its picture and its label are centred: one whose middle is
// off the screen shows less than half of itself, cut through its face, while one whose middle is on it shows at least
// the quarter around the middle, where a tap finds it.
void LayoutBuilder::checkInReach(const LayoutElement& rootElement) const {
    const Rect screen{{}, Director::shared().winSize()};
    // A root that the file does not place is placed by the code that loads it, which shows a piece of the screen (a
    // pop-up, a bar, a card) whole where it can: such a piece is looked at as if in the middle of the screen.
    const auto middleAsPiece = [&](const Rect& bounds, const File& file) {
        return bounds.center() - file.root->worldBounds().center() + screen.center();
    };
    for (const auto& [node, origin, file] : m_tapped) {
        if (isScrolled(*node))
            continue;
        const Rect bounds = node->worldBounds();
        const File& outermost = m_files.front();
        Rect shown = bounds;
        if (!rootElement.attributes.contains("at"))
            shown.origin = shown.origin + (middleAsPiece(bounds, outermost) - bounds.center());
        if (screen.contains(shown.center()))
            continue;

        // The fault is in the outermost <include> that places a file which would show the button on its own; where
        // there is none, in the button's own file.
        std::vector<const File*> included;
        for (const File* within = file; within->includedBy; within = within->includedBy)
            included.push_back(within);
        const auto placer = std::ranges::find_if(included.rbegin(), included.rend(), [&](const File* piece) {
            return screen.contains(middleAsPiece(bounds, *piece));
        });
        const std::string where =
            fmt::format("lies from {},{} to {},{}, with its middle off a screen of {} x {} points", shown.minX(),
                        shown.minY(), shown.maxX(), shown.maxY(), screen.size.width, screen.size.height);
        if (placer != included.rend())
            throw LayoutError((*placer)->includedAt, fmt::format("this puts the button of {} where it {}: no player "
                                                                 "can tap it",
                                                                 origin, where));
        throw LayoutError(
            origin, fmt::format("this button {}{}: no player can tap it", where,
                                file->includedBy ? fmt::format(" as {} places it", fileOf(outermost.origin)) : ""));
    }
}

void LayoutBuilder::bindAll() {
    LayoutBinder ownerBinder;
    listBindings(m_owner, ownerBinder);
    for (File& file : m_files)
        listBindings(file.root, file.binder);

    // Every name is claimed, and every list checked, before anything is assigned; the owner is given nothing until
    // the roots' own checks have passed too, so a load that fails leaves it as it was.
    std::vector<const Binding*> forRoots;
    std::vector<const Binding*> forOwner;
    for (const Binding& binding : m_bindings) {
        if (!binding.isForOwnerOnly && claim(binding, binding.file->binder))
            forRoots.push_back(&binding);
        else if (claim(binding, ownerBinder))
            forOwner.push_back(&binding);
        else
            log::debug("{}: nobody lists {}", binding.origin, binding.name);
    }
    for (const File& file : m_files)
        file.binder.checkClaims(file.origin, true);
    ownerBinder.checkClaims(m_files.front().origin, false);

    for (const Binding* binding : forRoots)
        give(*binding, binding->file->binder);
    for (const File& file : m_files)
        file.binder.runChecks(file.origin);
    for (const Binding* binding : forOwner)
        give(*binding, ownerBinder);
}

bool LayoutBuilder::claim(const Binding& binding, LayoutBinder& binder) {
    return binding.events ? binder.claimHandler(binding.name, *binding.node, binding.origin)
                          : binder.claimMember(binding.name, *binding.node, binding.origin);
}

void LayoutBuilder::give(const Binding& binding, const LayoutBinder& binder) {
    if (!binding.events)
        return binder.assign(binding.name, *binding.node);

    const ControlHandler& handler = binder.findHandler(binding.name);
    if (auto* button = dynamic_cast<Button*>(binding.node))
        button->addHandler(*binding.events, handler);
    else
        static_cast<MenuItem*>(binding.node)->setHandler(handler);
}

void LayoutBuilder::announceAll() const {
    auto* ownerListener = dynamic_cast<LayoutListener*>(m_owner);
    for (const Ref<Node>& node : m_finishedNodes) {
        auto* own = dynamic_cast<LayoutListener*>(node.get());
        if (LayoutListener* listener = own ? own : ownerListener)
            listener->onNodeLoaded(node);
    }
}

} // namespace engine
