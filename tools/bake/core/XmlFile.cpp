/*
 * Loads an XML source and turns byte offsets into line numbers, for parse errors as well as for
 * nodes. The constructor records where lines start before it parses, because a parse error already
 * needs them.
 */
#include "bake/core/XmlFile.h"

#include <algorithm>

namespace bake {

XmlFile::XmlFile(const fs::path& path) : m_path(path) {
    const std::string text = readFile(path);
    for (std::size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1))
        m_lineStarts.push_back(static_cast<std::ptrdiff_t>(at + 1));

    // Whitespace survives only as the sole content of an element, so " " in a <string> is kept
    // while the breaks between elements vanish. Code that steps from sibling to sibling relies on
    // that.
    const auto result = m_document.load_buffer(text.data(), text.size(),
                                               pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!result)
        throw Fault(locationAt(result.offset), "malformed XML: {}", result.description());

    // The parser lets this pass, and then hides the second value.
    walk(root(), [this](pugi::xml_node node) {
        for (pugi::xml_attribute attribute : node.attributes())
            if (node.attribute(attribute.name()) != attribute)
                throw Fault(locationOf(node), "the attribute \"{}\" is given twice", attribute.name());
        return true;
    });
}

Location XmlFile::locationAt(std::ptrdiff_t offset) const {
    return locate(m_path, static_cast<int>(std::ranges::upper_bound(m_lineStarts, offset) - m_lineStarts.begin()));
}

std::string toXml(pugi::xml_node node) {
    struct Writer : pugi::xml_writer {
        void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
        std::string text;
    } writer;
    node.print(writer, "", pugi::format_raw);
    // A member is not moved out of a local object by itself, hence the explicit move.
    return std::move(writer.text);
}

} // namespace bake
