// Writes small GIF files byte by byte, so that a test can also write wrong ones. The global colour map holds red,
// green, blue and white, and pixels are spelt "rgbw"; "?" is an index beyond the map.
#pragma once

#include <string>
#include <string_view>

namespace test {

class GifFile {
public:
    struct Control {
        int delay = 10; // Hundredths of a second.
        int disposal = 0;
        char transparent = 0;
    };

    GifFile(int width, int height, int backgroundIndex = 3) {
        word(width).word(height).byte(0x81).byte(backgroundIndex).byte(0);
        raw({"\xFF\0\0\0\xFF\0\0\0\xFF\xFF\xFF\xFF", 12});
    }

    GifFile& control(Control fields) {
        raw("\x21\xF9\x04").byte(fields.disposal << 2 | (fields.transparent != 0)).word(fields.delay);
        return byte(fields.transparent ? indexOf(fields.transparent) : 0).byte(0);
    }

    // A clear code before each pixel keeps every code of the compressed stream one byte wide.
    GifFile& image(int left, int top, int width, int height, std::string_view pixels, std::string_view ownMap = {}) {
        constexpr int kCodeSize = 7;
        constexpr int kClear = 1 << kCodeSize;
        byte(0x2C).word(left).word(top).word(width).word(height).byte(ownMap.empty() ? 0 : 0x80).raw(ownMap);
        byte(kCodeSize);
        for (const char pixel : pixels)
            byte(2).byte(kClear).byte(indexOf(pixel));
        return byte(1).byte(kClear + 1).byte(0);
    }

    GifFile& raw(std::string_view bytes) {
        m_bytes += bytes;
        return *this;
    }

    std::string bytes() const { return m_bytes + ';'; }

private:
    static int indexOf(char pixel) { return static_cast<int>(std::string_view("rgbw?").find(pixel)); }

    GifFile& byte(int value) {
        m_bytes += static_cast<char>(value);
        return *this;
    }
    GifFile& word(int value) { return byte(value).byte(value >> 8); }

    std::string m_bytes = "GIF89a";
};

} // namespace test
