// Results stored by the digest of what made them, outside the checkout, so that other presets and clones only copy.
// Any thread and any number of processes may use one folder. A cache that cannot be written is merely slow.
#pragma once

#include "bake/core/Disk.h"

#include <initializer_list>
#include <optional>

namespace bake {

// A digest of the inputs, in hexadecimal. It includes the version of the baker's formats.
std::string digest(std::initializer_list<std::string_view> inputs);

fs::path userCacheFolder();

class Cache {
public:
    explicit Cache(fs::path folder) : m_folder(std::move(folder)) {}

    std::optional<std::string> find(const std::string& key) const;
    void store(const std::string& key, std::string_view bytes) const;

private:
    fs::path pathOf(const std::string& key) const;

    fs::path m_folder;
};

} // namespace bake
