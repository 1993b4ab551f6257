// Recognises and decodes GIF files, with giflib. They come from the network, so one that is damaged, or that would
// take an unreasonable amount of memory, is refused before its pictures are decoded.
#pragma once

#include <memory>
#include <string_view>

struct GifFileType;

namespace GifUtils {

struct RecordCloser {
    void operator()(GifFileType* record) const;
};

using Record = std::unique_ptr<GifFileType, RecordCloser>;

bool isGifFile(std::string_view bytes);

// Null when the file is refused. A record has a screen that fits a texture, and at least one image.
Record decode(std::string_view bytes);

} // namespace GifUtils
