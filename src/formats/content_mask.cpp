#include "formats/content_mask.h"

#include <emmintrin.h>

#include <algorithm>
#include <array>

namespace {

constexpr uint8_t kWhite = 0xFF;
// A page has a hundred million bytes, so they are looked at sixteen pixels at a time.
constexpr size_t kGroup = 16;

// From one bit for each byte of four pixels, first byte lowest, to one for each pixel, first pixel highest.
template <size_t PixelSize>
constexpr auto kWhitePixels = [] {
    constexpr unsigned kAllBytes = (1 << PixelSize) - 1;
    std::array<uint8_t, 1 << 4 * PixelSize> table{};
    for (unsigned bytes = 0; bytes < table.size(); ++bytes) {
        for (unsigned pixel = 0; pixel < 4; ++pixel) {
            if ((bytes >> pixel * PixelSize & kAllBytes) == kAllBytes) table[bytes] |= 8 >> pixel;
        }
    }
    return table;
}();

template <size_t PixelSize>
void MaskGroup(const uint8_t* pixels, uint8_t* mask) {
    uint64_t whiteBytes = 0;
    for (size_t i = 0; i < PixelSize; ++i) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i * kGroup));
        whiteBytes |= static_cast<uint64_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(-1))))
                      << i * kGroup;
    }
    const auto four = [&](size_t index) {
        constexpr auto& kTable = kWhitePixels<PixelSize>;
        return kTable[(whiteBytes >> index * 4 * PixelSize) % kTable.size()];
    };
    mask[0] = four(0) << 4 | four(1);
    mask[1] = four(2) << 4 | four(3);
}

template <size_t PixelSize>
void MaskRows(const PageImage& image, RasterCanvas mask) {
    const size_t width = image.size.width;
    for (int y = 0; y < image.size.height; ++y) {
        const uint8_t* const pixels = image.pixels + y * width * PixelSize;
        uint8_t* const row = mask.Row(y).data();
        size_t x = 0;
        for (; x + kGroup <= width; x += kGroup) MaskGroup<PixelSize>(pixels + x * PixelSize, row + x / 8);
        if (x == width) continue;

        std::array<uint8_t, kGroup * PixelSize> rest{};
        rest.fill(kWhite);
        std::copy_n(pixels + x * PixelSize, (width - x) * PixelSize, rest.begin());
        MaskGroup<PixelSize>(rest.data(), row + x / 8);
    }
}

}  // namespace

void MakeContentMask(const PageImage& image, Raster& mask) {
    mask.size = {image.size.width, (image.size.height + 31) / 32 * 32};
    const bool hasPixels = image.bitsPerPixel == 24 || image.bitsPerPixel == 8;
    mask.bits.assign(mask.size.ByteCount(), hasPixels ? kWhite : 0);
    switch (image.bitsPerPixel) {
        case 24: MaskRows<3>(image, mask.Canvas()); break;
        case 8: MaskRows<1>(image, mask.Canvas()); break;
        default: std::copy_n(image.pixels, std::min(image.byteCount, mask.bits.size()), mask.bits.begin());
    }
}
