// How a class takes part in a layout. As a LayoutBindable it lists the members and handlers that files may name:
//
//     void PauseLayer::bind(LayoutBinder& layout) {
//         layout.member("m_btnResume", m_btnResume);
//         layout.handler("onBtnResume", this, &PauseLayer::onBtnResume);
//     }
//
// A node of the wrong type leaves its member null and logs an error. A member that the root of a file lists and the
// file does not supply, unless it is optional, fails the whole load: the tree would be used as if it were whole. So
// does a fault that one of the root's checks finds in the bound tree.
#pragma once

#include "engine/controls/ControlEvent.h"
#include "engine/core/Object.h"
#include "engine/scene/Node.h"

#include <functional>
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

    void handler(std::string name, ControlHandler call);

    // Run once the file's members are bound, before the owner is given anything. The fault that it returns, if any,
    // fails the whole load, as a missing member does.
    void check(std::function<std::optional<std::string>()> fault);

private:
    friend class LayoutBuilder;

    using Assigner = std::function<bool(Node&)>;

    struct Member {
        Assigner assign;
        bool isAwaited = false;
    };

    template <class Field>
    static Assigner assigner(Field& field) {
        return [&field](Node& node) {
            field = dynamic_cast<std::remove_reference_t<decltype(*field)>*>(&node);
            return field != nullptr;
        };
    }

    // Whether a member of that name is listed.
    bool assign(std::string_view name, Node& node, std::string_view origin);
    const ControlHandler* findHandler(std::string_view name) const;
    // Throws LayoutError for the first member that the file did not supply, or the first fault that a check finds.
    void checkMembers(std::string_view origin) const;

    std::map<std::string, Member, std::less<>> m_members;
    std::map<std::string, ControlHandler, std::less<>> m_handlers;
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
