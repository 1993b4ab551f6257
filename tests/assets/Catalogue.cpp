/*
 * Fills the catalogue in one pass when it is constructed: it lists the files, then opens each
 * plist and XML file and sorts it by what it contains, not by its folder. The file list must be
 * ready first, since filesLike() searches it.
 */
#include "assets/Catalogue.h"

#include "engine/io/Files.h"
#include "engine/io/Plist.h"

#include <pugixml.hpp>

namespace test {

using engine::Plist;

Catalogue::Catalogue() : files(filesBelow(engine::files::assetFolderOfProgram())) {
    for (const std::string& file : filesLike("", ".plist")) {
        const Plist plist = Plist::load(file);
        // A plist that names a texture is a sheet if it has frames, and otherwise a particle
        // effect.
        if (plist["texture"])
            (plist["frames"] ? sheets : particles).insert(file);
        for (const auto& frame : plist["frames"].members())
            frames.insert(frame.first);
        for (const auto& shape : plist["bodies"].members())
            shapes.insert(shape.first);
    }

    for (const std::string& file : filesLike("", ".xml")) {
        pugi::xml_document document;
        document.load_file(engine::files::resolve(file).c_str());
        const std::string name = std::filesystem::path(file).replace_extension();
        // A file of styles is neither kind. Without an armatures element, the file counts as a
        // layout and the loop below runs no times.
        if (!document.child("styles"))
            (document.child("armatures") ? armatureSets : layouts).insert(name);
        for (const pugi::xml_node armature : document.child("armatures")) {
            armatures.insert(armature.attribute("name").value());
            for (const pugi::xml_node movement : armature.children("movement"))
                movements.insert(movement.attribute("name").value());
        }
    }

    const Plist table = Plist::load("strings_simplified_chinese.plist");
    for (const auto& [key, text] : table.members())
        texts[key] = text.asString();
}

// An empty start or end matches every file.
std::vector<std::string> Catalogue::filesLike(std::string_view start, std::string_view end) const {
    std::vector<std::string> found;
    for (const std::string& file : files) {
        if (file.starts_with(start) && file.ends_with(end))
            found.push_back(file);
    }
    return found;
}

Names filesBelow(const std::filesystem::path& folder) {
    Names found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Folders are walked but not listed, so a file in a subfolder appears as folder/name.
        if (entry.is_regular_file())
            found.insert(entry.path().lexically_relative(folder));
    }
    return found;
}

} // namespace test
