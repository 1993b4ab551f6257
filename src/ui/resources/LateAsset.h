// The files that a screen shows long after it opened: on a timer, at a touch, with the boss, at the end of an
// animation. Each class that shows such a file declares it once, as one of these handles at namespace scope, and shows
// it through the handle; the handle also enters itself in the list of the place that shows it. The place's preparation
// then checks that whole list (LateAsset::checkAll), so that what is shown late and what is checked early are the same
// files by construction, and a place that could not show one of them does not open.
//
// The handles live for the program's life. Showing through a handle throws MissingAsset like the checked load that it
// wraps; after a check that passed it does not, since what was checked stays loaded, and is not read again, until the
// place releases it.
#pragma once

#include "engine/core/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Armature;
class BitmapLabel;
class Sprite;
struct SpriteFrame;
} // namespace engine

namespace UI {

// Where a late file is shown, and so which preparation checks it.
enum class ShownIn {
    Stage,     // Every stage, the boss's included.
    BossStage, // Only a boss's stage.
    FlowerValley,
};

// What the check of a handle reads: a file, or a frame of a sheet.
struct LatePart {
    std::string file;
    std::string frame; // Empty for the whole file.
};

class LateAsset {
public:
    LateAsset(const LateAsset&) = delete;
    LateAsset& operator=(const LateAsset&) = delete;

    // Loads every file that `place` shows late, for the round that it plays: throws MissingAsset for the first that is
    // missing or damaged. A boss stage also checks what every stage shows.
    static void checkAll(ShownIn place, int roundIndex);

    // What checkAll() reads, in its order.
    static std::vector<LatePart> partsOf(ShownIn place, int roundIndex);

    // Lets go of what the place loaded for its late files, when the place is done with them.
    static void releaseAll(ShownIn place);

protected:
    explicit LateAsset(ShownIn place);
    ~LateAsset() = default;

    virtual void check(int roundIndex) const = 0;
    virtual void addParts(int roundIndex, std::vector<LatePart>& parts) const = 0;
    virtual void release() const {}

    ShownIn place() const { return m_place; }

private:
    static std::vector<const LateAsset*>& registered();
    static bool checkedIn(ShownIn asset, ShownIn place);

    ShownIn m_place;
};

// A picture file.
class LatePicture final : public LateAsset {
public:
    LatePicture(ShownIn place, const char* file) : LateAsset(place), m_file(file) {}

    const char* file() const { return m_file; }
    engine::SpriteFrame& frame() const;
    engine::Sprite* sprite() const;

private:
    void check(int roundIndex) const override;
    void addParts(int roundIndex, std::vector<LatePart>& parts) const override;
    void release() const override;

    const char* m_file;
};

// A frame of a sheet, which is loaded when it is first asked for.
class LateFrame final : public LateAsset {
public:
    LateFrame(ShownIn place, const char* sheet, const char* name) : LateAsset(place), m_sheet(sheet), m_name(name) {}

    engine::SpriteFrame& frame() const;

private:
    void check(int roundIndex) const override;
    void addParts(int roundIndex, std::vector<LatePart>& parts) const override;

    const char* m_sheet;
    const char* m_name;
};

// A family of frames of one sheet, of which the round and a variant from 0 to `variants` - 1 choose one; the check
// reads all the variants of the round that is played.
class LateFrames final : public LateAsset {
public:
    using Namer = std::string (*)(int roundIndex, int variant);

    LateFrames(ShownIn place, const char* sheet, int variants, Namer name)
        : LateAsset(place), m_sheet(sheet), m_variants(variants), m_name(name) {}

    int variants() const { return m_variants; }
    // Throws MissingAsset also for a variant out of the family, naming the frame that was asked for.
    engine::SpriteFrame& frame(int roundIndex, int variant) const;

private:
    void check(int roundIndex) const override;
    void addParts(int roundIndex, std::vector<LatePart>& parts) const override;

    const char* m_sheet;
    int m_variants;
    Namer m_name;
};

// A bitmap font.
class LateFont final : public LateAsset {
public:
    LateFont(ShownIn place, const char* file) : LateAsset(place), m_file(file) {}

    const char* file() const { return m_file; }
    engine::BitmapLabel* label(std::string_view text) const;

private:
    void check(int roundIndex) const override;
    void addParts(int roundIndex, std::vector<LatePart>& parts) const override;

    const char* m_file;
};

// An armature file (`base` + ".xml", with its sheet and picture) and the armature of it that is shown. The check
// loads the file; releasing the place unloads it.
class LateArmature final : public LateAsset {
public:
    LateArmature(ShownIn place, const char* base, const char* name) : LateAsset(place), m_base(base), m_name(name) {}

    // A new armature of that name, made by engine::create<T>(name) for a class that derives from Armature. Never null.
    template <class T>
    T& create() const {
        load();
        T* made = engine::create<T>(std::string_view(m_name));
        if (!made)
            missing();
        return *made;
    }

private:
    void check(int roundIndex) const override;
    void addParts(int roundIndex, std::vector<LatePart>& parts) const override;
    void release() const override;

    void load() const;
    [[noreturn]] void missing() const;

    const char* m_base;
    const char* m_name;
};

} // namespace UI
