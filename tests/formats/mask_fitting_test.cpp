// The fittings work on bytes. These tests say, pixel by pixel, where each pixel of the mask comes from.
#include "formats/mask_fitting.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/bytes.h"

namespace {

constexpr RasterSize kPage{310, 121};  // 40 bytes a row.

struct Place {
    int x, y;
};

Raster Fitted(const Raster& output, RasterSize page = kPage) {
    Raster mask = Noise(FittedSize(output.size, page));
    FitToPage(output.View(), page, mask.Canvas());
    return mask;
}

// Both places count from the top left.
void ExpectPixelsFrom(RasterSize size, const std::function<Place(int x, int y)>& source) {
    SCOPED_TRACE(testing::Message() << "output of " << size.width << " x " << size.height);
    const Raster output = Noise(size);
    const Raster mask = Fitted(output);
    ASSERT_EQ(mask.size, kPage);
    for (int y = 0; y < kPage.height; ++y) {
        for (int x = 0; x < kPage.width; ++x) {
            const Place from = source(x, y);
            const bool outside = from.x < 0 || from.x >= size.width || from.y < 0 || from.y >= size.height;
            ASSERT_EQ(IsWhiteAt(mask.View(), x, kPage.height - 1 - y),
                      outside || IsWhiteAt(output.View(), from.x, from.y))
                << "at " << x << ", " << y;
        }
    }
}

int FloorDivide(int a, int b) { return a / b - (a % b < 0); }
int Wrap(int a, int b) { return a - FloorDivide(a, b) * b; }

// The row's distance below the top of the tile in the page's centre.
int BelowCenterTile(int y, RasterSize tile) { return y - (kPage.height / 2 - tile.height / 2); }
bool IsInShiftedBand(int y, RasterSize tile) {
    return FloorDivide(BelowCenterTile(y, tile), tile.height) % 2 != 0;
}
// The tile's column at the page's left edge, in whole bytes.
int LeftColumn(RasterSize tile) { return Wrap(tile.width / 2 - kPage.width / 2, tile.width) / 8 * 8; }

TEST(MaskFitting, AnOutputOfNearlyThePagesSizeStaysAsItIs) {
    for (const RasterSize size : {kPage, {278, 113}, {342, 129}}) {
        Raster output = Noise(size);
        const Raster mask = Fitted(output);
        EXPECT_EQ(mask.size, (RasterSize{size.width, std::min(size.height, kPage.height)}));
        output.bits.resize(mask.size.ByteCount());
        EXPECT_EQ(mask.bits, output.bits);
    }
}

TEST(MaskFitting, ALargerOutputIsCutAroundItsCenter) {
    for (const RasterSize size : {RasterSize{343, 130}, {500, 200}}) {
        ExpectPixelsFrom(size, [&](int x, int y) {
            return Place{x + (size.width - kPage.width) / 16 * 8, y + (size.height - kPage.height) / 2};
        });
    }
}

// The last three lie on the borders to the other fittings.
TEST(MaskFitting, ASmallOutputIsLaidLikeBricks) {
    for (const RasterSize size : {RasterSize{32, 10},
                                  {24, 7},
                                  {8, 1},
                                  {50, 24},
                                  {100, 40},
                                  {17, 8},
                                  {277, 112},
                                  {278, 50},
                                  {64, 113}}) {
        const int period = size.width / 8 * 8;
        const int shift = period / 16 * 8 + (size.width / 2 % 8 ? 4 : 0);
        ExpectPixelsFrom(size, [&](int x, int y) {
            return Place{(x + LeftColumn(size) + (IsInShiftedBand(y, size) ? shift : 0)) % period,
                         Wrap(BelowCenterTile(y, size), size.height)};
        });
    }
}

TEST(MaskFitting, AnOutputNarrowerThanAByteRepeatsInEveryByte) {
    const Raster mask = Fitted({{1, 1}, Bytes(4, 0)}, {64, 16});
    EXPECT_EQ(mask.bits, Bytes(8 * 16, 0x7F));
    ExpectPixelsFrom({5, 3}, [](int x, int y) {
        return Place{(x + (IsInShiftedBand(y, {5, 3}) ? 4 : 0)) % 8, Wrap(BelowCenterTile(y, {5, 3}), 3)};
    });
}

TEST(MaskFitting, AWideOutputIsLaidInBands) {
    for (const RasterSize size : {RasterSize{320, 20},
                                  {328, 33},
                                  {400, 112},
                                  {413, 30},
                                  {279, 20},
                                  {300, 50},
                                  {400, 125},
                                  {320, 300}}) {
        const int period = size.width / 8 * 8;
        const int nudge = size.width & 8 ? 4 : 0;
        ExpectPixelsFrom(size, [&](int x, int y) {
            const bool isHigher = size.height > kPage.height;
            const int row = isHigher ? y : Wrap(BelowCenterTile(y, size), size.height);
            if (!isHigher && IsInShiftedBand(y, size)) return Place{Wrap(x - 160 - nudge, period), row};
            return Place{x + FloorDivide(size.width - 320, 16) * 8, row};
        });
    }
}

TEST(MaskFitting, AHighOutputIsRepeatedAcross) {
    for (const RasterSize size : {RasterSize{64, 200}, {61, 121}, {278, 130}, {100, 114}, {3, 130}}) {
        ExpectPixelsFrom(size, [&](int x, int y) {
            return Place{(x + LeftColumn(size)) % ((size.width + 7) / 8 * 8),
                         y + FloorDivide(size.height - kPage.height, 2)};
        });
    }
}

// Run with AddressSanitizer, this also shows that no read or write leaves its buffer.
TEST(MaskFitting, EverySizeFillsTheWholeMask) {
    for (const RasterSize page : {RasterSize{1, 1}, {33, 10}, {70, 21}}) {
        for (int width = 1; width < 120; ++width) {
            for (int height = 1; height < 36; ++height) {
                const RasterSize size{width, height};
                const Raster mask = Fitted({size, Bytes(size.ByteCount(), 0xFF)}, page);
                ASSERT_EQ(mask.bits, Bytes(mask.bits.size(), 0xFF)) << width << " x " << height;
            }
        }
    }
}

TEST(BackgroundTile, WhitensTheMaskFromItsPhaseOn) {
    const struct {
        RasterSize tile, mask;
        int firstColumn, rotation;
    } kCases[] = {
        {{64, 64}, {4800, 200}, 0, 60}, {{70, 5}, {4800, 20}, 8, 0}, {{3, 3}, {100, 10}, 0, 2},
        {{21, 7}, {90, 30}, 0, 2},      {{128, 16}, {40, 6}, 40, 5},
    };
    for (const auto& [tileSize, maskSize, firstColumn, rotation] : kCases) {
        const Raster tile = Noise(tileSize);
        const Raster before = Noise(maskSize);
        Raster mask = before;
        TileBackgroundPattern(tile.View(), mask.Canvas());

        for (int y = 0; y < maskSize.height; ++y) {
            const int row = maskSize.height - 1 - y;
            const int tileRow = Wrap(rotation - 1 - y, tileSize.height);
            for (int x = 0; x < maskSize.width; ++x) {
                const bool white = IsWhiteAt(tile.View(), (x + firstColumn) % tileSize.width, tileRow);
                ASSERT_EQ(IsWhiteAt(mask.View(), x, row), IsWhiteAt(before.View(), x, row) || white)
                    << "tile " << tileSize.width << " at " << x << ", " << y;
            }
        }
    }
}

}  // namespace
