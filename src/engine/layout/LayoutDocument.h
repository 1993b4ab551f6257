// Layout files as the reader needs them: parsed, with styles applied, included files put in place and every {name}
// replaced. docs/assets.md describes the format. Each file is read once.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LayoutElement {
    struct Attribute {
        std::string value;
        // Written on the element itself and no parameter of anything: a mistake if the reader has no use for it.
        bool mustBeRead = true;
        // Where a style or an <include> wrote it, "file:line"; empty when the element itself did.
        std::string origin;
        // Written on the <include> at `origin`, for the root of the file that it includes.
        bool isIncluded = false;
        // When the value takes a {parameter} or definition: the first that it takes, and where that was written, which
        // is where a value that cannot be used came from.
        std::string givenBy;
        std::string givenAt;
    };

    using Attributes = std::map<std::string, Attribute, std::less<>>;

    // Empty for an attribute that is not there.
    std::string_view value(std::string_view name) const;

    std::string kind;
    std::string origin; // "file:line"
    Attributes attributes;
    // The first child of an <include> is the root of the included file.
    std::vector<LayoutElement> children;
};

// A fault in a layout file, or a file that it names and that is missing. It never leaves the reader, which throws
// MissingAsset for it.
class LayoutError : public std::runtime_error {
public:
    // `missingFile`, when given, is the file that is missing; otherwise the file of `origin` is at fault.
    LayoutError(std::string_view origin, std::string_view what, std::string_view missingFile = {});

    // The file that is missing or damaged.
    const std::string& file() const { return m_file; }

    // The same fault, found in what the <include> at `origin` places: the include may be what is wrong, so the
    // refusal names it too.
    LayoutError placedBy(std::string_view origin) const;

private:
    std::string m_file;
};

class LayoutDocuments {
public:
    using ClassCheck = std::function<bool(std::string_view)>;

    // Each file is checked as it is read, its styles and definitions included, so that a class that no code could
    // build is found even where the screen at hand does not use it. No check allows every class.
    explicit LayoutDocuments(ClassCheck isKnownClass = {}) : m_isKnownClass(std::move(isKnownClass)) {}

    // The root of the layout of that name. Throws LayoutError.
    const LayoutElement& get(std::string_view name);

private:
    struct Scope;
    struct FollowedStyle;

    const LayoutElement& source(std::string_view name);
    const LayoutElement* definition(std::string_view kind, std::string_view name, const LayoutElement& file);

    LayoutElement expandFile(std::string_view name, LayoutElement::Attributes overrides, int depth);
    LayoutElement expand(const LayoutElement& written, const Scope& scope);
    void expandChildren(const LayoutElement& from, const Scope& scope, LayoutElement& into);
    void placeIncludedFile(LayoutElement& include, int depth);
    void collectStyles(const LayoutElement& user, const Scope& scope, std::vector<const LayoutElement*>& styles);

    void substitute(LayoutElement& element, const Scope& scope);
    struct Given;
    std::optional<std::string> substitute(std::string_view text, std::string_view origin, const Scope& scope,
                                          Given& given);
    const std::string* lookUp(std::string_view name, const Scope& scope, Given* given = nullptr);

    void checkClasses(const LayoutElement& element) const;

    ClassCheck m_isKnownClass;
    std::map<std::string, LayoutElement, std::less<>> m_sources;
    std::map<std::string, LayoutElement, std::less<>> m_expanded;
    // The styles whose own styles or children are being put in place: one of them named again closes a loop.
    std::vector<const LayoutElement*> m_followedStyles;
};

} // namespace engine
