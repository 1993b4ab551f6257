/*
 * Keeps the names that a class lists for a layout and crosses them off as a file's nodes claim
 * them. Claiming changes only what is still awaited; checkClaims then reports what no node has
 * claimed, and assign and findHandler deliver afterwards, relying on names that were claimed
 * before. runChecks belongs after the assignment, since the checks look at the bound members.
 */
#include "engine/layout/LayoutBinder.h"

#include "engine/layout/LayoutDocument.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <ranges>

namespace engine {

namespace {

std::string listOf(const std::vector<Tag>& tags) {
    std::vector<int> values;
    values.reserve(tags.size());
    for (const Tag tag : tags)
        values.push_back(tag.value);
    return fmt::format("{}", fmt::join(values, ", "));
}

} // namespace

void LayoutBinder::handler(std::string name, ControlHandler call, std::vector<Tag> tags) {
    // The tags are stored twice because awaitedTags shrinks with the claims while tags stays whole
    // to judge later senders: with 1 and 2 listed, a node tagged 1 leaves 2 awaited, and another
    // tagged 1 is still accepted.
    m_handlers[std::move(name)] = {std::move(call), true, tags, tags};
}

void LayoutBinder::optionalHandler(std::string name, ControlHandler call) {
    m_handlers[std::move(name)] = {std::move(call), false, {}, {}};
}

bool LayoutBinder::claimMember(std::string_view name, Node& node, std::string_view origin) {
    const auto member = m_members.find(name);
    if (member == m_members.end())
        return false;

    // Passing false only tries the type, so the field is still untouched if a later claim fails
    // the load.
    if (!member->second.assign(node, false))
        throw LayoutError(origin, fmt::format("the node is of the wrong type for member {}", name));
    member->second.isAwaited = false;
    return true;
}

bool LayoutBinder::claimHandler(std::string_view name, const Node& node, std::string_view origin) {
    const auto found = m_handlers.find(name);
    if (found == m_handlers.end())
        return false;

    Handler& handler = found->second;
    const Tag tag = node.tag();
    if (!handler.tags.empty() && std::ranges::find(handler.tags, tag) == handler.tags.end())
        throw LayoutError(origin, fmt::format("{} knows no tag {}, only {}", name, tag.value, listOf(handler.tags)));
    std::erase(handler.awaitedTags, tag);
    handler.isAwaited = false;
    return true;
}

void LayoutBinder::assign(std::string_view name, Node& node) const {
    m_members.find(name)->second.assign(node, true);
}

void LayoutBinder::check(std::function<std::optional<std::string>()> fault) {
    m_checks.push_back(std::move(fault));
}

const ControlHandler& LayoutBinder::findHandler(std::string_view name) const {
    return m_handlers.find(name)->second.call;
}

void LayoutBinder::checkClaims(std::string_view origin, bool areHandlersAwaited) const {
    for (const auto& [name, member] : m_members) {
        if (member.isAwaited)
            throw LayoutError(origin, fmt::format("no node is bound to member {}", name));
    }
    for (const auto& [name, handler] : m_handlers) {
        // With areHandlersAwaited false, an unclaimed handler passes only if it lists no tags. An
        // optional one passes either way, being neither awaited nor tagged.
        if (handler.isAwaited && (areHandlersAwaited || !handler.tags.empty()))
            throw LayoutError(origin, fmt::format("no node is bound to handler {}", name));
        if (!handler.awaitedTags.empty())
            throw LayoutError(
                origin, fmt::format("no node tagged {} is bound to handler {}", listOf(handler.awaitedTags), name));
    }
}

void LayoutBinder::runChecks(std::string_view origin) const {
    for (const auto& check : m_checks) {
        if (const std::optional<std::string> fault = check())
            throw LayoutError(origin, *fault);
    }
}

} // namespace engine
