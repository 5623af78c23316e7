#include "formats/bmp.h"

#include <gtest/gtest.h>

#include "support/bytes.h"

namespace {

const Raster kRows{{9, 3}, Hex("01 80 00 00  02 00 00 00  03 80 00 00")};

TEST(Bmp, FindsThePixelsBehindAnyHeaderAndGap) {
    for (const BmpLayout layout :
         {BmpLayout{}, {.infoSize = 124}, {.gap = 10}, {.infoSize = 108, .gap = 2}}) {
        const auto bmp = ReadMonochromeBmp(BmpFile(kRows, layout));
        ASSERT_TRUE(bmp);
        EXPECT_EQ(bmp->size, kRows.size);
        EXPECT_EQ(bmp->bits, kRows.bits);
    }
}

TEST(Bmp, TurnsATopDownFileOver) {
    EXPECT_EQ(ReadMonochromeBmp(BmpFile(kRows, {.topDown = true})).value().bits,
              Hex("03 80 00 00  02 00 00 00  01 80 00 00"));
}

TEST(Bmp, InvertsAFileWhosePaletteStartsWithWhite) {
    EXPECT_EQ(ReadMonochromeBmp(BmpFile(kRows, {.infoSize = 108, .zeroIsWhite = true})).value().bits,
              Hex("FE 7F FF FF  FD FF FF FF  FC 7F FF FF"));
}

TEST(Bmp, PixelsFollowTheColorTableWhenTheOffsetIsOfNoUse) {
    for (const uint8_t offset : {0, 54, 200}) {
        Bytes file = BmpFile(kRows);
        file[10] = offset;
        EXPECT_EQ(ReadMonochromeBmp(file).value().bits, kRows.bits) << +offset;
    }
}

TEST(Bmp, RefusesEveryShortenedFile) {
    const Bytes file = BmpFile(kRows, {.infoSize = 108, .gap = 4});
    for (size_t size = 0; size < file.size(); ++size) {
        EXPECT_FALSE(ReadMonochromeBmp(Bytes(file.begin(), file.begin() + size))) << size;
    }
}

TEST(Bmp, RefusesOtherDepthsAndUnsoundSizes) {
    EXPECT_FALSE(ReadMonochromeBmp(BmpFile(kRows, {.bitCount = 24})));
    for (const RasterSize size :
         {RasterSize{0, 3}, {9, 0}, {-9, 3}, {9, INT32_MIN}, {INT32_MAX, INT32_MAX}}) {
        EXPECT_FALSE(ReadMonochromeBmp(BmpFile({size, kRows.bits}))) << size.width << " x " << size.height;
    }
}

TEST(Bmp, IsNotWholeWithItsPixelsInsideItsHeaders) {
    for (const auto& [offset, isWhole] : {std::pair{0, true}, {5, false}, {53, false}, {62, true}}) {
        Bytes file = BmpFile(kRows);
        file[10] = offset;
        EXPECT_EQ(IsWholeBmp(file), isWhole) << offset;
    }
}

TEST(Bmp, IsNotWholeWithRunsThatUnpackToAnAbsurdSize) {
    const auto runs = [](RasterSize size) {
        Bytes file = BmpFile({size, {}}, {.bitCount = 8});
        file[30] = 1;
        return file;
    };
    EXPECT_TRUE(IsWholeBmp(runs({600, 600})));
    EXPECT_FALSE(IsWholeBmp(runs({60000, 60000})));
}

}  // namespace
