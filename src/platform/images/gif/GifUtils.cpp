/*
 * Decodes a GIF in two passes over the same bytes. decode() checks the signature, then
 * hasReasonableSize() walks the records and adds up the sizes they claim; only after that is the
 * file opened anew and handed to DGifSlurp. Each pass reads through its own copy of the view,
 * which shrinks as giflib consumes it, so the second starts at the beginning again.
 */
#include "platform/images/gif/GifUtils.h"

#include "engine/render/Image.h"

#include <gif_lib.h>

#include <cstddef>
#include <cstdint>

namespace GifUtils {

namespace {

constexpr int kMaxImages = 4096;
// 64 << 20 is 67,108,864 pixels in total: 64 images of 1024 by 1024 reach it exactly and still
// pass.
constexpr std::int64_t kMaxPixelsOfAllImages = 64 << 20;

int readFromView(GifFileType* record, GifByteType* buffer, int wanted) {
    auto& rest = *static_cast<std::string_view*>(record->UserData);
    // Near the end this gives fewer bytes than wanted, down to 0, which giflib takes as a failed
    // read.
    const std::size_t count = rest.copy(reinterpret_cast<char*>(buffer), wanted);
    rest.remove_prefix(count);
    return static_cast<int>(count);
}

// The record reads from `rest` and shortens it.
Record open(std::string_view& rest) {
    // giflib keeps the address of `rest`, so the view must outlive the reading; decode() has
    // finished reading before its own view ends.
    int error = 0;
    return Record(DGifOpen(&rest, readFromView, &error));
}

bool fitsTexture(int width, int height) {
    return width > 0 && height > 0 && width <= engine::kMaxTextureSide && height <= engine::kMaxTextureSide;
}

// Steps over the data blocks of an image or an extension, with the pair of giflib functions that reads them.
bool skipBlocks(GifFileType& record, auto readFirst, auto readNext) {
    int code = 0;
    GifByteType* block = nullptr;
    int status = readFirst(&record, &code, &block);
    while (status == GIF_OK && block)
        status = readNext(&record, &block);
    return status == GIF_OK;
}

// DGifSlurp allocates whatever each image claims to need, so the claims are read first, in a pass of their own.
bool hasReasonableSize(std::string_view bytes) {
    const Record record = open(bytes);
    if (!record || !fitsTexture(record->SWidth, record->SHeight))
        return false;

    std::int64_t pixels = 0;
    for (GifRecordType type{}; DGifGetRecordType(record.get(), &type) == GIF_OK;) {
        // The only way to succeed: a file that breaks off before its terminator, or has no image,
        // is refused.
        if (type == TERMINATE_RECORD_TYPE)
            return record->ImageCount > 0;
        if (type == EXTENSION_RECORD_TYPE) {
            if (!skipBlocks(*record, DGifGetExtension, DGifGetExtensionNext))
                return false;
            continue;
        }
        if (DGifGetImageDesc(record.get()) != GIF_OK || !fitsTexture(record->Image.Width, record->Image.Height))
            return false;
        pixels += std::int64_t{record->Image.Width} * record->Image.Height;
        if (pixels > kMaxPixelsOfAllImages || record->ImageCount > kMaxImages ||
            !skipBlocks(*record, DGifGetCode, DGifGetCodeNext))
            return false;
    }
    return false;
}

} // namespace

void RecordCloser::operator()(GifFileType* record) const {
    int error = 0;
    DGifCloseFile(record, &error);
}

bool isGifFile(std::string_view bytes) {
    return bytes.starts_with("GIFVER") || bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a");
}

Record decode(std::string_view bytes) {
    if (!isGifFile(bytes) || !hasReasonableSize(bytes))
        return nullptr;
    Record record = open(bytes);
    if (!record || DGifSlurp(record.get()) != GIF_OK)
        return nullptr;
    return record;
}

} // namespace GifUtils
