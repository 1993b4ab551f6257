/*
 * Finds the SVG sources below the art folder and reads each into pictures, armatures and fonts. A
 * first pass lists the sources and builds the shared modules that they can see; a second reads the
 * sources in parallel, each into its own slot. The shared modules are owned by a local object that
 * lives until the second pass is over, so the plain pointers to them stay valid.
 */
#include "bake/art/Catalogue.h"

#include "bake/core/Parallel.h"
#include "bake/core/Plan.h"
#include "bake/core/Text.h"
#include "bake/source/Module.h"

#include <cmath>

namespace bake {
namespace {

Canvas canvasOf(pugi::xml_node picture) {
    const auto size = toNumbers(required(picture, "size"), 2);
    Canvas canvas{{0, 0, size[0], size[1]},
                  int(std::lround(size[0] * kPixelsPerPoint)),
                  int(std::lround(size[1] * kPixelsPerPoint))};
    // A missing attribute reads as empty and keeps the view at 0,0 with the picture's size. For a
    // size of 100 by 60, `centre` moves the corner to -50,-30. Four numbers replace the view, but
    // the size in pixels still comes from `size`.
    if (const std::string_view view = inherited(picture, "viewBox").value(); view == "centre") {
        canvas.view.x = -size[0] / 2;
        canvas.view.y = -size[1] / 2;
    } else if (!view.empty()) {
        const auto box = toNumbers(view, 4);
        canvas.view = {box[0], box[1], box[2], box[3]};
    }
    return canvas;
}

Picture readPicture(pugi::xml_node node, const Module& module) {
    const Canvas canvas = canvasOf(node);

    // A filter on the picture's class reaches little beyond the bounds of the shapes, so they are made to fill it.
    pugi::xml_document scratch;
    const Box& view = canvas.view;
    // `scratch` owns the filler, so it must live until the shapes have been made self-contained.
    // The path is a triangle, which is enough for its bounds to span the whole view.
    pugi::xml_node filler = scratch.append_child("path");
    filler.append_attribute("d") = fmt::format("M{} {}h{}v{}z", view.x, view.y, view.width, view.height).c_str();
    filler.append_attribute("style") = "fill:none;stroke:none";
    std::vector<pugi::xml_node> shapes(node.begin(), node.end());
    shapes.push_back(filler);

    Picture picture;
    picture.name = inherited(node, "folder").value() + required(node, "name");
    picture.drawing = std::make_shared<Drawing>(originOf(node),
                                                module.selfContained(shapes, inherited(node, "class").value()), canvas);
    picture.sheets = split(inherited(node, "sheet").value());
    // A picture without a sheet is loose whatever its `loose` attribute says, as it would
    // otherwise end up in no file.
    picture.isLoose = picture.sheets.empty() || toFlag(inherited(node, "loose").as_string("false"));
    return picture;
}

void readSource(ArtSource& source, const Module& module, Plan& plan) {
    walk(module.expanded(), [&](pugi::xml_node node) {
        if (is(node, "picture"))
            plan.attempt(originOf(node), [&] { source.pictures.push_back(readPicture(node, module)); });
        else if (is(node, "armature"))
            plan.attempt(originOf(node), [&] { source.rigs.push_back(readRig(node, module)); });
        else if (is(node, "font"))
            plan.attempt(originOf(node), [&] { source.fonts.push_back(readFont(node, module)); });
        return !is(node, "picture");
    });
}

// The shared/ folders, each read when a source first needs it.
class SharedModules {
public:
    SharedModules(fs::path root, Plan& plan) : m_root(std::move(root)), m_plan(plan) {}

    const Module& visibleFrom(const fs::path& folder) {
        // This reference survives the recursion below, which adds outer folders to the map,
        // because std::map does not move its elements.
        auto& module = m_modules[folder];
        if (!module) {
            // The folder must be the root or lie below it, or the climb through the parents would
            // never meet its end.
            const Module* outer = folder == m_root ? nullptr : &visibleFrom(folder.parent_path());
            std::vector<fs::path> files = filesBelow(folder / "shared");
            std::erase_if(files, std::not_fn(isShared));
            module = std::make_unique<Module>(outer, files, m_plan);
        }
        return *module;
    }

private:
    fs::path m_root;
    Plan& m_plan;
    std::map<fs::path, std::unique_ptr<Module>> m_modules;
};

} // namespace

std::vector<ArtSource> readCatalogue(Plan& plan) {
    const fs::path root = plan.sourceFolder() / "art";
    SharedModules shared(root, plan);
    std::vector<ArtSource> sources;
    std::vector<const Module*> surroundings;
    for (const fs::path& path : filesBelow(root))
        if (isShared(path)) {
            // Two steps up from a file in x/shared is x, so shared files are read even where no
            // source needs them.
            shared.visibleFrom(path.parent_path().parent_path());
        } else if (path.extension() == ".svg") {
            sources.push_back({path});
            surroundings.push_back(&shared.visibleFrom(path.parent_path()));
        }

    // The list has its final length by now, so no slot moves while the threads fill them.
    parallelFor(sources.size(),
                [&](std::size_t i) { readSource(sources[i], Module(surroundings[i], {sources[i].path}, plan), plan); });
    return sources;
}

} // namespace bake
