// The ways in which the sweep damages an installed file, and the statuses with which its runs end. A damage of the
// whole file gives its new content, or nothing where it does not apply to that file (a picture has no class names) or
// would leave it as it was, so that no run is spent on a file that is not damaged. A damage of one field changes one
// of the fields that a file holds (its third number, its second reference), and the others not, so that a reader that
// refuses one field still lets the next be tried on its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dev {

enum class Damage {
    Missing,    // Taken away.
    Cut,        // Cut short: its first half only.
    Class,      // Every class name of a layout replaced by one that is not registered.
    Negative,   // Every number of a text file at -1.
    Largest,    // Every number of a text file at the largest int.
    Zero,       // One number at 0.
    MinusOne,   // One number at -1.
    LargestInt, // One number at the largest int.
    Huge,       // One number at 1e30, beyond every type that a reader keeps a number in.
    Fraction,   // One number at a fraction, where a whole one may belong.
    String,     // One number as a string: in json, the number quoted; elsewhere, a word.
    Reference,  // One reference to another file renamed to one that is not installed.
    Tag,        // One button's tag at one that no handler knows.
    Header,     // A PNG whose header says 1 x 1, unlike its data, with the header's checksum made right.
    Flip,       // A PNG with a bit of its image data flipped, one that changes what they inflate to, and the checksum
                // of the chunk made right.
    Twice,      // One entry's id, in a json list, set to another entry's: an id given twice.
    Emptied,    // One list of a json text or a property list that holds entries emptied, where no list of its member
                // is empty in the file.
    Numbered,   // One list of a json text or a property list made a number.
    Kind,       // One customer's kind, in a wave's door or a mood's list, at one that no factory makes.
    Loop,       // One reference to an installed file of its holder's kind made to name the holder: a loop.
    Other,      // One reference to an installed file made to name the next installed file of its kind in its folder.
    Swapped,    // The whole file in place of the next installed file of its kind in its folder, whose content is other:
                // well formed and wrong, as only the install's list of files can tell.
};

inline constexpr Damage kDamages[]{
    Damage::Missing,  Damage::Cut,        Damage::Class, Damage::Negative, Damage::Largest, Damage::Zero,
    Damage::MinusOne, Damage::LargestInt, Damage::Huge,  Damage::Fraction, Damage::String,  Damage::Reference,
    Damage::Tag,      Damage::Header,     Damage::Flip,  Damage::Twice,    Damage::Emptied, Damage::Numbered,
    Damage::Kind,     Damage::Loop,       Damage::Other};

// The damages that only the install's list of files can tell from a file as it was installed.
inline constexpr Damage kListedDamages[]{Damage::Swapped};

// The damages of one number, in the order in which each sampled number is tried.
inline constexpr Damage kNumberDamages[]{Damage::Zero, Damage::MinusOne, Damage::LargestInt,
                                         Damage::Huge, Damage::Fraction, Damage::String};

// As the sweep spells them after a file's name: img/a.png~cut. Missing has no spelling there.
std::string_view nameOf(Damage damage);

// Throws std::runtime_error for a name that is no damage.
Damage damageNamed(std::string_view name);

// Whether the damage changes one of the fields of a file, which are counted from 0: its numbers, its references, its
// buttons' tags or the spots of a picture's data where a bit is flipped.
bool isOfOneField(Damage damage);

// Whether the damage gives values that a reader takes as they are and that may be ones the game can rightly use (a
// number at 0, -1, the largest int or a fraction, a tag that a handler does not look at, another picture of its kind),
// rather than the file's form, what it refers to, or what is no number at all (1e30, a string), which the game must
// always refuse.
bool isOfValues(Damage damage);

// A damage and, for one of a field, the field: "zero:3" is the fourth number at 0, "cut" the whole file cut short.
struct Harm {
    Damage damage = Damage::Missing;
    std::size_t field = 0;

    friend bool operator==(const Harm&, const Harm&) = default;
    friend auto operator<=>(const Harm&, const Harm&) = default; // NOLINT(modernize-use-nullptr): tidy 14 sees a 0 here
};

std::string nameOf(const Harm& harm);

// "zero:3", or "zero" for its field 0; throws std::runtime_error for a name that is no damage or a field given to a
// damage of the whole file.
Harm harmNamed(std::string_view name);

// The class that no layout registers, the tag that no button's handler knows, and what a reference is renamed to:
// the name of its file, after this.
inline constexpr std::string_view kUnknownClass = "NoSuchClass";
inline constexpr std::string_view kUnknownTag = "99";
inline constexpr std::string_view kUnknownPrefix = "missing_";
// A customer's kind that no factory makes: a kind of 0x30 and a gender of 1, between the rich and the trouble-makers.
inline constexpr std::string_view kUnknownKind = "49";

// Where a file is installed, among the others: what a damage that makes a reference name another installed file, or
// its own holder, is made from. Without it those damages apply to no field.
struct Installed {
    std::string_view file; // The holder, as installed: "ccb/PauseUI.xml".
    // Every installed file, in the order of their paths.
    std::span<const std::string> files{};
    // The content of another installed file, for a file swapped for it and for what its kind holds; nothing where it
    // cannot be read.
    std::function<std::optional<std::string>(std::string_view)> contentOf{};
};

// The spots of a picture's image data where a bit is flipped, spread evenly through it.
inline constexpr std::size_t kFlipSpots = 6;

// Judged by the content, not by the name: valid UTF-8 with no NUL and no other control character but white space.
bool isText(std::string_view content);

// How many fields the damage of one field can change in the content; 0 where it applies to none. For a damage of the
// whole file, 1 where it changes the content, else 0.
std::size_t fieldsOf(std::string_view content, Damage damage, const Installed& installed = {});

// The content so damaged; nothing where the damage does not apply, would leave it as it was, or names a field that it
// does not hold.
std::optional<std::string> damaged(std::string_view content, Damage damage, std::size_t field = 0,
                                   const Installed& installed = {});
inline std::optional<std::string> damaged(std::string_view content, const Harm& harm, const Installed& installed = {}) {
    return damaged(content, harm.damage, harm.field, installed);
}

// The file that a damage of Damage::Reference in that field renames, as the content names it; empty for no such field.
std::string referenceOf(std::string_view content, std::size_t field);

// The file that the reference damaged so named whole, as the content names it (a resource group's element within the
// folder of its root_path): for Damage::Reference, Loop and Other; empty for other damages and for no such field.
std::string referenceOf(std::string_view content, const Harm& harm, const Installed& installed = {});

// The member that the layout gives the button whose tag is that field of a damage of Damage::Tag, or "#TAG" with its
// tag as the layout gives it where it has no member; empty for no such field.
std::string buttonOf(std::string_view content, std::size_t field);

// The name of the style whose definition in a layout, <style name="NAME">, holds that field of the damage of one field,
// in its attributes or its children's; empty where the field lies outside every style. A style's values are read only
// where a layout applies the style.
std::string styleOf(std::string_view content, const Harm& harm, const Installed& installed = {});

// The styles that each layout applies, by the layout's installed name ("Mail/MailLayer.xml"): each style as the file
// that defines it and its name, whether the layout names it in style="..." or a style that it applies names it, as the
// layout reader looks styles up: in the layout itself, then in the files of its root's styles="...", then in the
// shared styles.xml. `layouts` gives the content of each layout by its installed name.
struct StyleOfFile {
    std::string file;
    std::string name;

    // NOLINTNEXTLINE(modernize-use-nullptr): tidy 14 sees a 0 here
    friend auto operator<=>(const StyleOfFile&, const StyleOfFile&) = default;
};
std::vector<StyleOfFile> stylesApplied(std::string_view layout,
                                       const std::function<std::string_view(std::string_view)>& contentOf);

// At most `most` of `count` fields, spread evenly through them and in order, where they start in the spread given by
// `seed`: all of them when there are no more than that. The same seed gives the same fields.
std::vector<std::size_t> sampledFields(std::size_t count, std::size_t most, std::uint64_t seed);

// A seed that stays the same for the same name from one run to the next, unlike std::hash's.
std::uint64_t seedOf(std::string_view name, std::uint64_t seed);

// The statuses with which `brenova-dev place` ends: 0 when the game went as far as it could; 1 for a fault of the tool
// (a name that is no place); kEscapedStatus when an exception escaped the game's frames or input, which a real host
// dies of; kSanitizerStatus when a sanitizer reported a fault, with the options that sanitizerOptions gives.
inline constexpr int kEscapedStatus = 3;
inline constexpr int kSanitizerStatus = 4;

// The variables for the environment of a run, "NAME=VALUE", given the current one: each sanitizer ends the program with
// kSanitizerStatus at its first report, ASan also with the sanitize build's own setting (unless the environment has
// ASan options of its own), whose leak checker now and then crashes on a loaded library's thread-local storage without
// it. Options that the environment already has are kept, ahead of ours.
std::vector<std::string> sanitizerOptions(std::span<const char* const> environment);

} // namespace dev
