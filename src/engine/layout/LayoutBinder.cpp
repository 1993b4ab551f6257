#include "engine/layout/LayoutBinder.h"

#include "engine/core/Log.h"
#include "engine/layout/LayoutDocument.h"

namespace engine {

void LayoutBinder::handler(std::string name, ControlHandler call) {
    m_handlers[std::move(name)] = std::move(call);
}

bool LayoutBinder::assign(std::string_view name, Node& node, std::string_view origin) {
    const auto member = m_members.find(name);
    if (member == m_members.end())
        return false;

    member->second.isAwaited = false;
    if (!member->second.assign(node))
        log::error("{}: the node is of the wrong type for member {}", origin, name);
    return true;
}

void LayoutBinder::check(std::function<std::optional<std::string>()> fault) {
    m_checks.push_back(std::move(fault));
}

const ControlHandler* LayoutBinder::findHandler(std::string_view name) const {
    const auto found = m_handlers.find(name);
    return found == m_handlers.end() ? nullptr : &found->second;
}

void LayoutBinder::checkMembers(std::string_view origin) const {
    for (const auto& [name, member] : m_members) {
        if (member.isAwaited)
            throw LayoutError(origin, fmt::format("no node is bound to member {}", name));
    }
    for (const auto& check : m_checks) {
        if (const std::optional<std::string> fault = check())
            throw LayoutError(origin, *fault);
    }
}

} // namespace engine
