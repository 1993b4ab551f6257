/*
 * Evaluates expressions while parsing them, without building a tree. substitute() cuts out each
 * pair of braces, and evaluate() runs a Parser over what is inside. The Parser descends from
 * comparison() through sum() and product() to operand(), so a deeper rule binds tighter, and these
 * four return text. Plain names go to the caller's lookup, and names followed by a bracket go to
 * call(). The rules all eat from the one m_rest, so the order in which they try tokens matters.
 */
#include "bake/source/Expression.h"

#include "bake/core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>

namespace bake {
namespace {

using Values = std::vector<std::string>;

constexpr std::uint32_t kWhite = 0xffffff;

// Shadows lean towards a warm dark, which stays lively where black would turn muddy.
constexpr std::uint32_t kShadow = 0x200810;

double channel(std::uint32_t colour, int shift) {
    return (colour >> shift) & 0xff;
}

std::string mix(std::uint32_t from, std::uint32_t to, double amount) {
    std::string colour = "#";
    for (int shift : {16, 8, 0}) {
        // Blends each channel alone and clamps it below, so an amount outside 0 to 1 still gives
        // two digits. Black and white by 0.5 give 127.5, rounded to 128, and so "#808080".
        const double level = std::lerp(channel(from, shift), channel(to, shift), amount);
        colour += fmt::format("{:02x}", std::clamp(std::lround(level), 0L, 255L));
    }
    return colour;
}

std::string grey(std::uint32_t colour) {
    // The weights add up to 1, so luma stays within 0 to 255. Pure red gives 76.245 and so
    // "#4c4c4c".
    const double luma = 0.299 * channel(colour, 16) + 0.587 * channel(colour, 8) + 0.114 * channel(colour, 0);
    return mix(0, kWhite, luma / 255);
}

double radians(const std::string& degrees) {
    return toNumber(degrees) * std::numbers::pi / 180;
}

// FNV-1a, and a last stir so that neighbouring seeds land far apart.
double random(std::string_view seed) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char byte : seed)
        hash = (hash ^ byte) * 16777619u;
    hash = (hash ^ (hash >> 15)) * 2246822519u;
    // Gives 0 to 0.9999 in steps of 0.0001, and the same for the same seed on each run. The seed
    // is text, so 1 and 1.0 are different seeds.
    return (hash ^ (hash >> 13)) % 10000 / 10000.0;
}

std::string pick(const Values& values) {
    // Steps over the index itself in values[0]: pick(0, a, b) reads values[1], while pick(2, a, b)
    // would need values[3] and throws. The range is tested as a double because casting a negative
    // or huge one is undefined.
    const double index = toNumber(values[0]) + 1;
    if (index < 1 || index >= static_cast<double>(values.size()))
        throw std::runtime_error(fmt::format("pick has no choice {}", values[0]));
    return values[static_cast<std::size_t>(index)];
}

std::string call(const std::string& name, const Values& values) {
    struct Function {
        std::size_t arity;
        std::string (*apply)(const Values&);
    };
    static const std::map<std::string, Function> functions = {
        {"sin", {1, [](const Values& v) { return toText(std::sin(radians(v[0]))); }}},
        {"cos", {1, [](const Values& v) { return toText(std::cos(radians(v[0]))); }}},
        {"abs", {1, [](const Values& v) { return toText(std::abs(toNumber(v[0]))); }}},
        {"floor", {1, [](const Values& v) { return toText(std::floor(toNumber(v[0]))); }}},
        {"min", {2, [](const Values& v) { return toText(std::min(toNumber(v[0]), toNumber(v[1]))); }}},
        {"max", {2, [](const Values& v) { return toText(std::max(toNumber(v[0]), toNumber(v[1]))); }}},
        {"random", {1, [](const Values& v) { return toText(random(v[0])); }}},
        {"dark", {2, [](const Values& v) { return mix(toColour(v[0]), kShadow, toNumber(v[1])); }}},
        {"light", {2, [](const Values& v) { return mix(toColour(v[0]), kWhite, toNumber(v[1])); }}},
        {"mix", {3, [](const Values& v) { return mix(toColour(v[0]), toColour(v[1]), toNumber(v[2])); }}},
        {"grey", {1, [](const Values& v) { return grey(toColour(v[0])); }}},
    };
    // Comes before the table because it takes any number of choices. They have all been evaluated
    // by now, so a mistake in an unpicked one throws too.
    if (name == "pick")
        return pick(values);
    const auto function = functions.find(name);
    if (function == functions.end() || function->second.arity != values.size())
        throw std::runtime_error(fmt::format("there is no function {} of {} values", name, values.size()));
    return function->second.apply(values);
}

bool areEqual(const std::string& a, const std::string& b) {
    // Numbers compare by value, so 1 equals 1.0. The first asNumber is needed because two
    // different words would both give an empty optional, and those compare equal.
    return a == b || (asNumber(a) && asNumber(a) == asNumber(b));
}

class Parser {
public:
    Parser(std::string_view text, const Lookup& lookup) : m_text(text), m_rest(text), m_lookup(lookup) {}

    std::string whole() {
        std::string value = comparison();
        // Without this, the leftovers of "1 2" would be dropped silently.
        expect(trimmed(m_rest).empty());
        return value;
    }

private:
    std::string comparison() {
        std::string left = sum();
        if (accept("=="))
            return toText(areEqual(left, sum()));
        if (accept("!="))
            return toText(!areEqual(left, sum()));
        // The two-character signs must be tried before the single ones, which would take the first
        // character and leave "=" for sum() to fail on. There is no loop, so "1 < 2 < 3" is
        // refused.
        if (accept("<="))
            return toText(toNumber(left) <= toNumber(sum()));
        if (accept(">="))
            return toText(toNumber(left) >= toNumber(sum()));
        if (accept("<"))
            return toText(toNumber(left) < toNumber(sum()));
        if (accept(">"))
            return toText(toNumber(left) > toNumber(sum()));
        return left;
    }

    std::string sum() {
        // Works from left to right, so 10 - 3 - 2 is 5. A lone operand leaves as it came, which
        // lets words and colours pass.
        for (std::string value = product();;)
            if (accept("+"))
                value = toText(toNumber(value) + toNumber(product()));
            else if (accept("-"))
                value = toText(toNumber(value) - toNumber(product()));
            else
                return value;
    }

    std::string product() {
        for (std::string value = operand();;)
            if (accept("*"))
                value = toText(toNumber(value) * toNumber(operand()));
            else if (accept("/"))
                value = toText(toNumber(value) / divisor());
            else if (accept("%"))
                value = toText(std::fmod(toNumber(value), divisor()));
            else
                return value;
    }

    double divisor() {
        const double number = toNumber(operand());
        if (number == 0)
            throw std::runtime_error(fmt::format("{{{}}} divides by zero", m_text));
        return number;
    }

    std::string operand() {
        if (accept("-"))
            return toText(-toNumber(operand()));
        if (accept("(")) {
            std::string value = comparison();
            expect(accept(")"));
            return value;
        }
        if (accept("'")) {
            std::string text = take([](unsigned char c) { return c != '\''; });
            expect(accept("'"));
            return text;
        }
        // Dots and # belong to a word, so 0.5, #fff and a name are each one run. Leading blanks
        // are gone already, because accept() trims even when it fails. A colour or number then
        // stands for itself, and a name is looked up unless a bracket makes it a call.
        std::string word = take([](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.' || c == '#'; });
        expect(!word.empty());
        if (word.front() == '#' || asNumber(word))
            return word;
        if (!accept("("))
            return m_lookup(word);
        Values values;
        do
            values.push_back(comparison());
        while (accept(","));
        expect(accept(")"));
        return call(word, values);
    }

    std::string take(bool (*belongs)(unsigned char)) {
        std::string run(m_rest.begin(), std::ranges::find_if_not(m_rest, belongs));
        m_rest.remove_prefix(run.size());
        return run;
    }

    bool accept(std::string_view token) {
        m_rest = trimmed(m_rest);
        const bool found = m_rest.starts_with(token);
        if (found)
            m_rest.remove_prefix(token.size());
        return found;
    }

    void expect(bool condition) const {
        if (!condition)
            throw std::runtime_error(fmt::format("cannot read the expression {{{}}}", m_text));
    }

    std::string_view m_text;
    std::string_view m_rest;
    const Lookup& m_lookup;
};

} // namespace

std::string evaluate(std::string_view expression, const Lookup& lookup) {
    return Parser(expression, lookup).whole();
}

std::string substitute(std::string_view text, const Lookup& lookup) {
    std::string result;
    // Each round cuts off what it has handled, so braces that come out of a value aren't expanded
    // again. The first closing brace ends an expression, even inside quotes.
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
        const std::size_t close = text.find('}', open);
        if (close == text.npos)
            throw std::runtime_error(fmt::format("\"{}\" lacks a closing brace", text));
        result.append(text.substr(0, open)).append(evaluate(text.substr(open + 1, close - open - 1), lookup));
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

bool isTrue(std::string_view value) {
    return !value.empty() && value != "0" && value != "false";
}

std::uint32_t toColour(std::string_view text) {
    std::string digits(text.starts_with('#') ? text.substr(1) : "");
    // Doubles each digit, so "#fa0" reads as ffaa00. Text without # leaves `digits` empty and
    // fails the length test below.
    if (digits.size() == 3)
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    std::uint32_t colour = 0;
    const char* end = digits.data() + digits.size();
    // The end pointer catches a bad digit, as in "#12g456", where from_chars stops at the g.
    if (digits.size() != 6 || std::from_chars(digits.data(), end, colour, 16).ptr != end)
        throw std::runtime_error(fmt::format("\"{}\" is not a colour", text));
    return colour;
}

} // namespace bake
