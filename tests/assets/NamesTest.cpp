// What the sources and the data name must exist. A name that is put together from "{}" must fit at least one asset.
#include "assets/Catalogue.h"
#include "engine/io/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

using namespace test;

namespace {

using Match = std::vector<std::string>;

// Each result holds the whole match at index 0 and the pattern's groups from index 1. They are
// copies, so a caller may overwrite `text` while it walks through them, as readCode does.
std::vector<Match> findAll(const std::string& text, const std::regex& pattern) {
    std::vector<Match> found;
    for (std::sregex_iterator match(text.begin(), text.end(), pattern); match != std::sregex_iterator(); ++match)
        found.emplace_back(match->begin(), match->end());
    return found;
}

// Without comments and includes, and with each text constant spelt out where it is used.
std::string readCode(const std::filesystem::path& file) {
    // Slashes count as a comment only with white space or the start before them and a space after
    // them, so "a//b" inside a text stays.
    static const std::regex kNoCode(R"((^|\s)(// |#include).*)");
    // The second group keeps the quotes, so the value is pasted in as a literal. Values with a "$"
    // are left out, because regex_replace reads "$" in a replacement as a reference to a group.
    static const std::regex kConstant(R"((k[A-Z]\w*) = ("[^"$]*");)");
    std::string code = std::regex_replace(engine::files::read(file.string()).value(), kNoCode, "");
    // Only constants declared in the same file are replaced. The word boundaries keep kRow from
    // changing kRowEnd.
    for (const Match& constant : findAll(code, kConstant))
        code = std::regex_replace(code, std::regex("\\b" + constant[1] + "\\b"), constant[2]);
    return code;
}

bool holds(const Names& names, const std::string& name) {
    if (name.find('{') == std::string::npos)
        return names.contains(name);
    // Every "{...}" becomes ".*", so "img/{}.png" turns into "img/.*.png", and the whole asset
    // name has to match it.
    const std::regex pattern(std::regex_replace(name, std::regex(R"(\{[^}]*\})"), ".*"));
    return std::ranges::any_of(names, [&](const std::string& each) { return std::regex_match(each, pattern); });
}

// Of a call whose first argument starts at the beginning of `code`.
std::vector<std::string> argumentsOf(std::string_view code) {
    // There is one argument from the start, so a call without arguments gives one empty text and
    // the list is never empty.
    std::vector<std::string> arguments(1);
    int depth = 0;
    bool quoted = false;
    for (const char letter : code) {
        quoted ^= letter == '"';
        if (!quoted)
            depth += (letter == '(' || letter == '{') - (letter == ')' || letter == '}');
        // The call's own opening bracket lies before `code`, so its closing one takes the depth to
        // -1.
        if (depth < 0)
            break;
        // A comma in a nested call or in a text separates nothing: `"k", f(a, b))` gives `"k"` and
        // ` f(a, b)`, with the space kept.
        if (letter == ',' && depth == 0 && !quoted)
            arguments.emplace_back();
        else
            arguments.back() += letter;
    }
    return arguments;
}

// googletest builds a new fixture for each test, so what one test adds to `sources` does not reach
// another.
class AssetNames : public testing::Test {
protected:
    AssetNames() {
        const std::filesystem::path folder = BRENOVA_SOURCES;
        for (const std::string& file : filesBelow(folder)) {
            if (!file.starts_with("engine/") && !file.starts_with("hosts/"))
                sources[file] = readCode(folder / file);
        }
        for (const auto& text : all.texts)
            keys.insert(text.first);
    }

    // The pattern's first group is the name; `before` and `after` are put around it.
    void expectAmong(const Names& names, const std::string& pattern, const std::string& before = "",
                     const std::string& after = "") const {
        const std::regex expression(pattern);
        // A pattern that finds nothing would pass without checking anything, hence the count.
        int uses = 0;
        for (const auto& [file, code] : sources) {
            for (const Match& match : findAll(code, expression)) {
                EXPECT_TRUE(holds(names, before + match[1] + after)) << file << ": " << match[0];
                ++uses;
            }
        }
        EXPECT_GT(uses, 0) << "Nothing looks like " << pattern << " any more.";
    }

    const Catalogue all;
    Names keys;
    std::map<std::string, std::string> sources;
};

TEST_F(AssetNames, EveryPathExists) {
    // The data files join the sources, so the patterns below also check the paths written in them.
    for (const std::string& file : all.filesLike("conf/", "")) {
        if (!file.starts_with("conf/Stage/resource/")) // Loaded whole by another test.
            sources[file] = engine::files::read(file).value();
    }

    Names paths{"save/screenshot_league_promotion.jpg"}; // The game writes this one.
    Names folders;
    for (const Names* kind : {&all.files, &all.frames, &all.layouts, &all.armatureSets})
        paths.insert(kind->begin(), kind->end());
    for (const std::filesystem::path path : paths) {
        // For "img/a/b.png" this takes "img". Names without a folder would put a file name into
        // the pattern.
        if (path.has_parent_path())
            folders.insert(*path.begin());
    }

    const std::string inFolder = fmt::format("(?:{})/", fmt::join(folders, "|"));
    // A literal followed by " +" is only the start of a name and is passed over.
    expectAmong(paths, "\"(" + inFolder + R"([^"]*[^"/])\"(?! \+))");
    // A literal that ends in a slash is a folder: "img/" is looked up as "img/{}" and needs at
    // least one file below it.
    expectAmong(paths, "\"(" + inFolder + R"((?:[^"]*/)?)\")", "", "{}");
    // Bare file names carry no folder, so the "{}" in front accepts one found in any.
    expectAmong(paths, R"(\"(\w[^"/ ]*\.(?:png|jpg|plist|fnt|mp3|conf))\")", "{}");
    expectAmong(all.layouts, R"(LayoutFileHelper::(?:create|createIfPresent)(?:<[\w:]+>)?\(\"([^"]+)\")");
}

TEST_F(AssetNames, EveryArmatureMovementAndShapeExists) {
    expectAmong(all.armatures, R"(Armat(?:ure|rue)::create\(\"([^"]+)\"\))");
    expectAmong(all.movements, R"((?:animation\(\)\.play|safePlayMovement)\(\"([^"]+)\")");
    expectAmong(all.shapes, R"([sS]hapeName[^;,\n"]*\"([^"]+)\")");
}

TEST_F(AssetNames, EveryKeyHasAText) {
    expectAmong(keys, R"(localized\((?:fmt::format\()?\"([^"]+)\")");
    // Keys that reach localized() by way of a variable are recognised by their prefix.
    expectAmong(keys, R"(\"((?:tips?|msg|content|guide|round_name)_[\w{}]+)\")");
}

TEST_F(AssetNames, EveryTextHasTheConversionsThatItsCallerFills) {
    const std::regex call(R"(\blocalized\()");
    // Keys with a "{}" in them do not match, so their calls are not compared here. A first
    // argument that chooses between two keys has both checked.
    const std::regex literal(R"(\"(\w+)\")");
    const std::regex conversion(R"(%[\d.]*([dusf]))");
    int filled = 0;
    for (const auto& [file, code] : sources) {
        for (std::sregex_iterator at(code.begin(), code.end(), call); at != std::sregex_iterator(); ++at) {
            const auto arguments = argumentsOf(std::string_view(code).substr(at->position() + at->length()));
            for (const Match& key : findAll(arguments.front(), literal)) {
                SCOPED_TRACE(file + ": " + key[1]);
                ASSERT_TRUE(keys.contains(key[1]));
                const std::vector<Match> conversions = findAll(all.texts.at(key[1]), conversion);
                // localized("k", a, b) has three arguments, so its text needs two conversions.
                // Stopping here also keeps the index below within the arguments.
                ASSERT_EQ(conversions.size(), arguments.size() - 1);
                for (std::size_t index = 0; index < conversions.size(); ++index, ++filled) {
                    // Only a literal shows its type in the source, so other arguments are counted
                    // but not compared with their conversion.
                    const bool passesText = arguments[index + 1].ends_with('"');
                    EXPECT_TRUE(!passesText || conversions[index][1] == "s");
                }
            }
        }
    }
    EXPECT_GT(filled, 0);
}

} // namespace
