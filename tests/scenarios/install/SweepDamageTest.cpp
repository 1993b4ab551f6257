// The sweep's damages, on small texts of each format that the install holds, and the status with which a sanitizer's
// report ends a run, apart from the 1 of "errors were logged".
#include "dev/game/Damage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using dev::Damage;

struct Case {
    std::string_view name;
    Damage damage;
    std::string_view text;
    std::optional<std::string_view> expected; // None where the damage does not apply.
};

const Case kCases[]{
    {"cut keeps the first half", Damage::Cut, "0123456789", "01234"},
    {"cut of one byte empties the file", Damage::Cut, "x", ""},
    {"cut of an empty file", Damage::Cut, "", std::nullopt},
    {"cut of a picture", Damage::Cut, std::string_view("\x89PNG\0\0\0\rIHDR", 12), std::string_view("\x89PNG\0\0", 6)},
    {"class: the root and every node", Damage::Class,
     R"(<layer class="PauseLayer" sheets="a.plist"><node class="TabItem"/><sprite subclass="x"/></layer>)",
     R"(<layer class="NoSuchClass" sheets="a.plist"><node class="NoSuchClass"/><sprite subclass="x"/></layer>)"},
    {"class: a layout that names none", Damage::Class, R"(<layer><sprite image="a.png"/></layer>)", std::nullopt},
    {"class: a picture", Damage::Class, std::string_view("\x89PNG class=\"A\"\0", 15), std::nullopt},
    {"neg: a layout's numbers, but not names, colours or the declaration", Damage::Negative,
     R"(<?xml version="1.0"?><!-- 2 --><s image="img/a2.png" at="center-112 84" size="560 460" hue="#00ff00" tag="3"/>)",
     R"(<?xml version="1.0"?><!-- 2 --><s image="img/a2.png" at="center--1 -1" size="-1 -1" hue="#00ff00" tag="-1"/>)"},
    {"neg: a plist's integers, reals and rectangles", Damage::Negative,
     "<key>frame_2</key><dict><key>rect</key><string>{{2,2},{562,562}}</string><integer>7</integer><real>0.5</real>",
     "<key>frame_2</key><dict><key>rect</key><string>{{-1,-1},{-1,-1}}</string><integer>-1</integer><real>-1</real>"},
    {"neg: a plist's keys are names", Damage::Negative,
     "<key>1-2.png</key><dict><key>9</key><string>{{386,546},{188,241}}</string></dict>",
     "<key>1-2.png</key><dict><key>9</key><string>{{-1,-1},{-1,-1}}</string></dict>"},
    {"neg: a plist of messages only", Damage::Negative,
     "<plist version=\"1.0\"><dict><key>tip_2</key><string>最多 6 个汉字\n或 12 个字母</string></dict></plist>",
     std::nullopt},
    {"neg: a message's numbers are words", Damage::Negative,
     "<key>stage_3</key><string>第3关 3 stars</string><key>n</key><string>12</string><string> {1,2}</string>",
     "<key>stage_3</key><string>第3关 3 stars</string><key>n</key><string>-1</string><string> {-1,-1}</string>"},
    {"neg: json, signed numbers included", Damage::Negative, R"({"customer_ids": [17, 18], "time": -4500, "v": 1.25})",
     R"({"customer_ids": [-1, -1], "time": -1, "v": -1})"},
    {"neg: a font", Damage::Negative, "char id=32 x=295 y=259 xoffset=-40 page=0 file=\"boss_hit.png\"",
     "char id=-1 x=-1 y=-1 xoffset=-1 page=-1 file=\"boss_hit.png\""},
    {"neg: a rig whose numbers are -1 already", Damage::Negative, R"(<bone parent="-1" name="star0"/>)", std::nullopt},
    {"max: every number at the largest int", Damage::Largest, R"(<bone name="star0" parent="-1" x="-100" y="30.5"/>)",
     R"(<bone name="star0" parent="2147483647" x="2147483647" y="2147483647"/>)"},
    {"max: text in another script", Damage::Largest, "泡泡 3", "泡泡 2147483647"},
    {"max: a sound", Damage::Largest, std::string_view("ID3\x04\0\0 12 ", 10), std::nullopt},
    {"max: bytes that are not UTF-8", Damage::Largest, "\xE6\xB3 12", std::nullopt},
};

TEST(SweepDamage, DamagesEachFormat) {
    for (const Case& one : kCases) {
        const std::optional<std::string> damaged = dev::damaged(one.text, one.damage);
        if (one.expected)
            EXPECT_EQ(damaged, std::string(*one.expected)) << one.name;
        else
            EXPECT_EQ(damaged, std::nullopt) << one.name << ": " << damaged.value_or("");
    }
}

TEST(SweepDamage, SpellsEachDamage) {
    for (const Damage damage : dev::kDamages)
        EXPECT_EQ(dev::damageNamed(dev::nameOf(damage)), damage);
    EXPECT_THROW(dev::damageNamed("cutshort"), std::runtime_error);
}

TEST(SweepDamage, KeepsTheSanitizerOptionsOfTheEnvironment) {
    const std::vector<const char*> environment{"ASAN_OPTIONS=detect_leaks=0", "HOME=/nowhere"};
    EXPECT_THAT(dev::sanitizerOptions(environment),
                testing::ElementsAre("ASAN_OPTIONS=detect_leaks=0:exitcode=4",
                                     "UBSAN_OPTIONS=halt_on_error=1:exitcode=4", "LSAN_OPTIONS=exitcode=4"));
}

static_assert(dev::kSanitizerStatus != EXIT_FAILURE && dev::kSanitizerStatus != dev::kEscapedStatus);

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// The death test runs the program again, with the environment that the sweep gives its runs.
class SanitizerStatus : public testing::Test {
protected:
    void SetUp() override {
        if (!kSanitized)
            GTEST_SKIP() << "not a sanitizer build";
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        std::vector<const char*> current;
        for (char** variable = environ; *variable; ++variable)
            current.push_back(*variable);
        for (const std::string& option : dev::sanitizerOptions(current)) {
            const std::size_t equals = option.find('=');
            setenv(option.substr(0, equals).c_str(), option.substr(equals + 1).c_str(), 1);
        }
    }
};

TEST_F(SanitizerStatus, EndsAnAddressFaultWithItsOwnStatus) {
    EXPECT_EXIT(
        {
            const std::size_t count = std::getenv("HOME") ? 2 : 3; // Beyond what the compiler can tell.
            auto* numbers = new int[count];
            static_cast<volatile int*>(numbers)[2] = 1;
            delete[] numbers;
        },
        testing::ExitedWithCode(dev::kSanitizerStatus), "heap-buffer-overflow");
}

TEST_F(SanitizerStatus, EndsAnUndefinedOverflowWithItsOwnStatus) {
    EXPECT_EXIT(
        {
            volatile int largest = INT_MAX;
            volatile int sum = largest + 1;
            std::exit(sum == 0 ? 0 : 0);
        },
        testing::ExitedWithCode(dev::kSanitizerStatus), "signed integer overflow");
}

} // namespace
