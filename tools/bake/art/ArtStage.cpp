/*
 * Turns the art catalogue into jobs. Loose pictures and fonts are planned one by one, while frames
 * and armatures are first gathered under the file they end up in, since several sources may add to
 * the same sheet. Jobs for the gathered files follow once the last source has been added.
 * Rendering of pictures and sheets waits in the closures that their jobs carry.
 */
#include "bake/art/ArtStage.h"

#include "bake/art/Catalogue.h"
#include "bake/core/Text.h"
#include "bake/image/Atlas.h"

namespace bake {
namespace {

using Frames = std::map<std::string, SharedDrawing>;

Job looseJob(const Picture& picture) {
    const bool isJpeg = picture.name.ends_with(".jpg");
    if (!isJpeg && !picture.name.ends_with(".png"))
        throw std::runtime_error("the name of a loose picture must end in .png or .jpg");
    // The closure takes its own share of the drawing, because the catalogue that `picture` belongs
    // to is destroyed when planning ends.
    const SharedDrawing drawing = picture.drawing;
    return {drawing->origin(), {picture.name}, drawing->key(), [drawing, isJpeg] {
                const Image image = drawing->render();
                return std::vector{isJpeg ? image.toJpeg() : image.toPng()};
            }};
}

// A drawing without a canvas is as large as its ink.
std::string frameEntry(const std::string& name, const Drawing& drawing, const PixelRect& place, const Cache& cache) {
    PixelRect whole{0, 0, place.width, place.height};
    // With a canvas of 64 by 64 and a cutout whose left is 12 and top is 8, the offset is {12,8}
    // and the size {64,64}. Without a canvas, a place of 40 by 30 gives {0,0} and {40,30}.
    if (const auto& canvas = drawing.canvas())
        whole = {drawing.cutout(cache).left, drawing.cutout(cache).top, canvas->width, canvas->height};
    const auto pair = [](int first, int second) { return fmt::format("{{{},{}}}", first, second); };
    return fmt::format(
        "<key>{}</key><dict><key>rect</key><string>{{{},{}}}</string><key>offset</key><string>{}</string>"
        "<key>size</key><string>{}</string></dict>\n",
        escapedForXml(name), pair(place.x, place.y), pair(place.width, place.height), pair(whole.x, whole.y),
        pair(whole.width, whole.height));
}

std::vector<std::string> bakeSheet(const Frames& frames, const fs::path& texture, const Cache& cache) {
    std::vector<SharedDrawing> drawings;
    for (const auto& [name, drawing] : frames)
        drawings.push_back(drawing);
    const Atlas atlas = pack(drawings, cache);

    std::string entries;
    // Places match drawings by position, and both loops walk the same map, so one iterator stays
    // in step with the names.
    auto place = atlas.places.begin();
    for (const auto& [name, drawing] : frames)
        entries += frameEntry(name, *drawing, *place++, cache);
    return {fmt::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
                        "<key>texture</key><string>{}</string>\n<key>frames</key><dict>\n{}</dict></dict></plist>\n",
                        escapedForXml(texture.filename()), entries),
            atlas.image.toPng()};
}

Job sheetJob(const std::string& plist, const Frames& frames, const Cache& cache) {
    // The map sorts the frames by name, so the key does not depend on the order in which sources
    // added them.
    std::string contents;
    for (const auto& [name, drawing] : frames)
        contents += name + drawing->key();
    const fs::path texture = fs::path(plist).replace_extension(".png");
    // A sheet enters the collector together with a frame, so there is a first one to lend its
    // origin. The closure copies the frames but only refers to the cache, which must outlive the
    // job.
    return {frames.begin()->second->origin(), {plist, texture}, digest({contents}), [=, &cache] {
                return bakeSheet(frames, texture, cache);
            }};
}

// Gathers the files that several sources add to.
class Collector {
public:
    explicit Collector(Plan& plan) : m_plan(plan) {}

    void add(const Picture& picture) {
        if (picture.isLoose)
            m_plan.add(looseJob(picture));
        for (const std::string& sheet : picture.sheets)
            addFrame(sheet, picture.name, picture.drawing);
    }

    void add(const Rig& rig) {
        std::vector<Rig>& rigs = m_rigFiles[rig.file];
        // Names must be unique within a file. The check comes before anything is added, so a
        // duplicate leaves neither its armature nor its frames behind.
        for (const Rig& other : rigs)
            if (other.name == rig.name)
                throw Fault(rig.origin, "the armature \"{}\" is also at {}", rig.name, other.origin);
        rigs.push_back(rig);
        for (const Bone& bone : rig.bones)
            for (const Display& display : bone.displays)
                addFrame(rig.file + ".plist", display.frame, display.drawing);
    }

    // Call this after the last add: each sheet job copies the frames gathered so far.
    void planJobs() const {
        for (const auto& sheet : m_sheets)
            m_plan.attempt(sheet.first, [&] { m_plan.add(sheetJob(sheet.first, sheet.second, m_plan.cache())); });
        for (const auto& file : m_rigFiles)
            m_plan.attempt(file.first, [&] { m_plan.add(rigJob(file.second, m_plan.cache())); });
    }

private:
    void addFrame(const std::string& sheet, const std::string& name, const SharedDrawing& drawing) {
        if (!sheet.ends_with(".plist"))
            throw std::runtime_error("the name of a sheet must end in .plist");
        // An existing entry is left as it is, so on a duplicate `other` points to the first
        // drawing and the fault can name both places.
        if (const auto [other, isNew] = m_sheets[sheet].emplace(name, drawing); !isNew)
            throw Fault(drawing->origin(), "the frame \"{}\" is also at {}", name, other->second->origin());
    }

    Plan& m_plan;
    std::map<std::string, Frames> m_sheets;
    std::map<std::string, std::vector<Rig>> m_rigFiles;
};

} // namespace

void planArt(Plan& plan, const std::string& texts) {
    Collector collector(plan);
    for (const ArtSource& source : readCatalogue(plan)) {
        for (const Picture& picture : source.pictures)
            plan.attempt(picture.drawing->origin(), [&] { collector.add(picture); });
        for (const Rig& rig : source.rigs)
            plan.attempt(rig.origin, [&] { collector.add(rig); });
        for (const Font& font : source.fonts)
            plan.attempt(font.origin, [&] { plan.add(fontJob(font, texts, plan.cache())); });
    }
    collector.planJobs();
}

} // namespace bake
