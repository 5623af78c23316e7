// Making the bytes that tests feed in and expect.
#pragma once

#include <cstring>
#include <random>
#include <sstream>

#include "formats/raster.h"

// Hex("C0 00 F8 53")
inline Bytes Hex(const std::string& text) {
    std::istringstream digits(text);
    Bytes bytes;
    for (unsigned byte = 0; digits >> std::hex >> byte;) bytes.push_back(byte);
    return bytes;
}

inline Bytes Joined(std::initializer_list<ByteView> parts) {
    Bytes bytes;
    for (const ByteView part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

// The same for the same size. Its padding is noise too.
inline Raster Noise(RasterSize size) {
    std::minstd_rand random(size.width * 31 + size.height);
    Raster raster{size, Bytes(size.ByteCount())};
    for (uint8_t& byte : raster.bits) byte = random() >> 8;
    return raster;
}

// Rows count in the order of memory.
inline bool IsWhiteAt(RasterView raster, int x, int row) { return raster.Row(row)[x / 8] & 0x80 >> x % 8; }

inline Raster Negative(Raster raster) {
    for (uint8_t& byte : raster.bits) byte = ~byte;
    return raster;
}

struct BmpLayout {
    uint32_t infoSize = 40;
    uint32_t gap = 0;  // Between the colour table and the pixels.
    uint16_t bitCount = 1;
    bool topDown = false;
    bool zeroIsWhite = false;
};

// A BMP file that holds the rows as they are.
inline Bytes BmpFile(const Raster& rows, BmpLayout layout = {}) {
    const uint32_t pixelOffset = 14 + layout.infoSize + 8 + layout.gap;
    Bytes file(pixelOffset);
    const auto put = [&](size_t place, auto value) { std::memcpy(&file[place], &value, sizeof value); };
    put(0, uint16_t{0x4D42});
    put(10, pixelOffset);
    put(14, layout.infoSize);
    put(18, rows.size.width);
    put(22, layout.topDown ? -rows.size.height : rows.size.height);
    put(26, uint16_t{1});
    put(28, layout.bitCount);
    put(14 + layout.infoSize + (layout.zeroIsWhite ? 0 : 4), uint32_t{0xFFFFFF});
    return Joined({file, rows.bits});
}
