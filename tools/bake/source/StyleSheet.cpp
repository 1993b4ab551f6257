/*
 * Splits CSS into top-level rules and picks out those that a set of classes could trigger. add()
 * removes comments, finds each rule's braces, and stores its substituted text beside the classes
 * that each selector names. rulesFor() compares those sets and joins the matching texts in the
 * order they were added, which the cascade depends on.
 */
#include "bake/source/StyleSheet.h"

#include "bake/core/Text.h"
#include "bake/source/Scope.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake {
namespace {

std::string withoutComments(std::string css) {
    for (std::size_t start = css.find("/*"); start != css.npos; start = css.find("/*", start)) {
        const std::size_t end = css.find("*/", start + 2);
        if (end == css.npos)
            throw std::runtime_error("a CSS comment is not closed");
        css.erase(start, end + 2 - start);
    }
    return css;
}

// Counts depth so that the braces of expressions inside a rule do not end it.
std::size_t closingBrace(std::string_view css, std::size_t open) {
    int depth = 0;
    for (std::size_t at = open; at < css.size(); ++at)
        if (css[at] == '{')
            ++depth;
        else if (css[at] == '}' && --depth == 0)
            return at;
    throw std::runtime_error(fmt::format("the CSS rule \"{}\" is not closed", trimmed(css.substr(0, open))));
}

std::set<std::string> classesOf(const std::string& selector) {
    std::set<std::string> classes;
    // ".a.b > .c:hover" gives a, b and c. A selector without classes gives an empty set, which
    // every drawing satisfies.
    for (std::size_t dot = selector.find('.'); dot != selector.npos; dot = selector.find('.', dot + 1))
        classes.insert(selector.substr(dot + 1, selector.find_first_of(" \n.>+~:[#)", dot + 1) - dot - 1));
    return classes;
}

} // namespace

void StyleSheet::add(std::string_view css, const Scope& scope) {
    const std::string text = withoutComments(std::string(css));
    for (std::string_view rest = trimmed(text); !rest.empty();) {
        const std::size_t open = rest.find('{');
        // With no brace left, `open` is npos; closingBrace then finds nothing to scan and throws,
        // so the lines below have a valid position.
        const std::size_t close = closingBrace(rest, open);
        const std::string_view selectors = rest.substr(0, open);

        Rule& rule = m_rules.emplace_back();
        rule.text = fmt::format("{}{{{}}}", selectors, scope.substitute(rest.substr(open + 1, close - open - 1)));
        for (const std::string& selector : split(selectors, ","))
            rule.classesOfSelectors.push_back(classesOf(selector));
        rest = trimmed(rest.substr(close + 1));
    }
}

std::string StyleSheet::rulesFor(const std::set<std::string>& classes) const {
    // includes needs both ranges sorted, which std::set ensures.
    const auto canMatch = [&](const std::set<std::string>& needed) { return std::ranges::includes(classes, needed); };
    std::string css;
    // A rule is added once, however many of its selectors match.
    for (const Rule& rule : m_rules)
        if (std::ranges::any_of(rule.classesOfSelectors, canMatch))
            css += rule.text;
    return css;
}

std::string StyleSheet::allRules() const {
    std::string css;
    for (const Rule& rule : m_rules)
        css += rule.text;
    return css;
}

} // namespace bake
