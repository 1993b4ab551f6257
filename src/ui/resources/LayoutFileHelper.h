// How screens load their layouts. The classes that a file may name are registered in app/LayoutClasses.cpp.
//
// create() is the way to load: a file that is missing or damaged, or that names a picture, sheet, font or particles
// that are, throws MissingAsset naming that file, so that the screen which needs it does not open (see MissingAsset.h).
// So does one that the game cannot use: a class that is not registered, a number out of its range, a button whose tag
// its handler does not know, a member or handler that the screen lists and the file lacks. A sound file that
// our own code cannot build (a registered class that fails to initialise) is a fault of ours, and goes to the error
// hook.
//
// createIfPresent() is for a screen that is whole without the layout: it gives null instead, with the file named in the
// log. Each caller says why it can do without.
#pragma once

#include "engine/layout/LayoutReader.h"
#include "ui/resources/MissingAsset.h"

namespace UI {

class LayoutFileHelper {
public:
    template <class T = engine::Node>
    static T& create(std::string_view file, engine::Object* owner = nullptr) {
        try {
            return engine::LayoutReader::shared().load<T>(file, owner);
        } catch (const engine::LayoutFault& fault) {
            failInCode(fault);
        }
    }

    template <class T = engine::Node>
    static T* createIfPresent(std::string_view file, engine::Object* owner = nullptr) {
        try {
            return &create<T>(file, owner);
        } catch (const engine::MissingAsset& missing) {
            missing.reportOnce(file);
            return nullptr;
        }
    }

private:
    [[noreturn]] static void failInCode(const engine::LayoutFault& fault);
};

} // namespace UI
