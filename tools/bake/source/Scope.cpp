/*
 * Looks up parameters through nested scopes and settles sets of them that refer to each other.
 * define() hands its set to resolve(), which calls itself for each name that a value mentions
 * before it stores that value.
 */
#include "bake/source/Scope.h"

#include "bake/core/Text.h"
#include "bake/source/Expression.h"

#include <fmt/format.h>

namespace bake {

const std::string& Scope::valueOf(const std::string& name) const {
    if (const std::string* value = find(name))
        return *value;
    throw std::runtime_error(fmt::format("there is no parameter \"{}\"", name));
}

std::string Scope::substitute(std::string_view text) const {
    return bake::substitute(text, [this](const std::string& name) { return valueOf(name); });
}

void Scope::define(Parameters written) {
    while (!written.empty())
        resolve(written.begin()->first, written);
}

const std::string* Scope::find(const std::string& name) const {
    if (const auto own = m_values.find(name); own != m_values.end())
        return &own->second;
    // The outer scope's own fallback is asked before this one's, as the call goes through its
    // whole chain.
    const std::string* value = m_outer ? m_outer->find(name) : nullptr;
    return value || !m_fallback ? value : m_fallback->find(name);
}

void Scope::resolve(const std::string& name, Parameters& pending) {
    // Taking the parameter out first is what ends a circle: a name met again is no longer pending,
    // so its earlier value is used, or valueOf throws.
    const auto parameter = pending.extract(name);
    if (!parameter)
        return;
    const auto lookup = [&](const std::string& other) {
        // A side that nobody has set here may come from a pending "size", so that is resolved
        // first.
        const bool isSide = (other == "w" || other == "h") && !pending.contains(other) && !m_values.contains(other);
        resolve(isSide ? "size" : other, pending);
        return valueOf(other);
    };
    set(parameter.key(), bake::substitute(parameter.mapped(), lookup));

    if (parameter.key() == "size")
        if (const auto sides = split(valueOf("size")); sides.size() == 2)
            m_values.insert({{"w", sides[0]}, {"h", sides[1]}});
}

} // namespace bake
