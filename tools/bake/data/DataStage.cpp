/*
 * Plans the outputs that are copied or joined together rather than drawn. Each planner wraps its
 * sources in Plan::attempt, so a bad one is recorded as a fault and the rest are still planned.
 * The bytes of copied files and of the string table are read while planning, since their digest is
 * the job's key, whereas syntax checks and the reading of fonts wait for `make`. None of these
 * jobs uses the cache.
 */
#include "bake/data/DataStage.h"

#include "bake/core/Text.h"
#include "bake/core/XmlFile.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

namespace bake {
namespace {

struct Route {
    const char* from;
    const char* to;
};

// An empty target puts files straight below the asset root: "data/a/b.json" becomes "a/b.json",
// while "conf/c.json" stays as it is. A path found in both `data` and `layouts` is refused by
// Plan::add.
constexpr Route kCopiedFolders[] = {{"conf", "conf"}, {"data", ""}, {"layouts", ""}};

constexpr Route kSystemFonts[] = {
    {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "fonts/FZHTJW--GB1-0.ttf"},
    {"/usr/share/fonts/truetype/smiley-sans/SmileySans-Oblique.ttf", "fonts/title.ttf"},
    {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", "fonts/number.ttf"},
};

constexpr const char* kStringTable = "strings_simplified_chinese.plist";

void checkJson(const fs::path& path, const std::string& text) {
    // The stream reads up to the terminating null, which c_str() provides. The handler accepts
    // every event and builds nothing, so only the syntax is tested.
    rapidjson::StringStream stream(text.c_str());
    rapidjson::BaseReaderHandler<> ignore;
    if (const rapidjson::ParseResult result = rapidjson::Reader().Parse(stream, ignore); result.IsError())
        throw Fault(locate(path, lineAt(text, result.Offset())), "malformed JSON: {}",
                    rapidjson::GetParseError_En(result.Code()));
}

// A .conf file has to be JSON and a .plist file XML; other extensions pass unchecked. For XML,
// constructing the temporary is the whole check, and it reads the file from disk again.
void checkWellFormed(const fs::path& path, const std::string& text) {
    const fs::path extension = path.extension();
    if (extension == ".json" || extension == ".conf")
        checkJson(path, text);
    else if (extension == ".xml" || extension == ".plist")
        XmlFile{path};
}

void planCopy(Plan& plan, const fs::path& source, const fs::path& output) {
    const std::string text = readFile(source);
    // The check runs inside the job, so an unchanged file is not parsed again. A file that fails
    // leaves its job unfinished in the ledger and is checked anew on each run until it is mended.
    const auto make = [source, text] {
        checkWellFormed(source, text);
        return std::vector{text};
    };
    plan.add({locate(source), {output}, digest({text}), make, false});
}

// Gathers the string files into one table: `origins` finds duplicate keys across files, `entries`
// holds the XML of the pairs, and `texts` the bare values for the fonts.
struct StringTable {
    std::map<std::string, Location> origins;
    std::string entries;
    std::string texts;

    void merge(const XmlFile& file) {
        const pugi::xml_node dict = file.root().child("dict");
        if (!dict)
            throw Fault(file.locationOf(file.root()), "expected <plist><dict>");
        // Steps by two, from key to key. A last key without a value gets a null node as `value`,
        // which has no name and so fails the test for <string>.
        for (pugi::xml_node key = dict.first_child(); key; key = key.next_sibling().next_sibling()) {
            const pugi::xml_node value = key.next_sibling();
            const Location where = file.locationOf(key);
            if (!is(key, "key") || !is(value, "string"))
                throw Fault(where, "expected a <key> and its <string>");
            if (const auto [other, isNew] = origins.emplace(key.child_value(), where); !isNew)
                throw Fault(where, "the key \"{}\" is also at {}", other->first, other->second);
            entries += toXml(key) + toXml(value) + '\n';
            texts += value.child_value();
        }
    }
};

} // namespace

void planCopies(Plan& plan) {
    for (const Route& route : kCopiedFolders) {
        const fs::path folder = plan.sourceFolder() / route.from;
        for (const fs::path& source : filesBelow(folder))
            plan.attempt(locate(source), [&] { planCopy(plan, source, route.to / source.lexically_relative(folder)); });
    }
}

void planSystemFonts(Plan& plan) {
    for (const Route& font : kSystemFonts)
        plan.attempt(font.from, [&] {
            // Made from the path and the size, so that planning need not read the font. file_size
            // throws for a font that is not installed, which becomes a fault at its path.
            const std::string key = digest({font.from, std::to_string(fs::file_size(font.from))});
            plan.add({font.from, {font.to}, key, [font] { return std::vector{readFile(font.from)}; }, false});
        });
}

// Files are merged in sorted order, so the same sources give the same plist and key. From the
// configuration only bytes with the high bit set are added to the texts: in UTF-8 these make up
// the non-ASCII characters, and each stays whole because all its bytes have that bit.
std::string planStrings(Plan& plan) {
    const fs::path folder = plan.sourceFolder() / "strings";
    StringTable table;
    for (const fs::path& source : filesBelow(folder))
        plan.attempt(locate(source), [&] { table.merge(XmlFile(source)); });

    const std::string plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n" +
                              table.entries + "</dict></plist>\n";
    plan.attempt(folder, [&] {
        plan.add({folder, {kStringTable}, digest({plist}), [plist] { return std::vector{plist}; }, false});
    });

    // The pets and the leagues have their names in their configuration.
    for (const fs::path& source : filesBelow(plan.sourceFolder() / "conf"))
        std::ranges::copy_if(readFile(source), std::back_inserter(table.texts), [](char byte) { return byte & 0x80; });
    return table.texts;
}

} // namespace bake
