#include "ui/resources/LayoutFileHelper.h"

#include "engine/core/Log.h"
#include "korvlib/errors/ErrorHook.h"

namespace UI {

void LayoutFileHelper::failInCode(const engine::LayoutFault& fault) {
    kv::fail(fault.what());
}

void LayoutFileHelper::reportMissing(std::string_view file, const engine::MissingAsset& missing) {
    engine::log::error("{} is left out: {}", file, missing.what());
}

} // namespace UI
