#include "formats/content_mask.h"

#include <gtest/gtest.h>

#include "support/bytes.h"

namespace {

Raster MaskOf(RasterSize size, unsigned bitsPerPixel, const Bytes& pixels) {
    Raster mask = Noise({40, 40});  // As an earlier page left it.
    MakeContentMask({size, bitsPerPixel, pixels.data(), pixels.size()}, mask);
    return mask;
}

TEST(ContentMask, AnyByteBelowFullClearsTheBitOfItsPixelOnly) {
    for (const size_t pixelSize : {1, 3}) {
        for (const int width : {3, 16, 37}) {
            for (size_t byte = 0; byte < 2 * width * pixelSize; ++byte) {
                Bytes pixels(2 * width * pixelSize, 0xFF);
                pixels[byte] = 0xFE;
                const size_t x = byte / pixelSize % width;
                const size_t y = byte / pixelSize / width;
                Bytes expected(RowStride(width) * 32, 0xFF);
                expected[y * RowStride(width) + x / 8] ^= 0x80 >> x % 8;
                ASSERT_EQ(MaskOf({width, 2}, 8 * pixelSize, pixels).bits, expected) << width << ", " << byte;
            }
        }
    }
}

TEST(ContentMask, OtherDepthsAreCopiedAsFarAsBothReach) {
    EXPECT_EQ(MaskOf({8, 2}, 1, Bytes(8, 0x55)).bits, Joined({Bytes(8, 0x55), Bytes(120, 0)}));
    EXPECT_EQ(MaskOf({8, 32}, 32, Bytes(1024, 0x55)).bits, Bytes(128, 0x55));
}

}  // namespace
