// The parameters in force at one place in a source. A scope refers to the one around it, which must outlive it.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bake {

using Parameters = std::map<std::string, std::string>;

class Scope {
public:
    // `fallback` is asked for what the outer scopes lack.
    explicit Scope(const Scope* outer, const Scope* fallback = nullptr) : m_outer(outer), m_fallback(fallback) {}

    // Throws when there is no such parameter.
    const std::string& valueOf(const std::string& name) const;
    std::string substitute(std::string_view text) const;

    void set(const std::string& name, std::string value) { m_values[name] = std::move(value); }

    // Substitutes and sets parameters that may refer to each other in any order; one that refers to itself means the
    // value that it had before. A "size" of two numbers also sets "w" and "h".
    void define(Parameters written);

private:
    const std::string* find(const std::string& name) const;
    void resolve(const std::string& name, Parameters& pending);

    const Scope* m_outer;
    const Scope* m_fallback;
    Parameters m_values;
};

} // namespace bake
