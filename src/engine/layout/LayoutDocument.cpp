/*
 * Reads XML layouts and expands them into element trees whose styles, parameters, conditions and
 * includes are worked out. get() caches finished trees, while source() caches files as they are
 * written, and definition() finds styles and defines in those. expandFile() starts expand() at a
 * root, which merges styles and replaces {names}, then goes on through expandChildren() and, for
 * an include, back into expandFile(). Styles are passed around as pointers into m_sources while
 * more files are read into it, so its elements must keep their addresses.
 */
#include "engine/layout/LayoutDocument.h"

#include "engine/core/FollowedFile.h"
#include "engine/io/Files.h"
#include "engine/io/TextValues.h"
#include "engine/layout/LayoutReader.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <utility>

namespace engine {

namespace {

constexpr std::string_view kSharedStyles = "styles";

// No healthy layout nests this deep; one whose styles or includes go round in a circle does.
constexpr int kMaxDepth = 64;

// What an <include> keeps for itself. Its other attributes go to the root of the included file.
constexpr std::array kIncludeAttributes{"file", "member", "on-down", "on-up", "on-down-up"};

std::string pathOf(std::string_view name) {
    return fmt::format("{}.xml", name);
}

// An origin such as "menu.xml:12" gives "menu.xml"; one without a colon comes back whole, as rfind
// then yields npos.
std::string_view fileOf(std::string_view origin) {
    return origin.substr(0, origin.rfind(':'));
}

std::string originOf(std::string_view path, std::string_view text, std::ptrdiff_t offset) {
    return fmt::format("{}:{}", path, std::ranges::count(text.substr(0, offset), '\n') + 1);
}

LayoutElement convert(pugi::xml_node node, std::string_view path, std::string_view text, int depth) {
    LayoutElement element{node.name(), originOf(path, text, node.offset_debug())};
    // By default pugixml drops comments and text that is only blanks, so what is not an element
    // here is real text.
    if (node.type() != pugi::node_element)
        throw LayoutError(element.origin, "stray text");
    // The root is at depth 0, so an element at depth 64 passes and one at 65 fails.
    if (depth > kMaxDepth)
        throw LayoutError(element.origin, "nested too deeply");

    for (const pugi::xml_attribute attribute : node.attributes())
        element.attributes[attribute.name()].value = attribute.value();
    for (const pugi::xml_node child : node.children())
        element.children.push_back(convert(child, path, text, depth + 1));
    return element;
}

} // namespace

// An absent attribute and an empty one look the same to the caller. The view points into the
// element, so it must not outlive the stored value.
std::string_view LayoutElement::value(std::string_view name) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::string_view() : found->second.value;
}

LayoutError::LayoutError(std::string_view origin, std::string_view what, std::string_view missingFile)
    : std::runtime_error(fmt::format("{}: {}", origin, what)),
      m_file(missingFile.empty() ? fileOf(origin) : missingFile) {}

LayoutError LayoutError::placedBy(std::string_view origin) const {
    LayoutError placed = *this;
    // Only the base that holds the message is replaced, so m_file still names the file at fault
    // for the outer includes that compare it.
    static_cast<std::runtime_error&>(placed) =
        std::runtime_error(fmt::format("{}, in what the <include> at {} places", what(), origin));
    return placed;
}

LayoutFault::LayoutFault(std::string_view origin, std::string_view what)
    : std::logic_error(fmt::format("{}: {}", origin, what)) {}

struct LayoutDocuments::Scope {
    const LayoutElement& file;
    // The element whose attributes {names} refer to; null while the root itself is expanded.
    LayoutElement* parameters;
    // Grows with nested elements, styles, substitutions and included files alike, so a circle that
    // mixes them still ends in an error.
    int depth;

    Scope deeper(std::string_view origin) const {
        if (depth > kMaxDepth)
            throw LayoutError(origin, "a style, parameter or file refers to itself");
        return {file, parameters, depth + 1};
    }
};

// Holds a style for as long as what it gives is being worked out: its styles, then its children.
struct LayoutDocuments::FollowedStyle {
    FollowedStyle(LayoutDocuments& documents, const LayoutElement& style) : m_styles(documents.m_followedStyles) {
        m_styles.push_back(&style);
    }
    // A copy would pop the shared stack a second time. The destructor also runs when an exception
    // unwinds, so a failed expansion leaves no style marked as followed.
    FollowedStyle(const FollowedStyle&) = delete;
    FollowedStyle& operator=(const FollowedStyle&) = delete;
    ~FollowedStyle() { m_styles.pop_back(); }

private:
    std::vector<const LayoutElement*>& m_styles;
};

const LayoutElement& LayoutDocuments::get(std::string_view name) {
    auto known = m_expanded.find(name);
    if (known == m_expanded.end()) {
        const FollowedFile followed(pathOf(name));
        // Stored only once it is finished: if expandFile throws, the next call for this name
        // starts again.
        known = m_expanded.emplace(name, expandFile(name, {}, 0)).first;
    }
    return known->second;
}

const LayoutElement& LayoutDocuments::source(std::string_view name) {
    if (const auto known = m_sources.find(name); known != m_sources.end())
        return known->second;

    const std::string path = pathOf(name);
    const auto text = files::read(path);
    if (!text)
        throw LayoutError(path, files::isAsInstalled(path) ? "no such layout" : files::kNotAsInstalled, path);

    pugi::xml_document document;
    if (const auto result = document.load_buffer(text->data(), text->size()); !result)
        throw LayoutError(originOf(path, *text, result.offset), result.description());
    LayoutElement root = convert(document.document_element(), path, *text, 0);
    // Comes before the caching, so a file that names an unknown class fails again when it is next
    // asked for. It sees the file as written, including children that a condition would drop
    // later.
    checkClasses(root);
    return m_sources.emplace(name, std::move(root)).first->second;
}

void LayoutDocuments::checkClasses(const LayoutElement& element) const {
    if (const std::string_view name = element.value("class"); m_isKnownClass && !name.empty() && !m_isKnownClass(name))
        throw LayoutError(element.origin, fmt::format("no class \"{}\" is registered", name));
    for (const LayoutElement& child : element.children)
        checkClasses(child);
}

// The first match wins: the file itself, then the files in its "styles" from left to right, then
// the shared one. A file can thus replace a shared style by defining its own of that name. Only
// direct children of a root are searched.
const LayoutElement* LayoutDocuments::definition(std::string_view kind, std::string_view name,
                                                 const LayoutElement& file) {
    std::vector<const LayoutElement*> places{&file};
    for (const std::string_view listed : splitWords(file.value("styles")))
        places.push_back(&source(listed));
    // The shared file may be absent; without this test source() would throw for a layout that does
    // not need it.
    if (m_sources.contains(kSharedStyles) || files::exists(pathOf(kSharedStyles)))
        places.push_back(&source(kSharedStyles));

    for (const LayoutElement* place : places) {
        for (const LayoutElement& candidate : place->children) {
            if (candidate.kind == kind && candidate.value("name") == name)
                return &candidate;
        }
    }
    return nullptr;
}

LayoutElement LayoutDocuments::expandFile(std::string_view name, LayoutElement::Attributes overrides, int depth) {
    const LayoutElement& file = source(name);
    // Works on a copy, since the cached source has to stay as written: definition() still reads
    // its "styles", and another include may give the root different overrides.
    LayoutElement root = file;
    root.attributes.erase("styles");
    for (auto& [attribute, overriding] : overrides)
        root.attributes[attribute] = std::move(overriding);
    return expand(root, {file, nullptr, depth});
}

LayoutElement LayoutDocuments::expand(const LayoutElement& written, const Scope& scope) {
    LayoutElement element{written.kind, written.origin, written.attributes};
    element.attributes.erase("if");
    element.attributes.erase("unless");
    const Scope own = Scope{scope.file, &element, scope.depth}.deeper(element.origin);
    // A child's {names} mean the attributes of the scope, so they are replaced before its own
    // attributes serve as parameters: a child with size="{size}" takes the size of the root
    // instead of referring to itself. A root has no outer parameters to look in.
    if (scope.parameters)
        substitute(element, scope);

    std::vector<const LayoutElement*> styles;
    collectStyles(element, own, styles);
    element.attributes.erase("style");
    // try_emplace keeps what is already there, so the element's own attributes win, and going
    // backwards lets later styles beat earlier ones: with style="a b", width 10 in a and 20 in b,
    // the width is 20.
    for (auto style = styles.rbegin(); style != styles.rend(); ++style) {
        for (const auto& [name, attribute] : (*style)->attributes) {
            if (name != "name" && name != "style")
                element.attributes.try_emplace(
                    name, LayoutElement::Attribute{attribute.value, false,
                                                   attribute.origin.empty() ? (*style)->origin : attribute.origin});
        }
    }
    // Follows the merge so that a style can use what its user supplies: text="{label}" in the
    // style becomes "OK" for an element with label="OK".
    substitute(element, own);

    // Children from styles come before the element's own and take their {names} from this element.
    // The style is held meanwhile, so a child that uses the same style again is caught in
    // collectStyles().
    for (const LayoutElement* style : styles) {
        const FollowedStyle followed(*this, *style);
        expandChildren(*style, own, element);
    }
    // The children of a root take the root's attributes as parameters; further down, the same
    // parameters are handed on.
    expandChildren(written, scope.parameters ? scope.deeper(element.origin) : own, element);
    // By now the attributes are substituted, so the file to include may itself come from a
    // parameter.
    if (element.kind == "include")
        placeIncludedFile(element, own.depth);
    return element;
}

void LayoutDocuments::expandChildren(const LayoutElement& from, const Scope& scope, LayoutElement& into) {
    const auto isGiven = [&](std::string_view parameter) {
        const std::string* value = lookUp(parameter, scope);
        return value && !value->empty();
    };
    for (const LayoutElement& child : from.children) {
        // Every name in "if" must have a value that is not empty, and no name in "unless" may:
        // if="a b" with b empty drops the child. A dropped child is never expanded, so faults in
        // its styles or parameters do not surface.
        const bool isDropped = child.kind == "style" || child.kind == "define" ||
                               !std::ranges::all_of(splitWords(child.value("if")), isGiven) ||
                               std::ranges::any_of(splitWords(child.value("unless")), isGiven);
        if (!isDropped)
            into.children.push_back(expand(child, scope));
    }
}

// What the <include> gives the included root is at fault where the <include> is, and so is a file that is not there.
void LayoutDocuments::placeIncludedFile(LayoutElement& include, int depth) {
    LayoutElement::Attributes overrides = std::exchange(include.attributes, {});
    // Extracting a name that is absent gives an empty node handle, and inserting that does
    // nothing.
    for (const char* name : kIncludeAttributes)
        include.attributes.insert(overrides.extract(name));
    for (auto& [name, attribute] : overrides) {
        // An attribute that came from a style already carries the origin of that style and keeps
        // it.
        if (attribute.origin.empty()) {
            attribute.origin = include.origin;
            attribute.isIncluded = true;
        }
    }
    const std::string_view file = include.value("file");
    if (!m_sources.contains(file) && !files::exists(pathOf(file)))
        throw LayoutError(include.origin, fmt::format("file=\"{}\" names no layout", file), pathOf(file));
    // An included file that leads back to one that is still being put together would be put into itself for ever.
    const FollowedFile followed(pathOf(file), fileOf(include.origin), include.origin);
    try {
        // The included root goes in front of the children written inside the include, because
        // LayoutBuilder takes the first child as the included file.
        include.children.insert(include.children.begin(), expandFile(file, std::move(overrides), depth));
    } catch (const LayoutError& error) {
        // Only the include that names the faulty file adds its place. If a includes b and b
        // includes c, a fault in c is placed by b's include and passes through a's unchanged.
        if (error.file() == pathOf(file))
            throw error.placedBy(include.origin);
        throw;
    }
    // Erased last, since `file` is a view of this attribute's value.
    include.attributes.erase("file");
}

// A style comes after the styles that it builds on.
void LayoutDocuments::collectStyles(const LayoutElement& user, const Scope& scope,
                                    std::vector<const LayoutElement*>& styles) {
    for (const std::string_view name : splitWords(user.value("style"))) {
        const LayoutElement* style = definition("style", name, scope.file);
        if (!style) {
            const bool sharedMissing = !m_sources.contains(kSharedStyles) && !files::exists(pathOf(kSharedStyles));
            throw LayoutError(user.origin,
                              fmt::format("no style \"{}\"{}", name,
                                          sharedMissing ? ", and there is no " + pathOf(kSharedStyles) : ""));
        }
        // Only a style still being followed makes a circle. If a names b and b names a, the second
        // visit to a finds it held and the error points at b.
        if (const auto held = std::ranges::find(m_followedStyles, style); held != m_followedStyles.end())
            throw LayoutError(user.origin, *held == &user ? fmt::format("style \"{}\" names itself", name)
                                                          : fmt::format("style \"{}\", written at {}, leads back "
                                                                        "to itself here",
                                                                        name, (*held)->origin));
        const FollowedStyle followed(*this, *style);
        collectStyles(*style, scope.deeper(user.origin), styles);
        // Two styles may share a base, which is kept once, at its first place: a and b built on c
        // give c, a, b.
        if (std::ranges::find(styles, style) == styles.end())
            styles.push_back(style);
    }
}

// The first parameter or definition that a value takes, and where it was written.
struct LayoutDocuments::Given {
    std::string name;
    std::string origin;
};

void LayoutDocuments::substitute(LayoutElement& element, const Scope& scope) {
    for (auto entry = element.attributes.begin(); entry != element.attributes.end();) {
        Given given;
        if (auto value = substitute(entry->second.value, element.origin, scope, given)) {
            // Steps on before the value is changed; the other branch gets its next entry from
            // erase, which removes the attribute as if it had not been written.
            LayoutElement::Attribute& attribute = (entry++)->second;
            attribute.value = std::move(*value);
            // expand() may substitute an element twice, and the source found first is kept.
            if (attribute.givenAt.empty() && !given.origin.empty()) {
                attribute.givenBy = std::move(given.name);
                attribute.givenAt = std::move(given.origin);
            }
        } else {
            entry = element.attributes.erase(entry);
        }
    }
}

// Nothing when the text needs an optional parameter that was not given.
std::optional<std::string> LayoutDocuments::substitute(std::string_view text, std::string_view origin,
                                                       const Scope& scope, Given& given) {
    // Text before a brace is copied and its value appended, then the rest is searched: "a{x}b"
    // with x as "1" gives "a1", then "a1b". A brace that is never closed stays as plain text.
    std::string result;
    for (std::size_t open = 0; (open = text.find('{')) != text.npos;) {
        const std::size_t close = text.find('}', open);
        if (close == text.npos)
            break;
        std::string_view name = text.substr(open + 1, close - open - 1);
        const bool isOptional = name.ends_with('?');
        name.remove_suffix(isOptional ? 1 : 0);

        // Only the first name found is recorded, so "{a}{b}" reports a, and names nested in the
        // value of a do not replace it.
        const std::string* value = lookUp(name, scope, given.origin.empty() ? &given : nullptr);
        if (!value && !isOptional)
            throw LayoutError(origin, fmt::format("no parameter or definition \"{}\"", name));
        // Values may hold {names} of their own. An optional one missing at any level drops the
        // whole text, not just its part.
        const auto replacement = value ? substitute(*value, origin, scope.deeper(origin), given) : std::nullopt;
        if (!replacement)
            return std::nullopt;
        result.append(text.substr(0, open)).append(*replacement);
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

const std::string* LayoutDocuments::lookUp(std::string_view name, const Scope& scope, Given* given) {
    LayoutElement::Attributes& parameters = scope.parameters->attributes;
    // A parameter hides a define of the same name. The scope must have parameters, which is why
    // expand() skips its first substitution for a root.
    if (const auto parameter = parameters.find(name); parameter != parameters.end()) {
        const LayoutElement::Attribute& attribute = parameter->second;
        // Being used by a {name} or a condition counts as a use of the attribute, even if no node
        // reads it.
        parameter->second.mustBeRead = false;
        if (given) {
            // A parameter that took its own value from elsewhere is at fault where that was written.
            *given = !attribute.givenAt.empty()  ? Given{attribute.givenBy, attribute.givenAt}
                     : !attribute.origin.empty() ? Given{std::string(name), attribute.origin}
                                                 : Given{std::string(name), scope.parameters->origin};
        }
        return &attribute.value;
    }
    const LayoutElement* defined = definition("define", name, scope.file);
    if (!defined)
        return nullptr;
    // A define without a value counts as not given, so {name?} drops its text and "if" fails. The
    // value is returned as written, and substitute() resolves any {names} in it.
    const auto value = defined->attributes.find("value");
    if (value == defined->attributes.end())
        return nullptr;
    if (given)
        *given = {std::string(name), defined->origin};
    return &value->second.value;
}

} // namespace engine
