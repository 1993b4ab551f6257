/*
 * Follows configuration from JSON text to values in use. Json itself is forgiving and answers with
 * a fallback, while the checked and required readers throw a BadEntry that repeats the place their
 * caller gave them. ConfigManager adds files and a cache on top, and Settings loads a file into
 * its fields or leaves them all alone. Errors that a test provokes in the log are announced with
 * expectError before the read that causes them.
 */
#include "engine/core/MissingAsset.h"
#include "engine/io/Files.h"
#include "korvlib/config/ConfEntries.h"
#include "korvlib/config/ConfigManager.h"
#include "korvlib/config/JsonWriter.h"
#include "korvlib/config/Settings.h"
#include "support/Refusals.h"
#include "support/Sandbox.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>

namespace {

using namespace Korvlib;

TEST(Json, WhatIsMissingOrOfAnotherTypeReadsAsTheFallback) {
    const Json json = Json::parse(R"({"n": -2.9, "big": 3000000000, "huge": 1e300, "s": "7", "a": [1], "z": null})");
    // Cut toward zero, so -2.9 becomes -2 and not -3. As an unsigned number it has no reading, and
    // the fallback 9 is given.
    EXPECT_EQ(json["n"].asInt(), -2);
    EXPECT_EQ(json["n"].asUint(9), 9u);
    // 3,000,000,000 lies between the signed 32-bit limit of 2,147,483,647 and the unsigned one of
    // 4,294,967,295, so only one of the two readings works.
    EXPECT_EQ(json["big"].asUint(), 3'000'000'000u);
    EXPECT_EQ(json["big"].asInt(9), 9);
    EXPECT_EQ(json["huge"].asInt64(9), 9);
    EXPECT_EQ(json["huge"].asFloat(9), 9);
    // A text of digits is not converted.
    EXPECT_EQ(json["s"].asInt(), 0);
    EXPECT_EQ(json["n"].asString("none"), "none");
    // A null counts as present, unlike a member that is not there.
    EXPECT_TRUE(json.has("z"));
    EXPECT_FALSE(json["a"].at(1));
    // A missing value can be searched further and stays missing, so a long path needs no check at
    // each step.
    EXPECT_FALSE(json["a"]["n"].at(0)["deeper"]);
    EXPECT_TRUE(json.elements().empty());
    EXPECT_TRUE(json["a"].members().empty());
}

// A value that is no number, or a number that the reader cannot hold, is refused with its place rather than read as
// the 0 that a range from 0 lets through.
TEST(ConfEntries, WhatIsNotAWholeNumberInItsRangeIsRefusedWithItsPlace) {
    struct Case {
        const char* text;
        const char* refusal; // Empty when the value is read.
        int read = 0;
    };
    // The refusals show values as Json prints them, without the spaces of the source. The last two
    // numbers are the largest signed and unsigned 64-bit ones, which must be reported whole and
    // not wrapped round into the range.
    const Case cases[] = {
        {"300", "", 300},
        {"30.0", "", 30},
        {"-0", "", 0},
        {R"("300")", R"(x is "300", not a number)"},
        {"[30, 3300]", "x is [30,3300], not a number"},
        {R"({"n": 1})", R"(x is {"n":1}, not a number)"},
        {"null", "x is null, not a number"},
        {"true", "x is true, not a number"},
        {"1.5", "x is 1.5, not a whole number"},
        {"1e30", "x is 1e30, outside 0 to 1000"},
        {"-1", "x is -1, outside 0 to 1000"},
        {"1001", "x is 1001, outside 0 to 1000"},
        {"9223372036854775807", "x is 9223372036854775807, outside 0 to 1000"},
        {"18446744073709551615", "x is 18446744073709551615, outside 0 to 1000"},
    };
    for (const auto& [text, refusal, read] : cases) {
        SCOPED_TRACE(text);
        // Doubled braces are fmt's way to write single ones, so 300 gives {"x": 300}.
        const Json value = Json::parse(fmt::format(R"({{"x": {}}})", text))["x"];
        // This holds for the null as well: it is a value that was given, so both readers refuse it
        // instead of treating it as left out.
        ASSERT_TRUE(value);
        // The plus turns each lambda into a plain function pointer, which gives the two one type
        // to loop over.
        for (const auto check : {+[](const Json& v) { return checkedInt(v, 0, 1000, "x"); },
                                 +[](const Json& v) { return requiredInt(v, 0, 1000, "x"); }}) {
            if (*refusal == 0) {
                EXPECT_EQ(check(value), read);
            } else {
                try {
                    check(value);
                    ADD_FAILURE() << "read as " << check(value);
                } catch (const BadEntry& bad) {
                    EXPECT_STREQ(bad.what(), refusal);
                }
            }
        }
    }
}

// A member that the file may leave out is 0; one that it must hold, or one whose range has no 0, is missing.
TEST(ConfEntries, AMissingValueIsZeroOnlyWhereZeroIsInItsRange) {
    const Json nothing = Json::parse("{}")["x"];
    // The range decides: 0 to 9 includes the 0 that stands for a missing value, 1 to 9 further
    // down does not.
    EXPECT_EQ(checkedInt(nothing, 0, 9, "x"), 0);
    EXPECT_EQ(checkedFloat(nothing, -1, 1, "x"), 0);
    EXPECT_THROW(checkedInt(nothing, 1, 9, "x"), BadEntry);
    EXPECT_THROW(checkedFloat(nothing, 0.5, 1, "x"), BadEntry);
    // The required reader refuses a missing value even though 0 is in the range.
    EXPECT_THROW(requiredInt(nothing, 0, 9, "x"), BadEntry);
    EXPECT_THROW(checkedString(nothing, "x"), BadEntry);

    const Json json = Json::parse(R"({"f": 0.25, "s": "0.25", "big": 1e39, "t": "Tub", "e": "", "n": 7})");
    // 0.25 is exact in binary, so the comparison needs no tolerance.
    EXPECT_EQ(checkedFloat(json["f"], 0, 1, "f"), 0.25f);
    // One is a number written as a text; the other, 1e39, is above the limit and also above what a
    // float can hold.
    for (const char* key : {"s", "big"})
        EXPECT_THROW(checkedFloat(json[key], 0, 1e38, key), BadEntry) << key;
    EXPECT_EQ(checkedString(json["t"], "t"), "Tub");
    for (const char* key : {"e", "n"})
        EXPECT_THROW(checkedString(json[key], key), BadEntry) << key;
}

// A flag written as a text, a number or null would read as false whatever it says.
TEST(ConfEntries, AFlagIsTrueOrFalseOrMissing) {
    const Json json = Json::parse(R"({"on": true, "off": false, "text": "true", "one": 1, "word": "yes", "z": null})");
    // The fallback here and in the next line is the opposite of the flag, so returning it by
    // mistake would show.
    EXPECT_TRUE(checkedBool(json["on"], false, "on"));
    EXPECT_FALSE(checkedBool(json["off"], true, "off"));
    EXPECT_TRUE(checkedBool(json["missing"], true, "missing"));
    EXPECT_FALSE(checkedBool(json["missing"], false, "missing"));
    // The null is refused too: only a member that is absent gets the fallback.
    for (const char* key : {"text", "one", "word", "z"})
        EXPECT_THROW(checkedBool(json[key], false, key), BadEntry) << key;
    try {
        checkedBool(json["text"], false, "places[2].flip");
    } catch (const BadEntry& bad) {
        EXPECT_STREQ(bad.what(), R"(places[2].flip is "true", not true or false)");
    }
}

// A number or an object where a list belongs would read as a list of nothing: a door without customers, a cost that
// costs nothing.
TEST(ConfEntries, WhatIsNotAListWhereOneBelongsIsRefused) {
    const Json json = Json::parse(R"({"l": [1, 2], "e": [], "n": 3, "o": {"a": 1}, "s": "[1]", "z": null})");
    EXPECT_EQ(checkedList(json["l"], "l").size(), 2u);
    EXPECT_TRUE(checkedList(json["e"], "e").empty());
    // A missing list passes as an empty one here, whereas requiredList refuses both the missing
    // and the empty list.
    EXPECT_TRUE(checkedList(json["missing"], "missing").empty());
    EXPECT_EQ(requiredList(json["l"], "l").size(), 2u);
    for (const char* key : {"n", "o", "s", "z"}) {
        EXPECT_THROW(checkedList(json[key], key), BadEntry) << key;
        EXPECT_THROW(requiredList(json[key], key), BadEntry) << key;
    }
    for (const char* key : {"e", "missing"})
        EXPECT_THROW(requiredList(json[key], key), BadEntry) << key;
    try {
        checkedList(json["o"], "costs[2].list");
        ADD_FAILURE();
    } catch (const BadEntry& bad) {
        EXPECT_STREQ(bad.what(), R"(costs[2].list is {"a":1}, not a list)");
    }
}

TEST(ConfEntries, AnIdGivenTwiceIsRefusedNamingBothPlaces) {
    // Keeps each id with the place where it was first noted, so that the refusal can name both.
    // Numbers and texts get an object of their own here.
    UniqueIds ids;
    ids.note(3, "Config[0].Id");
    ids.note(4, "Config[1].Id");
    try {
        ids.note(3, "Config[2].Id");
        ADD_FAILURE();
    } catch (const BadEntry& bad) {
        EXPECT_STREQ(bad.what(), "Config[2].Id is 3, as Config[0].Id is");
    }
    UniqueIds names;
    names.note("gems", "cost[0].name");
    // Case matters: "Gems" is not a repetition of "gems".
    names.note("Gems", "cost[1].name");
    names.note("3", "cost[2].name");
    try {
        names.note("gems", "cost[3].name");
        ADD_FAILURE();
    } catch (const BadEntry& bad) {
        EXPECT_STREQ(bad.what(), R"(cost[3].name is "gems", as cost[0].name is)");
    }
}

TEST(Json, MalformedTextIsMissingHoweverDeep) {
    // Nothing at all, a text that breaks off, two values in a row, and half a million open
    // brackets, which would exhaust the stack of a reader that recursed without a limit.
    for (const std::string& text :
         {std::string(), std::string("{\"a\":"), std::string("1 2"), std::string(500'000, '[')})
        EXPECT_FALSE(Json::parse(text));
}

TEST(JsonWriter, WritesWhatReadsBack) {
    JsonWriter json;
    // The largest unsigned 32-bit number; treated as signed it would come out as -1.
    json.beginObject().member("text", "\"澡\"\n").member("max", 4'294'967'295u).member("on", true);
    // JSON has no way to write NaN, so it becomes null. A parsed value can be put in whole, and
    // keeps its own structure.
    json.key("list").beginArray().value(NAN).value(0.5).value(Json::parse("[1, {}]")).endArray().endObject();
    EXPECT_EQ(json.text(), R"({"text":"\"澡\"\n","max":4294967295,"on":true,"list":[null,0.5,[1,{}]]})");
    EXPECT_EQ(Json::parse(json.text()).toString(), json.text());
}

// The reader takes a number beyond a double's range as infinite; written out, that must not cut the text short.
TEST(Json, WritesANumberTooLargeToHoldAsNull) {
    // A double ends near 1.8E308, and both 7.302E311 and -7302E308 lie beyond that. The 2 and the
    // "b" behind them show that the writing goes on.
    const Json json = Json::parse(R"({"a":[7.302E311,-7302E308,2],"b":1})");
    ASSERT_TRUE(json);
    EXPECT_EQ(json.toString(), R"({"a":[null,null,2],"b":1})");
    JsonWriter copy;
    // The same has to hold when a JsonWriter takes the value over.
    copy.beginArray().value(json["a"]).endArray();
    EXPECT_EQ(copy.text(), "[[null,null,2]]");
}

TEST(ConfigManager, KeepsEachSpellingOfAPathUntilItIsDropped) {
    test::useScratchAssets();
    ConfigManager& configs = ConfigManager::sharedConfigManager();
    test::expectError("a.conf: cannot be read");
    EXPECT_FALSE(configs.readConfIfPresent("a.conf"));
    test::writeFile("a.conf", "[");
    test::expectError("a.conf: line 1");
    EXPECT_FALSE(configs.readConfIfPresent("a.conf"));

    // Two reads of this path have failed by now, and the next one succeeds: a failure is not kept
    // in the cache.
    test::writeFile("a.conf", "[1]");
    const Json first = configs.readConfIfPresent("a.conf").at(0);
    test::writeFile("a.conf", "[2]");
    // Still the 1 from the first read, although the file now says 2.
    EXPECT_EQ(configs.readConfIfPresent("a.conf").at(0), first);
    // Another spelling of the same path is an entry of its own, so it reads the file afresh.
    EXPECT_EQ(configs.readConfIfPresent("./a.conf").at(0).asInt(), 2);

    configs.removeCache("a.conf");
    EXPECT_EQ(configs.readConfIfPresent("a.conf").at(0).asInt(), 2);
    // A value taken earlier outlives the removal of its document from the cache.
    EXPECT_EQ(first.asInt(), 1);

    test::writeFile("a.conf", "");
    // Without this the cached 2 would be returned, and the empty file never looked at.
    configs.clearAllCache();
    EXPECT_FALSE(configs.readConfIfPresent("a.conf"));
}

// The plain reader names the file, and says what was wrong with it.
TEST(ConfigManager, ThrowsForAFileThatIsAbsentOrMalformed) {
    test::useScratchAssets();
    ConfigManager& configs = ConfigManager::sharedConfigManager();
    // The declared return type copies the message into a string while the exception that owns it
    // is still alive.
    const auto problemOf = [&configs](const char* path) -> std::string {
        try {
            configs.readConf(path);
        } catch (const engine::MissingAsset& missing) {
            EXPECT_EQ(missing.file(), path);
            return missing.what();
        }
        return "(read)";
    };
    EXPECT_EQ(problemOf("b.conf"), "b.conf is missing or damaged (cannot be read)");
    test::writeFile("b.conf", "{\"a\": ");
    // Only the beginning is compared; what the parser adds after the line number is left open.
    EXPECT_THAT(problemOf("b.conf"), testing::StartsWith("b.conf is missing or damaged (line 1"));
    test::writeFile("b.conf", "{\"a\": 1}");
    // The failed reads before this one have left nothing behind for the path.
    EXPECT_EQ(configs.readConf("b.conf")["a"].asInt(), 1);
}

// An installed file that differs from the list of installed files is named as such, by both readers.
TEST(ConfigManager, NamesAnInstalledFileThatWasChanged) {
    constexpr const char* kMoods = "conf/customer_mood.conf";
    test::useScratchAssets();
    // One space at the end leaves the JSON valid, so only the comparison with the installed files
    // can notice the change.
    test::writeFile(kMoods, engine::files::read(kMoods).value() + " ");
    ConfigManager& configs = ConfigManager::sharedConfigManager();
    EXPECT_EQ(test::refusal([&] { configs.readConf(kMoods); }),
              "conf/customer_mood.conf is missing or damaged (it is not the file that was installed)");
    test::expectError("conf/customer_mood.conf: it is not the file that was installed");
    const std::string text = FileHelper::readAllContent(kMoods);
    EXPECT_EQ(text, "");
    reportUnusableConf(kMoods, text); // Not "is empty" as well: the read has named it.
    EXPECT_EQ(test::errorsLogged().size(), 1u);
}

TEST(Settings, AFileSetsTheFieldsThatItNames) {
    Settings settings{.bannerHost = "kept"};
    // 65535 is the highest frameMask that is accepted; the next test has 65536 refused.
    const auto file = test::writeFile("settings.json",
                                      R"({"gameServerHost": "example.org", "gameServerPort": 1, "frameMask": 65535})");
    EXPECT_EQ(settings.load(file), std::nullopt);
    EXPECT_EQ(settings.gameServerHost, "example.org");
    EXPECT_EQ(settings.frameMask, 65535);
    EXPECT_EQ(settings.gameServerPort, 1);
    // The file does not name this field, so the value from before the load stays.
    EXPECT_EQ(settings.bannerHost, "kept");
}

TEST(Settings, ABadFileChangesNothingAndIsExplainedWithoutItsValues) {
    // In all but the list, a good signingPrefix stands before the mistake, and "key" occurs as
    // nothing but a value. That allows two checks below: whether the field was set, and whether
    // the value was repeated in the message.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"signingPrefix\": \"key\",\n]", "line 2"},
        {R"(["key"])", "must hold a JSON object"},
        {R"({"signingPrefix": "key", "colour": 1})", R"("colour" is not a setting)"},
        {R"({"signingPrefix": "key", "frameMask": 65536})", R"("frameMask" must be a whole number)"},
        {R"({"signingPrefix": ["key"]})", R"("signingPrefix" must be a text)"},
        // What the command line's --server refuses.
        {R"({"signingPrefix": "key", "gameServerPort": 0})", R"("gameServerPort" is 0, which names no port)"},
        {R"({"signingPrefix": "key", "gameServerHost": ""})", R"("gameServerHost" must be a host, not empty)"},
        {R"({"signingPrefix": "key", "gameServerHost": "a b"})", R"("gameServerHost" must be a host)"},
        {R"({"signingPrefix": "key", "gameServerHost": "a/b"})", R"("gameServerHost" must be a host)"},
        {R"({"signingPrefix": "key", "gameServerHost": "/"})", R"("gameServerHost" must be a host)"},
    };
    Settings settings;
    for (const auto& [text, explanation] : cases) {
        // A load without a problem turns into an empty text, which then fails the check for the
        // explanation.
        const std::string problem = settings.load(test::writeFile("settings.json", text)).value_or("");
        EXPECT_THAT(problem, testing::HasSubstr(std::string("settings.json: ") + explanation));
        // The search starts at ".json" because the folders in front of the file name might contain
        // "key" themselves.
        EXPECT_THAT(problem.substr(problem.find(".json")), Not(testing::HasSubstr("key")));
        // The prefix was read before the mistake was met and is still not applied: the fields are
        // set only when the whole file is good.
        EXPECT_EQ(settings.signingPrefix, "");
    }
    // The problem names the file as the caller wrote it.
    EXPECT_THAT(settings.load("absent.json"), testing::Optional(std::string("absent.json: cannot be read")));
}

} // namespace
