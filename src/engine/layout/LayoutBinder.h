// How a class takes part in a layout. As a LayoutBindable it lists the members and handlers that files may name:
//
//     void PauseLayer::bind(LayoutBinder& layout) {
//         layout.member("m_btnResume", m_btnResume);
//         layout.handler("onBtnResume", this, &PauseLayer::onBtnResume);
//     }
//
// A handler that tells its senders apart by their tags lists the tags that it knows, once, where it is bound:
//
//         layout.handler("buttonSelector", this, &SettingLayer::buttonSelector, {ButtonTag::Back, ButtonTag::About});
//
// Each of these fails the whole load, naming the file and line at fault, since the tree would be used as if it were
// whole: a member or handler that the root of a file or the owner of the load lists and the file does not supply,
// unless it is optional; a node of the wrong type for its member; a sender whose tag its handler does not know, or a
// known tag that no sender of the file has; and a fault that one of the root's checks finds in the bound tree. An owner
// that loads several files lists what only some of them supply as optional.
#pragma once

#include "engine/controls/ControlEvent.h"
#include "engine/core/Object.h"
#include "engine/scene/Node.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class LayoutBinder {
public:
    // `field` is a Ref<T> or a T*.
    template <class Field>
    void member(std::string name, Field& field) {
        m_members[std::move(name)] = {assigner(field), true};
    }

    template <class Field>
    void optionalMember(std::string name, Field& field) {
        m_members[std::move(name)] = {assigner(field), false};
    }

    // See makeHandler() for the forms that `method` may have.
    template <class Target, class Method>
    void handler(std::string name, Target* target, Method method) {
        handler(std::move(name), makeHandler(target, method));
    }

    // For a handler that switches on its sender's tag: each of `tags` is sent by a node of the file, and no other is.
    template <class Target, class Method>
    void handler(std::string name, Target* target, Method method, std::initializer_list<Tag> tags) {
        handler(std::move(name), makeHandler(target, method), std::vector<Tag>(tags));
    }

    template <class Target, class Method>
    void handler(std::string name, Target* target, Method method, std::vector<Tag> tags) {
        handler(std::move(name), makeHandler(target, method), std::move(tags));
    }

    void handler(std::string name, ControlHandler call, std::vector<Tag> tags = {});

    // A handler that the file may leave unbound.
    template <class Target, class Method>
    void optionalHandler(std::string name, Target* target, Method method) {
        optionalHandler(std::move(name), makeHandler(target, method));
    }

    void optionalHandler(std::string name, ControlHandler call);

    // Run once the file's members are bound, before the owner is given anything. The fault that it returns, if any,
    // fails the whole load, as a missing member does.
    void check(std::function<std::optional<std::string>()> fault);

private:
    friend class LayoutBuilder;

    // Whether the node is of the member's type; it is assigned only when `isAssigned`.
    using Assigner = std::function<bool(Node&, bool isAssigned)>;

    struct Member {
        Assigner assign;
        bool isAwaited = false;
    };

    struct Handler {
        ControlHandler call;
        bool isAwaited = false;
        // Empty when the handler takes any sender.
        std::vector<Tag> tags;
        std::vector<Tag> awaitedTags;
    };

    template <class Field>
    static Assigner assigner(Field& field) {
        return [&field](Node& node, bool isAssigned) {
            auto* typed = dynamic_cast<std::remove_reference_t<decltype(*field)>*>(&node);
            if (isAssigned)
                field = typed;
            return typed != nullptr;
        };
    }

    // Whether a member or handler of that name is listed; no longer awaited if so. Throws LayoutError, with `origin`,
    // for a node of the wrong type, or a tag that the handler does not know.
    bool claimMember(std::string_view name, Node& node, std::string_view origin);
    bool claimHandler(std::string_view name, const Node& node, std::string_view origin);
    // For a name that was claimed.
    void assign(std::string_view name, Node& node) const;
    const ControlHandler& findHandler(std::string_view name) const;
    // Throws LayoutError for the first member, handler or tag that the file did not supply. An owner may serve several
    // files, each with some of its handlers: it awaits only those whose tags it lists.
    void checkClaims(std::string_view origin, bool areHandlersAwaited) const;
    // Throws LayoutError for the first fault that a check finds, once the members are assigned.
    void runChecks(std::string_view origin) const;

    std::map<std::string, Member, std::less<>> m_members;
    std::map<std::string, Handler, std::less<>> m_handlers;
    std::vector<std::function<std::optional<std::string>()>> m_checks;
};

// For the root of a file, and for the owner that it is loaded with.
class LayoutBindable {
public:
    virtual void bind(LayoutBinder& layout) = 0;

protected:
    ~LayoutBindable() = default;
};

// Told of each node once the whole tree is built and bound, children first. A node that listens hears of itself only;
// the owner hears of all the others.
class LayoutListener {
public:
    virtual void onNodeLoaded(Node* node) = 0;

protected:
    ~LayoutListener() = default;
};

} // namespace engine
