/*
 * Draws what was asked for and adds it to the studio's contact sheet. Pictures and font samples
 * are rendered by bake; armatures and layouts are drawn by the engine into a texture, through
 * photograph(). Sources and movements are looked up in the catalogue, and their armatures come
 * from create(). Layouts instead run in a scene on the shared director, which also decides their
 * zoom.
 */
#include "preview/Subjects.h"

#include "bake/core/Text.h"
#include "bake/source/Expander.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/layout/LayoutReader.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "korvlib/screen/ResourcesManager.h"
#include "korvlib/text/StringHelper.h"

#include <algorithm>

namespace preview {

namespace {

using engine::Armature;
using engine::Point;
using engine::Rect;

constexpr engine::Color kGuideColor{255, 255, 255, 110};
constexpr float kMargin = 4;

// Long enough for particles and decorations to get going.
constexpr int kSettlingFrames = 30;
constexpr std::string_view kSampleFigures = "0123456789";
constexpr std::string_view kSampleText = "0123456789 Aa 欢迎光临";

// Renders the part of the scene inside `view`, which is in points. The zoom gives way when the
// longest side would pass kMaxTextureSide - 1 pixels, so a large subject comes out smaller rather
// than failing or being cut.
bake::Image photograph(const Studio& studio, const Rect& view,
                       const std::function<void(const engine::DrawContext&)>& drawing) {
    const float longestSide = std::max(view.size.width, view.size.height);
    const auto film = engine::makeRef<engine::RenderTexture>(
        view.size, std::min(studio.zoom, (engine::kMaxTextureSide - 1) / longestSide));
    const bake::Pixel backdrop = studio.sheet.backdrop();
    // Starts from the sheet's own backdrop, so translucent parts blend with the right colour here,
    // and empty parts stay the same when the sheet blends the picture over that colour again.
    film->clear({backdrop.red, backdrop.green, backdrop.blue});
    film->paint([&](const engine::DrawContext& context) {
        // Moves the view's corner to the texture's: with an origin of (-30, -10), the point (-30,
        // -10) lands on (0, 0).
        drawing({context.transform * engine::Transform::translation(-view.origin)});
    });

    const engine::Image shot = film->toImage();
    bake::Image image(shot.width(), shot.height());
    std::transform(shot.data(), shot.data() + shot.width() * shot.height(), &image.at(0, 0), [](engine::Color color) {
        return bake::Pixel{color.r, color.g, color.b, color.a};
    });
    return image;
}

// Bounds from 0 to 10 become -4 to 14. The arms of the cross in portrait() are as long as this
// margin, so they fit whenever the bounds hold the origin.
Rect withMargin(const Rect& bounds) {
    const Point margin{kMargin, kMargin};
    return Rect::between(bounds.origin - margin, Point{bounds.maxX(), bounds.maxY()} + margin);
}

// With its box, and a cross at its origin.
bake::Image portrait(const Studio& studio, Armature& armature, const Rect& bounds) {
    return photograph(studio, withMargin(bounds), [&](const engine::DrawContext& context) {
        const Rect box = armature.localBounds();
        const Point outline[] = {
            box.origin, {box.maxX(), box.minY()}, {box.maxX(), box.maxY()}, {box.minX(), box.maxY()}};
        const Point cross[] = {{-kMargin, 0}, {kMargin, 0}, {0, -kMargin}, {0, kMargin}};
        // The box is drawn before the armature and the cross after it, so the artwork may cover
        // the box but not the origin.
        engine::Renderer::shared().drawPrimitive({context.transform, kGuideColor}, engine::Primitive::LineLoop,
                                                 outline);
        armature.visit(context);
        engine::Renderer::shared().drawPrimitive({context.transform, kGuideColor}, engine::Primitive::Lines, cross);
    });
}

// The rig's file has to be in the cache before an armature can be created by name. A missing file
// and an unknown name end in the same exception.
Armature& create(const bake::Rig& rig) {
    Armature* armature = engine::ArmatureCache::shared().addIfPresent(rig.file) ? Armature::create(rig.name) : nullptr;
    if (!armature)
        throw std::runtime_error(fmt::format("The armature {} is not baked", rig.name));
    return *armature;
}

// A pose can reach beyond the armature's box, and portrait() draws both.
Rect extent(const Armature& armature) {
    return armature.localBounds().united(armature.poseBounds());
}

void addStrip(Studio& studio, Armature& armature, const engine::MovementData& movement) {
    // The end of a loop is its beginning again, so it is left out. With 8 frames a loop advances
    // by eighths and ends at @0.88, while other movements advance by sevenths and end at @1.00.
    // That division needs at least 2 frames.
    const int steps = movement.loops ? studio.framesPerStrip : studio.framesPerStrip - 1;
    // Visits before it updates, so frame 0 shows the start of the movement. Playing anew each time
    // lets the second pass repeat the poses of the first.
    const auto forEachFrame = [&](const std::function<void(int)>& visit) {
        armature.animation().play(movement.name);
        for (int frame = 0; frame < studio.framesPerStrip; ++frame) {
            visit(frame);
            armature.update(movement.duration / static_cast<float>(steps));
        }
    };

    // The first pass only gathers the bounds of the whole movement. With one view for all frames
    // the pictures are equal in size and the origin stays put from frame to frame.
    Rect bounds = armature.localBounds();
    forEachFrame([&](int) { bounds = bounds.united(armature.poseBounds()); });
    forEachFrame([&](int frame) {
        const std::string title =
            fmt::format("{} {} s{}", movement.name, movement.duration, movement.loops ? " loop" : "");
        studio.sheet.add(frame == 0 ? title : fmt::format("@{:.2f}", double(frame) / steps),
                         portrait(studio, armature, bounds));
    });
    studio.sheet.endRow();
}

// An invisible child is skipped with everything below it, so hidden parts do not widen the view.
Rect boundsOfTree(const engine::Node& node) {
    Rect bounds = node.worldBounds();
    for (const auto& child : node.children()) {
        if (child->isVisible())
            bounds = bounds.united(boundsOfTree(*child));
    }
    return bounds;
}

} // namespace

void showSources(Studio& studio, const std::string& path, const std::vector<std::string>& filters) {
    // A filter matches anywhere in the name and minds upper and lower case; one match is enough.
    const auto isWanted = [&](const std::string& name) {
        return filters.empty() ||
               std::ranges::any_of(filters, [&](const std::string& part) { return name.find(part) != name.npos; });
    };
    for (const bake::ArtSource& source : studio.catalogue) {
        if (source.path.string().find(path) == std::string::npos)
            continue;
        for (const bake::Picture& picture : source.pictures) {
            if (isWanted(picture.name))
                studio.sheet.add(bake::fs::path(picture.name).stem(), picture.drawing->render());
        }
        for (const bake::Font& font : source.fonts) {
            if (isWanted(font.name)) {
                // A font that does not hold all texts is shown with figures only.
                const std::string_view text = font.holdsAllTexts ? kSampleText : kSampleFigures;
                const bake::Drawing sample(font.origin, bake::replaced(font.glyph, bake::kGlyphMark, text));
                studio.sheet.add(font.name, sample.cutout(studio.cache).image);
            }
        }
        for (const bake::Rig& rig : source.rigs) {
            if (isWanted(rig.name)) {
                Armature& armature = create(rig);
                studio.sheet.add(rig.name, portrait(studio, armature, extent(armature)));
            }
        }
    }
}

// Names must match exactly here, unlike the filters of showSources(). An unknown one adds nothing
// and raises no error; the caller can tell from an empty sheet.
void showMovements(Studio& studio, const std::string& name, const std::vector<std::string>& movements) {
    for (const bake::ArtSource& source : studio.catalogue) {
        const auto rig = std::ranges::find(source.rigs, name, &bake::Rig::name);
        if (rig == source.rigs.end())
            continue;
        Armature& armature = create(*rig);
        for (const engine::MovementData& movement : armature.data().movements) {
            if (movements.empty() || std::ranges::count(movements, movement.name) > 0)
                addStrip(studio, armature, movement);
        }
    }
}

void showLayouts(Studio& studio, const std::vector<std::string>& names) {
    Korvlib::ResourcesManager::sharedResourceManager().init(Korvlib::kDesignSize.width, Korvlib::kDesignSize.height);
    engine::LayoutReader& reader = engine::LayoutReader::shared();
    // Set before the first load, since layouts may name classes that exist only in the game.
    reader.setUnknownClassesAllowed(true);
    reader.setTextLookup([](std::string_view key) { return localized(key); });

    engine::Director& director = engine::Director::shared();
    // Replaces the zoom that the studio came with, so that a window measured in points is
    // photographed at the scale of the director's frame.
    studio.zoom = director.viewScale();
    auto* scene = engine::make<engine::Scene>();
    director.runWithScene(scene);
    for (const std::string& name : names) {
        engine::Node* root = &reader.load(name);
        scene->addChild(root);
        for (int frame = 0; frame < kSettlingFrames; ++frame)
            director.step(static_cast<float>(director.frameInterval()));

        const Rect window{{}, director.winSize()};
        // A root as large as the window is cut at the window's edges, so whatever it keeps off
        // screen stays out of the picture.
        const Rect view = root->contentSize() == window.size ? window : withMargin(boundsOfTree(*root));
        studio.sheet.add(
            name, photograph(studio, view, [scene](const engine::DrawContext& context) { scene->visit(context); }));
        // Clears the scene for the next layout, as the photograph takes in the whole scene.
        scene->removeAllChildren();
    }
}

} // namespace preview
