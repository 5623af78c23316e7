#include "formats/bmp.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

// The file header, and the fields with which every info header starts.
struct [[gnu::packed]] BmpHeaders {
    uint8_t fileFields[10];
    uint32_t pixelOffset;
    uint32_t infoSize;
    int32_t width;
    int32_t height;  // Negative when the top row comes first.
    uint16_t planes;
    uint16_t bitCount;
    uint32_t compression;
    uint32_t packedSize;

    bool IsRunLengthEncoded() const { return compression == 1 || compression == 2; }
};

constexpr size_t kFileHeaderSize = 14;
constexpr size_t kSmallestInfoSize = 40;
constexpr size_t kColorTableSize = 8;

void ReverseRows(RasterCanvas raster) {
    for (int32_t top = 0, bottom = raster.size.height - 1; top < bottom; ++top, --bottom) {
        std::ranges::swap_ranges(raster.Row(top), raster.Row(bottom));
    }
}

}  // namespace

Raster MonochromeBmp::ToRaster() const {
    Raster image{pixels.size, Bytes(pixels.bits.begin(), pixels.bits.end())};
    if (topRowFirst) ReverseRows(image.Canvas());
    if (zeroIsWhite) std::ranges::transform(image.bits, image.bits.begin(), std::bit_not<uint8_t>());
    return image;
}

std::optional<MonochromeBmp> ViewMonochromeBmp(ByteView file) {
    BmpHeaders headers{};
    if (file.size() < sizeof headers) return std::nullopt;
    std::memcpy(&headers, file.data(), sizeof headers);
    if (headers.planes != 1 || headers.bitCount != 1 || headers.height < -kMaxRasterSide) return std::nullopt;

    const size_t colorTable = kFileHeaderSize + std::max<size_t>(headers.infoSize, kSmallestInfoSize);
    const size_t tableEnd = colorTable + kColorTableSize;
    if (tableEnd > file.size()) return std::nullopt;
    // Some writers leave the offset out; their pixels follow the colour table.
    const bool offsetIsValid = headers.pixelOffset >= tableEnd && headers.pixelOffset < file.size();
    const RasterView pixels{{headers.width, std::abs(headers.height)},
                            file.subspan(offsetIsValid ? headers.pixelOffset : tableEnd)};
    if (!pixels.IsWhole()) return std::nullopt;

    const bool zeroIsWhite = std::ranges::count(file.subspan(colorTable, 3), 0xFF) == 3;
    return MonochromeBmp{pixels, headers.height < 0, zeroIsWhite};
}

std::optional<Raster> ReadMonochromeBmp(ByteView file) {
    const std::optional<MonochromeBmp> bmp = ViewMonochromeBmp(file);
    return bmp ? std::optional(bmp->ToRaster()) : std::nullopt;
}

bool IsWholeBmp(ByteView file) {
    BmpHeaders headers{};
    if (file.size() < sizeof headers) return false;
    std::memcpy(&headers, file.data(), sizeof headers);
    if (headers.height < -kMaxRasterSide) return false;
    const RasterSize size{headers.width, std::abs(headers.height)};
    if (!size.IsSound() || headers.infoSize < kSmallestInfoSize) return false;

    // A few bytes of runs can stand for gigabytes.
    const size_t plainSize = RowStride(size.width, headers.bitCount) * size.height;
    if (plainSize > kMaxRasterBytes) return false;

    const size_t colorTableSize = headers.bitCount <= 8 ? size_t{4} << headers.bitCount : 0;
    const size_t tableStart = kFileHeaderSize + headers.infoSize;
    // A loader follows any offset but 0, wherever it leads.
    const size_t pixels = headers.pixelOffset ? headers.pixelOffset : tableStart + colorTableSize;
    const size_t pixelsEnd = pixels + (headers.IsRunLengthEncoded() ? headers.packedSize : plainSize);
    return pixels >= tableStart && pixelsEnd <= file.size();
}
