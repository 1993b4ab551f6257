// The CSS rules of a source. A drawing takes only those that can apply to it, so that a change to another rule does not
// bake it again.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

class Scope;

class StyleSheet {
public:
    // `{expressions}` inside a rule's declarations are substituted. Throws when the braces do not match.
    void add(std::string_view css, const Scope& scope);

    // The rules with a selector that needs no class but those given.
    std::string rulesFor(const std::set<std::string>& classes) const;
    std::string allRules() const;

private:
    struct Rule {
        std::vector<std::set<std::string>> classesOfSelectors;
        std::string text;
    };

    std::vector<Rule> m_rules;
};

} // namespace bake
