/*
 * Draws a small icon onto a plain ground and reads the pixels back, to check which of them
 * MaskedBitmap leaves out.
 */
#include "controls/masked_bitmap.h"

#include <gtest/gtest.h>

#include "driver/picture.h"

namespace {

constexpr COLORREF kKey = RGB(0, 128, 128);
constexpr COLORREF kRed = RGB(200, 10, 10);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGround = RGB(90, 60, 240);

// Red, a hole and white in the top row; black and the background below.
MaskedBitmap MakeIcon() {
    // Of the four corners, only the lower right has kKey, and Create is not told the colour.
    const COLORREF colors[] = {kRed, kKey, kWhite, 0, kKey, kKey};
    std::vector<RGBQUAD> pixels;
    for (const COLORREF color : colors)
        pixels.push_back({GetBValue(color), GetGValue(color), GetRValue(color)});
    MaskedBitmap icon;
    // The source bitmap is destroyed when this statement ends, so the icon must be drawable
    // without it.
    EXPECT_TRUE(icon.Create(UniqueBitmap(CreateBitmap(3, 2, 1, 32, pixels.data())).Get()));
    return icon;
}

standin::Picture MakeGround() {
    standin::Picture ground(6, 4);
    const RECT whole{0, 0, 6, 4};
    FillRect(ground.Context(), &whole, UniqueBrush(CreateSolidBrush(kGround)).Get());
    return ground;
}

std::vector<COLORREF> Row(const standin::Picture& picture, int y) {
    // An icon drawn at x = 2 fills columns 2 to 4, and column 1 shows that nothing spills to its
    // left.
    return {picture.At(1, y), picture.At(2, y), picture.At(3, y), picture.At(4, y)};
}

TEST(MaskedBitmap, LetsTheTargetShowWhereverTheCornerColourIs) {
    const standin::Picture target = MakeGround();
    MakeIcon().Draw(target.Context(), {2, 1});
    EXPECT_EQ(Row(target, 1), (std::vector{kGround, kRed, kGround, kWhite}));
    // Black is an ordinary colour here and must be drawn.
    EXPECT_EQ(Row(target, 2), (std::vector{kGround, RGB(0, 0, 0), kGround, kGround}));

    // The rectangle picks columns 1 and 2 of the icon's top row, the hole and white, which land in
    // columns 1 and 2 of the target.
    MakeIcon().Draw(target.Context(), {1, 0}, {1, 0, 3, 1});
    EXPECT_EQ(Row(target, 0), (std::vector{kGround, kWhite, kGround, kGround}));
}

TEST(MaskedBitmap, DrawsNothingAfterAFailedCreate) {
    MaskedBitmap icon = MakeIcon();
    // The icon held a picture before, so a failed Create must also drop the old one.
    EXPECT_FALSE(icon.Create(nullptr));
    const standin::Picture target = MakeGround();
    icon.Draw(target.Context(), {2, 1});
    EXPECT_EQ(Row(target, 1), std::vector(4, kGround));
}

}  // namespace
