/*
 * Makes square pictures for combo boxes: MakeSwatch fills a bitmap with a colour, and the caller's
 * `finish` draws over it. The caller owns the result.
 */
#include "dialogs/swatch.h"

namespace {

constexpr RECT kSquare{0, 0, kComboPictureSize, kComboPictureSize};

UniqueBitmap MakeSwatch(HDC target, COLORREF color, auto finish) {
    const MemoryDC canvas(target);
    UniqueBitmap swatch(CreateCompatibleBitmap(target, kComboPictureSize, kComboPictureSize));
    if (!canvas || !swatch) return {};
    const SelectedObject selection(canvas.Get(), swatch.Get());
    FillSolid(canvas.Get(), kSquare, color);
    // Has to run while the bitmap is still selected into the canvas.
    finish(canvas.Get());
    return swatch;
}

}  // namespace

UniqueBitmap PlainSwatch(HDC target, COLORREF color) {
    return MakeSwatch(target, color, [](HDC) {});
}

UniqueBitmap PatternSwatch(HDC target, COLORREF ink, HBITMAP pattern) {
    // SRCPAINT combines the bits with OR: black, all zeros, lets the ink through, and white stays
    // white.
    return MakeSwatch(target, ink, [&](HDC canvas) { DrawPicture(canvas, kSquare, pattern, SRCPAINT); });
}

UniqueBitmap ContrastSwatch(HDC target, COLORREF shading, HBITMAP glyph) {
    return MakeSwatch(target, shading, [&](HDC canvas) {
        // The glyph's top left pixel must show its background, since that colour is left out.
        DrawTransparentPicture(canvas, kSquare, glyph, CornerColor(glyph));
    });
}

void MeasureComboItem(HWND dialog, MEASUREITEMSTRUCT& item) {
    const UniqueBitmap swatch = LoadPicture(dialog, IDB_SWATCH_BLACK);
    if (swatch) item.itemHeight = PictureSize(swatch.Get()).cy;
}
