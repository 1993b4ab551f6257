/*
 * Hands a layout's fault in our own code to the error hook.
 */
#include "ui/resources/LayoutFileHelper.h"

#include "engine/core/Log.h"
#include "korvlib/errors/ErrorHook.h"

namespace UI {

void LayoutFileHelper::failInCode(const engine::LayoutFault& fault) {
    kv::fail(fault.what());
}

} // namespace UI
