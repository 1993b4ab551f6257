// How screens load their layouts. The classes that a file may name are registered in app/LayoutClasses.cpp. A file
// that is missing or faulty, or whose root is no T, gives null and an error in the log; require() throws MissingAsset
// instead, so that the screen which needs it does not open.
#pragma once

#include "engine/layout/LayoutReader.h"
#include "ui/resources/MissingAsset.h"

#include <fmt/format.h>

namespace UI {

class LayoutFileHelper {
public:
    template <class T = engine::Node>
    static T* create(std::string_view file, engine::Object* owner = nullptr) {
        return engine::LayoutReader::shared().load<T>(file, owner);
    }

    template <class T = engine::Node>
    static T& require(std::string_view file, engine::Object* owner = nullptr) {
        return required(create<T>(file, owner), fmt::format("{}.xml", file));
    }
};

} // namespace UI
