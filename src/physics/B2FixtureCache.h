// The bodies of the loaded shape files, by name, ready to be given to a new body; docs/assets.md has the format. The
// resource groups load and unload the files. A faulty file or shape is logged as an error, and left out.
#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class b2Body;

namespace Utils {

class B2FixtureCache {
public:
    static B2FixtureCache& sharedB2FixtureCache();

    B2FixtureCache();
    ~B2FixtureCache();

    // A file that is loaded already is left alone. A body replaces an earlier one of its name. Throws
    // engine::MissingAsset, for the caller to name with what goes without the shapes, when the file is missing or
    // damaged or has no scale; a body that cannot be used is left out (leftOutIn).
    void addShapesWithFile(std::string_view path);
    void clearShapesWithFile(std::string_view path);
    bool keyExists(std::string_view path) const { return m_files.contains(path); }
    // The names of the bodies that the file gave; none when it is not loaded.
    std::vector<std::string> bodiesIn(std::string_view path) const;
    // What was wrong with each body of the file that it could not give: one without its anchor or without fixtures.
    // These are not logged as the file is read, for a body is given to be used: what needs it names the fault as it
    // refuses to go on without it.
    const std::map<std::string, std::string, std::less<>>& leftOutIn(std::string_view path) const;

    // An unknown name adds nothing, and has the anchor (0, 0).
    void addFixturesToBody(b2Body& body, std::string_view name) const;
    engine::Point anchorPointForShape(std::string_view name) const;

    void clearBodyFixtures(const std::string& name);
    void reset();

private:
    struct BodyDef;

    std::map<std::string, std::unique_ptr<BodyDef>, std::less<>> m_bodies;
    std::map<std::string, std::vector<std::string>, std::less<>> m_files; // the names of each one's bodies
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> m_leftOut; // by file, by body
};

} // namespace Utils
