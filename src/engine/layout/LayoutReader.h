// Turns layout files (docs/assets.md) into trees of nodes, and knows the classes that a file may name. A file that is
// missing or faulty, or names a picture, sheet, font or particles that are, throws MissingAsset naming that file, with
// its reader's detail and the line that names it. Faulty is also what the game cannot use: a class that is not
// registered, or not of its element's kind, or a root of another class than was asked for; an attribute that nothing
// reads; a number out of its range, or a scale that no touch could undo; a button that no tap finds, for want of a
// picture or a size, or with its middle off the screen; an <include> or a style that leads back to itself; a binding
// that the screen cannot use (see LayoutBinder.h). What a style or an <include> gives an element is at fault where the
// style or the <include> is written. A sound file that our own classes cannot build throws LayoutFault.
#pragma once

#include "engine/core/Object.h"
#include "engine/layout/LayoutBinder.h"

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class LayoutDocuments;

// A layout that is sound, but that our own code cannot build: a registered class that fails to initialise.
class LayoutFault : public std::logic_error {
public:
    LayoutFault(std::string_view origin, std::string_view what);
};

class LayoutReader {
public:
    using Loader = Node* (*)();
    using TextLookup = std::function<std::string(std::string_view key)>;

    static LayoutReader& shared();

    LayoutReader();
    ~LayoutReader();

    // Its nodes come from the class's own create() if it has one; otherwise they are constructed, and init() is called
    // if there is one. The first class registered under a name keeps it.
    template <std::derived_from<Node> T>
    void registerClass(std::string name) {
        m_loaders.try_emplace(std::move(name), &createNode<T>);
    }

    // A new tree from "<name>.xml". `owner` may be a LayoutBindable, a LayoutListener, both or neither.
    Node& load(std::string_view name, Object* owner = nullptr);

    // The same, for a root of a known class; a root of another class is a damaged file.
    template <std::derived_from<Node> T>
    T& load(std::string_view name, Object* owner = nullptr) {
        Node& root = load(name, owner);
        T* typed = dynamic_cast<T*>(&root);
        if (!typed)
            throwWrongRoot(name);
        return *typed;
    }

    // Gives the text for key="...". Without one, the key itself is shown.
    void setTextLookup(TextLookup lookup) { m_textLookup = std::move(lookup); }

    // For previews: a class that is not registered becomes a plain node of its element's kind.
    void setUnknownClassesAllowed(bool allowed) { m_unknownClassesAllowed = allowed; }

private:
    friend class LayoutBuilder;

    template <class T>
    static constexpr bool kHasOwnCreate = requires {
        { T::create() } -> std::same_as<T*>;
    };

    template <class T>
    static constexpr bool kHasInit = requires(T node) {
        node.init();
    };

    template <class T>
    static Node* createNode() {
        if constexpr (kHasOwnCreate<T>)
            return T::create();
        else if constexpr (kHasInit<T>)
            return create<T>();
        else
            return make<T>();
    }

    [[noreturn]] static void throwWrongRoot(std::string_view name);

    std::unique_ptr<LayoutDocuments> m_documents;
    std::map<std::string, Loader, std::less<>> m_loaders;
    TextLookup m_textLookup;
    bool m_unknownClassesAllowed = false;
};

} // namespace engine
