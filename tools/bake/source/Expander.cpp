/*
 * Copies a source tree into an output tree and resolves its shorthand on the way. expand() starts
 * an Expander at the root; node() picks a handler by tag, and the handlers come back through
 * children(), so control runs depth first in document order. A Scope carries parameters downwards,
 * and a Frame tells whose file, private ids and caller the current nodes belong to. Each baked
 * picture, armature or font gets an Expander of its own, which shares the module and the style
 * sheet.
 */
#include "bake/source/Expander.h"

#include "bake/core/Cache.h"
#include "bake/core/Text.h"
#include "bake/source/Expression.h"

#include <algorithm>
#include <span>

namespace bake {
namespace {

constexpr int kDeepestTemplate = 40;
constexpr double kLongestLoop = 10'000;

bool isOneOf(pugi::xml_node node, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, node.name()) != names.end();
}

std::vector<std::string> loopItems(const std::string& list) {
    // Bars take each piece as it stands, so "1..3|5" is two items and "a||b" has an empty one in
    // the middle.
    if (list.find('|') != list.npos) {
        std::vector<std::string> items;
        for (std::size_t start = 0, end = 0; end != list.npos; start = end + 1) {
            end = list.find('|', start);
            items.emplace_back(trimmed(std::string_view(list).substr(start, end - start)));
        }
        return items;
    }
    std::vector<std::string> items;
    for (const std::string& item : split(list)) {
        const std::size_t dots = item.find("..");
        const auto first = asNumber(item.substr(0, dots));
        const auto last = dots == item.npos ? std::nullopt : asNumber(item.substr(dots + 2));
        // An item is a range only if both ends are numbers: "1..4" gives 1, 2, 3 and 4, "0..2.5"
        // stops at 2, and "3..1" gives nothing. Anything else stays a plain word.
        if (!first || !last)
            items.push_back(item);
        else if (*last - *first > kLongestLoop)
            throw std::runtime_error("the loop is too long");
        else
            for (double number = *first; number <= *last; ++number)
                items.push_back(toText(number));
    }
    return items;
}

// The file being read: the source itself, or one use of a template.
struct Frame {
    const XmlFile& file;
    std::span<const std::string> privateIds;
    std::string idSuffix;
    pugi::xml_node use;
    const Frame* caller = nullptr;
    const Scope* callerScope = nullptr;
    int depth = 0;

    // Gives a template's private ids the suffix of this use, both where they are declared and
    // where href or url(#...) refers to them, so that two uses in one output don't clash. The root
    // has no private ids and keeps its attributes as written.
    Parameters attributes(pugi::xml_node node) const {
        Parameters attributes = attributesOf(node);
        for (auto& [name, value] : attributes)
            for (const std::string& id : privateIds)
                if (name == "id" ? value == id : value.starts_with('#') && name == "href" && value.substr(1) == id)
                    value += idSuffix;
                else if (value.find("url(#") != value.npos)
                    value = replaced(value, fmt::format("url(#{})", id), fmt::format("url(#{}{})", id, idSuffix));
        return attributes;
    }
};

class Expander {
public:
    Expander(const Module& module, StyleSheet& styles) : m_module(module), m_styles(styles) {}

    void root(const XmlFile& file, const Scope& outer, pugi::xml_node into) {
        const pugi::xml_node out = into.append_child("svg");
        const Frame frame{file};
        m_owner = file.path().filename();
        blaming([&] { return file.locationOf(file.root()); },
                [&] { holder(file.root(), frame.attributes(file.root()), frame, outer, out); });
    }

private:
    void children(pugi::xml_node parent, const Frame& frame, const Scope& outer, pugi::xml_node into) {
        // Shared by the siblings, so a params element holds for the nodes after it and is gone
        // when the parent ends.
        Scope scope(&outer);
        for (pugi::xml_node child : parent)
            blaming([&] { return frame.file.locationOf(child); }, [&] { node(child, frame, scope, into); });
    }

    // The order of the tests matters: templates and variants are passed over before a condition is
    // read, since instantiate() and variants() deal with them. A slot expands the children of the
    // use in the caller's frame, so that their ids, slots and error locations belong to the file
    // that wrote them.
    void node(pugi::xml_node node, const Frame& frame, Scope& scope, pugi::xml_node into) {
        if (node.type() != pugi::node_element)
            into.append_child(pugi::node_pcdata).set_value(scope.substitute(node.value()).c_str());
        else if (isOneOf(node, {"template", "variant"}) || !isKept(node, scope))
            return;
        else if (is(node, "params"))
            scope.define(frame.attributes(node));
        else if (is(node, "style"))
            style(node, scope, into);
        else if (is(node, "for"))
            loop(node, frame, scope, into);
        else if (is(node, "slot") && frame.caller)
            children(frame.use, *frame.caller, Scope(frame.callerScope, &scope), into);
        else if (is(node, "group"))
            holder(node, frame.attributes(node), frame, scope, into.append_child("group"));
        else if (isOneOf(node, {"picture", "armature", "font"}))
            variants(node, frame, scope, into);
        else
            element(node, frame, scope, into);
    }

    static bool isKept(pugi::xml_node node, const Scope& scope) {
        // A missing attribute objects to nothing, but one that comes out empty counts: an empty
        // "if" drops the node.
        const pugi::xml_attribute condition = node.attribute("if"), exception = node.attribute("unless");
        return (!condition || isTrue(scope.substitute(condition.value()))) &&
               (!exception || !isTrue(scope.substitute(exception.value())));
    }

    void style(pugi::xml_node node, const Scope& scope, pugi::xml_node into) {
        if (!m_isInPicture)
            return m_styles.add(node.child_value(), scope);
        StyleSheet own;
        own.add(node.child_value(), scope);
        into.append_child("style").text() = own.allRules().c_str();
    }

    void loop(pugi::xml_node node, const Frame& frame, const Scope& outer, pugi::xml_node into) {
        std::map<std::string, std::vector<std::string>> lists;
        for (const auto& [name, list] : frame.attributes(node))
            lists[name] = loopItems(outer.substitute(list));
        const std::size_t count = lists.empty() ? 0 : lists.begin()->second.size();
        // Lists advance together, so x="1..3" and y="a|b|c" make three rounds: (1, a), (2, b) and
        // (3, c). A loop without lists makes none.
        for (const auto& [name, items] : lists)
            if (items.size() != count)
                throw std::runtime_error(fmt::format("\"{}\" has {} items, but \"{}\" has {}", name, items.size(),
                                                     lists.begin()->first, count));
        for (std::size_t i = 0; i < count; ++i) {
            Scope scope(&outer);
            scope.set("i", std::to_string(i));
            for (const auto& [name, items] : lists)
                scope.set(name, items[i]);
            children(node, frame, scope, into);
        }
    }

    void variants(pugi::xml_node node, const Frame& frame, const Scope& scope, pugi::xml_node into) {
        const auto bake = [&](pugi::xml_node variant) {
            Parameters attributes = frame.attributes(variant);
            // Merging adds only the names that the variant lacks, so the variant's own value wins:
            // width 10 on the picture and 20 on the variant give 20.
            attributes.merge(frame.attributes(node));
            pugi::xml_node out = into.append_child(node.name());
            out.append_attribute(kOriginAttribute) = frame.file.locationOf(variant).c_str();
            // A fresh one per variant starts with no owner and a counter of 0, so private ids
            // don't depend on what was baked before.
            Expander inner(m_module, m_styles);
            inner.m_isInPicture = is(node, "picture");
            inner.holder(node, attributes, frame, scope, out);
        };
        // Without variants the node stands in as its own. If there are variants but their
        // conditions drop them all, nothing is baked.
        if (!node.child("variant"))
            bake(node);
        for (pugi::xml_node variant : node.children("variant"))
            if (isKept(variant, scope))
                bake(variant);
    }

    // An element whose attributes are parameters for its content.
    void holder(pugi::xml_node node, const Parameters& attributes, const Frame& frame, const Scope& outer,
                pugi::xml_node out) {
        Scope scope(&outer);
        scope.define(attributes);
        for (const auto& [name, written] : attributes)
            out.append_attribute(name.c_str()) = scope.valueOf(name).c_str();
        if (is(node, "font"))
            scope.set("char", kGlyphMark);
        // Must precede the children, because instantiate() mixes the owner into its ids. For the
        // root it is already the file name.
        if (m_owner.empty())
            m_owner = out.attribute("name").value();
        children(node, frame, scope, out);
    }

    void element(pugi::xml_node node, const Frame& frame, const Scope& scope, pugi::xml_node into) {
        Parameters attributes = frame.attributes(node);
        for (auto& [name, value] : attributes)
            value = scope.substitute(value);
        // The values are resolved by now, so href may itself be computed. A use whose # target is
        // no template falls through and is copied as an ordinary element.
        if (is(node, "use") && attributes["href"].starts_with('#'))
            if (const Module::Template* used = m_module.findTemplate(attributes["href"].substr(1)))
                return instantiate(*used, node, std::move(attributes), frame, scope, into);

        if (isOneOf(node, {"bone", "part", "movement", "key", "event"}))
            attributes[kOriginAttribute] = frame.file.locationOf(node);
        children(node, frame, scope, append(into, node.name(), attributes));
    }

    void instantiate(const Module::Template& used, pugi::xml_node use, Parameters given, const Frame& caller,
                     const Scope& outer, pugi::xml_node into) {
        // Depth counts from 0 at the root, so 40 nested uses pass and the next one throws instead
        // of exhausting the stack.
        if (caller.depth == kDeepestTemplate)
            throw std::runtime_error("the template uses itself without end");
        const std::string suffix = fmt::format("-{:.6}-{}", digest({m_owner}), ++m_templateUses);
        const Frame frame{*used.file, used.privateIds, suffix, use, &caller, &outer, caller.depth + 1};

        Scope scope(&outer);
        Parameters defaults;
        given.erase("href");
        // The template's attributes declare its parameters. An argument was already substituted by
        // element() and is set as it is; a default is still raw text and goes through define(),
        // once the arguments are in place. What no parameter claims stays in `given`.
        for (const auto& [name, value] : frame.attributes(used.node))
            if (name == "id")
                continue;
            else if (auto argument = given.extract(name))
                scope.set(name, std::move(argument.mapped()));
            else
                defaults[name] = value;
        scope.define(std::move(defaults));

        // By now x and y are left only if the template doesn't declare them. They go after an
        // existing transform and so act inside it: "rotate(90)" with an x of 5 becomes "rotate(90)
        // translate(5 0)".
        if (const auto x = given.extract("x"), y = given.extract("y"); x || y)
            given["transform"] += fmt::format(" translate({} {})", x ? x.mapped() : "0", y ? y.mapped() : "0");
        // Leftover attributes need an element to sit on, hence the "g"; without them the content
        // joins the parent directly.
        children(used.node, frame, scope, given.empty() ? into : append(into, "g", given));
    }

    static pugi::xml_node append(pugi::xml_node parent, const char* tag, const Parameters& attributes) {
        pugi::xml_node node = parent.append_child(tag);
        for (const auto& [name, value] : attributes)
            node.append_attribute(name.c_str()) = value.c_str();
        return node;
    }

    const Module& m_module;
    StyleSheet& m_styles;
    bool m_isInPicture = false;
    // Private ids are numbered within the picture that owns them, so that editing one picture changes no other.
    std::string m_owner;
    int m_templateUses = 0;
};

} // namespace

void expand(const XmlFile& file, const Module& module, const Scope& scope, StyleSheet& styles, pugi::xml_node into) {
    Expander(module, styles).root(file, scope, into);
}

Parameters attributesOf(pugi::xml_node node) {
    Parameters attributes;
    for (pugi::xml_attribute attribute : node.attributes())
        if (const std::string_view name = attribute.name(); name != "if" && name != "unless")
            attributes.emplace(name == "xlink:href" ? "href" : name, attribute.value());
    return attributes;
}

} // namespace bake
