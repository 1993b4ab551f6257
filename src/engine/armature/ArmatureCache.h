// The armatures that can be created by name: those of the files that were added. An armature that exists goes on
// working after its file is removed.
#pragma once

#include "engine/core/MissingAsset.h"
#include "engine/core/Object.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct ArmatureData;

class ArmatureCache {
public:
    static ArmatureCache& shared();

    ArmatureCache();
    ~ArmatureCache();

    // Adds `base` + ".xml", with the sheet `base` + ".plist" and its picture. Repeats are cheap and not counted. Throws
    // MissingAsset, naming the file, when one is missing or malformed.
    void add(std::string_view base);

    // The same for armatures that the caller can do without: false, with an error in the log.
    bool addIfPresent(std::string_view base);

    // Removes the armatures and the sheet that add() gave the same name for. If one of them is asked for after all, as
    // by a scene whose predecessor unloaded what both use, the file is added again.
    void remove(std::string_view base);

    // Null when there is none. Where two files hold one name, the one added last gives it.
    const ArmatureData* find(std::string_view name);

    // The names of the armatures of `base`, as add() gave it; none when it is not added.
    std::vector<std::string> namesIn(std::string_view base) const;

    // The same for an armature that has to be there: throws MissingAsset, naming the file when the armature's own was
    // removed and cannot be added again, or was refused as it was added (the file that gives an armature is named for
    // it, and the last file refused before its names could all be read for an armature that no file holds), and the
    // armature when no file that was added holds it.
    const ArmatureData& armature(std::string_view name);

    // For an armature that no loaded file holds: whether its file was refused as it was added, or may have been, since
    // a refused file could not be read to its end for the names that it holds. Its absence is then that refusal, told
    // already.
    bool isRefused(std::string_view name) const;

private:
    void refuse(std::string_view base, const MissingAsset& missing);
    // Null when no file holds the name; throws MissingAsset when the armature's removed file cannot be added again.
    const ArmatureData* findOrThrow(std::string_view name);

    struct File {
        std::string base;
        std::vector<Ref<ArmatureData>> armatures;
    };

    std::map<std::string, std::string, std::less<>> m_removed; // The file of each armature that has been removed.
    // Why the file named for an armature was refused, by that name: so that the armature's absence is the file's
    // refusal, told as the file was, and not a second fault of its own.
    std::map<std::string, MissingAsset, std::less<>> m_refused;
    // The refused files that could not be read to their end for their names, the last refused last: the refusal that
    // an armature which no file holds is taken for.
    std::vector<std::pair<std::string, MissingAsset>> m_unread;
    std::vector<File> m_files;
};

} // namespace engine
