// A 1-bit picture: the leftmost pixel in a byte's top bit, rows padded to 32 bits, 0 ink and 1 white.
// Whoever hands one over says which row comes first.
#pragma once

#include "formats/bytes.h"

// No page or image comes near these: A0 at 1200 dots per inch is 39,700 x 56,200 pixels.
inline constexpr int64_t kMaxRasterSide = 1 << 20;
inline constexpr size_t kMaxRasterBytes = 512 << 20;

struct RasterSize {
    int32_t width = 0;
    int32_t height = 0;

    bool operator==(const RasterSize&) const = default;

    // Neither empty nor absurd. Only such a size may be computed with.
    constexpr bool IsSound() const {
        return width > 0 && height > 0 && width <= kMaxRasterSide && height <= kMaxRasterSide &&
               ByteCount() <= kMaxRasterBytes;
    }
    constexpr size_t Stride() const { return RowStride(width); }
    constexpr size_t ByteCount() const { return Stride() * height; }
};

template <class Byte>
struct RasterSpan {
    RasterSize size;
    std::span<Byte> bits;

    bool IsWhole() const { return size.IsSound() && bits.size() >= size.ByteCount(); }
    std::span<Byte> Row(size_t index) const { return bits.subspan(index * size.Stride(), size.Stride()); }
};
using RasterView = RasterSpan<const uint8_t>;
using RasterCanvas = RasterSpan<uint8_t>;

struct Raster {
    RasterSize size;
    Bytes bits;

    RasterView View() const { return {size, bits}; }
    RasterCanvas Canvas() { return {size, bits}; }
};
