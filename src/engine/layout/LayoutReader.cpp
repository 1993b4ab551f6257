#include "engine/layout/LayoutReader.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/LayoutDocument.h"

namespace engine {

LayoutReader& LayoutReader::shared() {
    return singleton<LayoutReader>();
}

LayoutReader::LayoutReader() : m_documents(std::make_unique<LayoutDocuments>()) {}

LayoutReader::~LayoutReader() = default;

Node* LayoutReader::load(std::string_view name, Object* owner) {
    try {
        return &LayoutBuilder(*this, owner).build(m_documents->get(name));
    } catch (const LayoutError& error) {
        log::error("cannot load layout {}: {}", name, error.what());
        return nullptr;
    }
}

void LayoutReader::reportWrongRoot(std::string_view name) {
    log::error("cannot load layout {}: its root is of another class", name);
}

} // namespace engine
