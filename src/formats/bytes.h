// Byte buffers, and the row layout that every bitmap here shares.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Bytes in a bitmap row, which is padded to 32 bits.
constexpr size_t RowStride(size_t width, size_t bitsPerPixel = 1) {
    return (width * bitsPerPixel + 31) / 32 * 4;
}
