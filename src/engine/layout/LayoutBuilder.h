// One load of a layout: makes the nodes, then binds them, then tells the listeners. A fault in the file, or a member
// that a root needs and is not given, ends the load with a LayoutError before the owner is given any node, so an owner
// is never left holding part of a tree.
#pragma once

#include "engine/layout/LayoutAttributes.h"
#include "engine/layout/LayoutReader.h"

#include <deque>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class LayoutBuilder {
public:
    LayoutBuilder(const LayoutReader& reader, Object* owner) : m_reader(reader), m_owner(owner) {}

    Node& build(const LayoutElement& root);

private:
    // The outermost file, or one use of an included one.
    struct File {
        std::string_view origin;
        Node* root = nullptr;
        LayoutBinder binder;
        // The file whose <include> at `includedAt` put this one in place; null for the outermost.
        const File* includedBy = nullptr;
        std::string_view includedAt;
    };

    // What a player taps, and where it is written.
    struct Tapped {
        const Node* node;
        std::string_view origin;
        const File* file;
    };

    struct Binding {
        File* file;
        Node* node;
        std::string_view origin;
        std::string_view name;
        bool isForOwnerOnly;
        std::optional<ControlEvent> events; // Nothing for a member.
    };

    Node& buildFile(const LayoutElement& root, Size parentSize, const File* includedBy = nullptr,
                    std::string_view includedAt = {});
    // A fault in an included file is told with the <include> that placed it.
    Node& buildIncluded(const LayoutElement& root, Size parentSize, const File& includedBy,
                        std::string_view includedAt);
    Node& buildElement(const LayoutElement& element, File& file, Size parentSize);
    Node& createNode(const LayoutElement& element, LayoutAttributes& attributes, Size parentSize) const;
    Node* createFromClass(LayoutAttributes& attributes) const;
    void applyText(Node& node, LayoutAttributes& attributes) const;
    void noteBindings(const LayoutElement& element, LayoutAttributes& attributes, File& file, Node& node);

    void checkInReach(const LayoutElement& rootElement) const;
    void bindAll();
    static bool claim(const Binding& binding, LayoutBinder& binder);
    static void give(const Binding& binding, const LayoutBinder& binder);
    void announceAll() const;

    const LayoutReader& m_reader;
    Object* m_owner;
    std::deque<File> m_files;
    std::vector<Binding> m_bindings;
    std::vector<Tapped> m_tapped;
    std::vector<Ref<Node>> m_finishedNodes;
};

} // namespace engine
