/*
 * Builds the expanded form of a group of source files, then cuts drawings out of it that stand
 * alone. The constructor fills the tables in an order that matters: templates, shared parameters,
 * styles, expanded elements and last the index of their ids. Afterwards the lookups only read
 * these tables, and each turns to the outer module, though templates and ids do so only when this
 * one has no match. selfContained joins them: it gathers what some shapes use, and adds rules and
 * definitions until nothing new is needed.
 */
#include "bake/source/Module.h"

#include "bake/core/Plan.h"
#include "bake/core/Text.h"
#include "bake/source/Expander.h"

#include <algorithm>

namespace bake {
namespace {

// The ids and classes that some SVG content defines and needs.
struct Usage {
    // `references` pairs each id with the element that uses it, because findDefinition chooses
    // among repeated ids by where the user stands. It may hold an id many times; `defined` is what
    // prevents a second copy.
    std::set<std::string> classes;
    std::set<std::string> defined;
    std::vector<std::pair<std::string, pugi::xml_node>> references;

    void addClasses(std::string_view names) {
        for (std::string& name : split(names))
            classes.insert(std::move(name));
    }

    void addUrls(std::string_view text, pugi::xml_node user) {
        constexpr std::string_view kUrl = "url(#";
        // Stepping past the prefix also moves the search on, so "url(#a) url(#b)" gives "a" and
        // then "b". Without a closing parenthesis the id runs to the end of the text, as substr
        // cuts an overlong count.
        for (std::size_t at = text.find(kUrl); at != text.npos; at = text.find(kUrl, at)) {
            at += kUrl.size();
            references.emplace_back(text.substr(at, text.find(')', at) - at), user);
        }
    }

    void add(pugi::xml_node root) {
        walk(root, [this](pugi::xml_node node) {
            if (is(node, "style"))
                addUrls(node.child_value(), node);
            for (pugi::xml_attribute attribute : node.attributes()) {
                const std::string_view name = attribute.name(), value = attribute.value();
                // The order of the cases matters: a local href such as "#a" is a reference by
                // itself, while any other attribute, `fill` or `style` for instance, is searched
                // for url(#...).
                if (name == "id")
                    defined.emplace(value);
                else if (name == "class")
                    addClasses(value);
                else if (name == "href" && value.starts_with('#'))
                    references.emplace_back(value.substr(1), node);
                else
                    addUrls(value, node);
            }
            return true;
        });
    }
};

// Climbs from the node until it meets the ancestor or runs out of parents, so a node contains
// itself, and an empty node is in nothing.
bool contains(pugi::xml_node ancestor, pugi::xml_node node) {
    while (node && node != ancestor)
        node = node.parent();
    return !node.empty();
}

} // namespace

Module::Module(const Module* outer, const std::vector<fs::path>& files, Plan& plan)
    : m_outer(outer), m_scope(outer ? &outer->m_scope : nullptr) {
    // Templates point at their file, so the files are in a list, whose elements stay where they
    // are as it grows. All templates are collected before anything is expanded, so a file can use
    // one from a later file.
    for (const fs::path& path : files)
        if (path.extension() == ".svg")
            plan.attempt(locate(path), [&] { collectTemplates(m_files.emplace_back(path)); });
    for (const XmlFile& file : m_files)
        if (isShared(file.path()))
            plan.attempt(locate(file.path()), [&] { collectParameters(file); });
    // Styles come after the parameters because StyleSheet::add substitutes expressions at once,
    // with the values that the scope has by then.
    for (const fs::path& path : files)
        if (path.extension() == ".css")
            plan.attempt(locate(path), [&] { m_styles.add(readFile(path), m_scope); });

    pugi::xml_node root = m_expanded.append_child("module");
    for (const XmlFile& file : m_files)
        if (!plan.attempt(locate(file.path()), [&] { expand(file, *this, m_scope, m_styles, root); }))
            root.remove_child(root.last_child());
    // Runs once everything is expanded, so ids made by templates and loops are indexed too. The
    // multimap keeps every element that shares an id.
    walk(root, [this](pugi::xml_node node) {
        if (const pugi::xml_attribute id = node.attribute("id"))
            m_definitions.emplace(id.value(), node);
        return true;
    });
}

void Module::collectTemplates(const XmlFile& file) {
    walk(file.root(), [&](pugi::xml_node node) {
        if (!is(node, "template"))
            return true;
        Template found{&file, node};
        // Starts from the children, as the template's own id is its name and not a private one. An
        // id with a brace is left out: its final text is known only once its expression is
        // substituted.
        for (pugi::xml_node child : node)
            walk(child, [&](pugi::xml_node inner) {
                if (const std::string id = inner.attribute("id").value(); !id.empty() && id.find('{') == id.npos)
                    found.privateIds.push_back(id);
                return true;
            });
        // emplace leaves an existing entry alone, so the first template stays and the fault can
        // name both places. Only this module's templates clash; one with the same id in an outer
        // module is hidden instead.
        if (const auto [other, isNew] = m_templates.emplace(node.attribute("id").value(), found); !isNew)
            throw Fault(file.locationOf(node), "the template \"{}\" is also at {}", other->first,
                        other->second.file->locationOf(other->second.node));
        return false;
    });
}

void Module::collectParameters(const XmlFile& file) {
    for (pugi::xml_node node : file.root().children("params"))
        blaming([&] { return file.locationOf(node); }, [&] { m_scope.define(attributesOf(node)); });
}

const Module::Template* Module::findTemplate(const std::string& id) const {
    if (const auto found = m_templates.find(id); found != m_templates.end())
        return &found->second;
    return m_outer ? m_outer->findTemplate(id) : nullptr;
}

// Variants and loops repeat ids, so the definition nearest to its user is the one meant.
pugi::xml_node Module::findDefinition(const std::string& id, pugi::xml_node user) const {
    // An id found here hides the same id in the outer modules, which are asked only when this
    // range is empty.
    const auto [first, last] = m_definitions.equal_range(id);
    if (first == last) {
        if (!m_outer)
            throw std::runtime_error(fmt::format("nothing has the id \"{}\"", id));
        return m_outer->findDefinition(id, user);
    }
    // Widens the search one ancestor at a time. If two copies of a loop's body each hold "g", a
    // user in the second copy reaches that copy's own "g" before any ancestor that holds both.
    for (pugi::xml_node around = user; around; around = around.parent())
        for (auto candidate = first; candidate != last; ++candidate)
            if (contains(around, candidate->second))
                return candidate->second;
    // Reached when the user shares no ancestor with a candidate, as when it is empty or belongs to
    // an inner module.
    return first->second;
}

std::string Module::rulesFor(const std::set<std::string>& classes) const {
    // The outer rules go first, since in CSS the later of two equally specific rules wins, and the
    // module's own should.
    return (m_outer ? m_outer->rulesFor(classes) : "") + m_styles.rulesFor(classes);
}

std::string Module::selfContained(const std::vector<pugi::xml_node>& shapes, const std::string& classes) const {
    Usage usage;
    usage.addClasses(classes);
    std::string body;
    // All shapes are scanned before any reference is followed, so an id defined in a later shape
    // is not fetched again.
    for (pugi::xml_node shape : shapes) {
        usage.add(shape);
        body += toXml(shape);
    }

    // Rules can refer to definitions, and definitions can carry classes.
    std::string css, definitions;
    std::size_t next = 0, classCount = 0;
    // Repeats while the last round found new classes. If ".a" refers to "g" and "g" carries class
    // "b", the first round goes from one class to two, and the second adds the rules of "b", finds
    // no more and ends.
    do {
        classCount = usage.classes.size();
        css = rulesFor(usage.classes);
        usage.addUrls(css, shapes.empty() ? pugi::xml_node() : shapes.front());
        // The size is read afresh at each step, as add() can append references. That may also move
        // the vector's elements, which is why the id and user are copied out. `next` is kept
        // between rounds, so no entry is handled twice.
        for (; next < usage.references.size(); ++next)
            if (const auto [id, user] = usage.references[next]; !usage.defined.contains(id)) {
                const pugi::xml_node definition = findDefinition(id, user);
                usage.add(definition);
                definitions += toXml(definition);
            }
    } while (usage.classes.size() != classCount);

    // The rules and class names are plain text and need escaping; the definitions and body are
    // already XML.
    return fmt::format(R"(<style>{}</style><defs>{}</defs><g class="{}">{}</g>)", escapedForXml(css), definitions,
                       escapedForXml(classes), body);
}

// Only the folder directly around the file counts, so a file in a subfolder of shared/ is not
// shared.
bool isShared(const fs::path& file) {
    return file.parent_path().filename() == "shared";
}

Location originOf(pugi::xml_node node) {
    return node.attribute(kOriginAttribute).value();
}

pugi::xml_attribute inherited(pugi::xml_node node, const char* name) {
    // The element itself counts whatever its name, but above it only groups and svg elements do.
    // An attribute that is present but empty ends the search.
    for (pugi::xml_node holder = node; holder; holder = holder.parent())
        if (holder == node || is(holder, "group") || is(holder, "svg"))
            if (const pugi::xml_attribute attribute = holder.attribute(name))
                return attribute;
    return {};
}

std::string required(pugi::xml_node node, const char* name) {
    const pugi::xml_attribute attribute = inherited(node, name);
    // pugixml gives empty text for a missing attribute, so one test covers both cases. An empty
    // value on the element is therefore a fault even if a group around it has a value.
    if (!*attribute.value())
        throw Fault(originOf(node), "<{}> needs \"{}\"", node.name(), name);
    return attribute.value();
}

} // namespace bake
