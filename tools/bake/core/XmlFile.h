// A parsed XML source that can tell on which line each of its nodes stands. Malformed XML throws a fault.
#pragma once

#include "bake/core/Disk.h"
#include "bake/core/Fault.h"

#include <pugixml.hpp>

namespace bake {

class XmlFile {
public:
    explicit XmlFile(const fs::path& path);

    const fs::path& path() const { return m_path; }
    pugi::xml_node root() const { return m_document.document_element(); }
    Location locationOf(pugi::xml_node node) const { return locationAt(node.offset_debug()); }

private:
    Location locationAt(std::ptrdiff_t offset) const;

    fs::path m_path;
    std::vector<std::ptrdiff_t> m_lineStarts{0};
    pugi::xml_document m_document;
};

inline bool is(pugi::xml_node node, std::string_view name) {
    return node.name() == name;
}

std::string toXml(pugi::xml_node node);

// Visits `node` and the elements below it, parents first; `visit` returns whether to go into an element.
template <typename Visit>
void walk(pugi::xml_node node, const Visit& visit) {
    if (node.type() == pugi::node_element && visit(node))
        for (pugi::xml_node child : node)
            walk(child, visit);
}

} // namespace bake
