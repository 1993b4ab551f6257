/*
 * Loads a named layout by getting its expanded document and handing the root to a LayoutBuilder,
 * and turns any LayoutError on the way into the MissingAsset that callers expect.
 */
#include "engine/layout/LayoutReader.h"

#include "engine/core/MissingAsset.h"
#include "engine/core/Singleton.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/LayoutDocument.h"

#include <fmt/format.h>

namespace engine {

LayoutReader& LayoutReader::shared() {
    return singleton<LayoutReader>();
}

// No class check is passed, so the documents accept every class name.
LayoutReader::LayoutReader() : m_documents(std::make_unique<LayoutDocuments>()) {}

// Defined here because LayoutDocuments is incomplete in the header, where unique_ptr could not
// delete it.
LayoutReader::~LayoutReader() = default;

Node& LayoutReader::load(std::string_view name, Object* owner) {
    try {
        return LayoutBuilder(*this, owner).build(m_documents->get(name));
    } catch (const LayoutError& error) {
        throw MissingAsset(error.file(), error.what());
    }
}

void LayoutReader::throwWrongRoot(std::string_view name) {
    const std::string file = fmt::format("{}.xml", name);
    throw MissingAsset(file, fmt::format("{}:1: its root is of another class", file));
}

} // namespace engine
