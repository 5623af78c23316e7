/*
 * Chooses, loads and draws the small pictures. An ink, pattern, shading or contrast is turned into
 * a bitmap id or a colour through constant tables. The loaders return bitmaps that the caller
 * owns, and the drawing functions only borrow them. Both stretching functions go through Stretch,
 * which makes a memory DC for each call, so no state is kept between calls.
 */
#include "dialogs/pictures.h"

#include "base/files.h"
#include "formats/bmp.h"
#include "host/driver_files.h"

namespace {

// Indexed by the value of Pattern, so the order has to follow the enum.
constexpr UINT kPatternBitmaps[] = {
    IDB_PATTERN_WAVE,   IDB_PATTERN_TILE,    IDB_PATTERN_LEAF,    IDB_PATTERN_PLAID,   IDB_PATTERN_DIAMOND,
    IDB_PATTERN_SQUARE, IDB_PATTERN_LATTICE, IDB_PATTERN_CRYSTAL, IDB_PATTERN_CROSS,   IDB_PATTERN_PUNK,
    IDB_PATTERN_PEN,    IDB_PATTERN_RING,    IDB_PATTERN_LOCK,    IDB_PATTERN_CIRCUIT, IDB_PATTERN_GEAR,
    IDB_PATTERN_GRAPH,  IDB_PATTERN_MAIL,    IDB_PATTERN_FLOWER,  IDB_PATTERN_STREAM,  IDB_PATTERN_PAPER,
    IDB_SWATCH_BLACK,   IDB_PATTERN_GUARD,   IDB_PATTERN_CUSTOM,
};
// Catches an entry added on one side only. It compares the count, so two swapped entries would
// still compile.
static_assert(std::size(kPatternBitmaps) == static_cast<size_t>(Pattern::Custom) + 1);

// All that depends on the ink. The glyphs are indexed by contrast level, from 0.
struct InkFamily {
    COLORREF light, normal, dark;
    PreviewTints preview;
    UINT contrastGlyphs[kContrastLevels];
};

constexpr InkFamily kGrayFamily{
    RGB(226, 226, 226),
    RGB(144, 144, 144),
    RGB(44, 44, 44),
    {RGB(158, 158, 158), RGB(236, 236, 236)},
    {IDB_CONTRAST_GRAY_1, IDB_CONTRAST_GRAY_2, IDB_CONTRAST_GRAY_3, IDB_CONTRAST_GRAY_4, IDB_CONTRAST_GRAY_5,
     IDB_CONTRAST_GRAY_6, IDB_CONTRAST_GRAY_7, IDB_CONTRAST_GRAY_8, IDB_CONTRAST_GRAY_9},
};
constexpr InkFamily kCyanFamily{
    RGB(213, 255, 255),
    RGB(149, 255, 255),
    RGB(0, 255, 255),
    {RGB(138, 255, 255), RGB(236, 255, 255)},
    {IDB_CONTRAST_CYAN_1, IDB_CONTRAST_CYAN_2, IDB_CONTRAST_CYAN_3, IDB_CONTRAST_CYAN_4, IDB_CONTRAST_CYAN_5,
     IDB_CONTRAST_CYAN_6, IDB_CONTRAST_CYAN_7, IDB_CONTRAST_CYAN_8, IDB_CONTRAST_CYAN_9},
};
constexpr InkFamily kMagentaFamily{
    RGB(255, 213, 255),
    RGB(255, 149, 255),
    RGB(255, 0, 255),
    {RGB(255, 138, 255), RGB(255, 236, 255)},
    {IDB_CONTRAST_MAGENTA_1, IDB_CONTRAST_MAGENTA_2, IDB_CONTRAST_MAGENTA_3, IDB_CONTRAST_MAGENTA_4,
     IDB_CONTRAST_MAGENTA_5, IDB_CONTRAST_MAGENTA_6, IDB_CONTRAST_MAGENTA_7, IDB_CONTRAST_MAGENTA_8,
     IDB_CONTRAST_MAGENTA_9},
};

// Compares the name's id and nothing else of the ink. Whatever is neither cyan nor magenta, black
// included, ends in the gray family.
const InkFamily& FamilyOf(MarkColor ink) {
    if (ink.nameId == kCyan.nameId) return kCyanFamily;
    return ink.nameId == kMagenta.nameId ? kMagentaFamily : kGrayFamily;
}

// `blit` is StretchBlt or TransparentBlt, which differ only in the meaning of their last argument.
template <class Blit>
void Stretch(Blit blit, HDC context, const RECT& area, HBITMAP picture, DWORD last) {
    const MemoryDC source(context);
    // IsRectEmpty also holds when the right edge lies left of the left one, so a reversed area
    // draws nothing instead of a mirrored picture.
    if (!picture || !source || IsRectEmpty(&area)) return;
    // GDI allows a bitmap in one DC at a time, so the caller must not have the picture selected
    // elsewhere.
    const SelectedObject selection(source.Get(), picture);
    const SIZE size = PictureSize(picture);
    blit(context, area.left, area.top, area.right - area.left, area.bottom - area.top, source.Get(), 0, 0,
         size.cx, size.cy, last);
}

}  // namespace

MarkColor ShownInk(UINT colorNameId, UIRecord ui, PrivateDevMode job) {
    if (IsColorLocked(ui, job)) return kBlack;
    if (colorNameId == kCyan.nameId) return kCyan;
    return colorNameId == kMagenta.nameId ? kMagenta : kBlack;
}

UINT PatternBitmapId(Pattern pattern) {
    const auto index = static_cast<size_t>(pattern);
    // A negative value becomes a huge index through the cast and fails the same test.
    return kPatternBitmaps[index < std::size(kPatternBitmaps) ? index : 0];
}

COLORREF ShadingTint(MarkColor ink, Shading shading) {
    const InkFamily& family = FamilyOf(ink);
    if (shading == Shading::Light) return family.light;
    return shading == Shading::Dark ? family.dark : family.normal;
}

UINT ContrastGlyphId(MarkColor ink, uint32_t contrast) {
    // With nine levels the fallback is 9 / 2 = 4, the fifth glyph.
    return FamilyOf(ink).contrastGlyphs[contrast < kContrastLevels ? contrast : kContrastLevels / 2];
}

PreviewTints PreviewTintsOf(MarkColor ink) { return FamilyOf(ink).preview; }

UniqueBitmap LoadPicture(HWND window, UINT id) {
    const auto module = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE));
    return UniqueBitmap(LoadBitmapW(module, MAKEINTRESOURCEW(id)));
}

UniqueBitmap LoadPictureFile(const std::wstring& path) {
    // Not every system's loader notices a file that ends before its pixels do.
    const std::optional<Bytes> file = ReadWholeFile(path, kMaxRasterBytes);
    // The bytes serve this check alone, since LoadImageW opens the path itself.
    if (!file || !IsWholeBmp(*file)) return {};
    return UniqueBitmap(static_cast<HBITMAP>(
        LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
}

UniqueBitmap LoadPatternPicture(HWND window, CApiDriverObject* driver, Pattern pattern) {
    if (pattern == Pattern::Custom && driver) {
        // When the icon file cannot be loaded, control falls through to the module's own bitmap
        // for the custom pattern.
        if (UniqueBitmap icon = LoadPictureFile(DriverFile(*driver, kCustomTileIconFile))) return icon;
    }
    return LoadPicture(window, PatternBitmapId(pattern));
}

SIZE PictureSize(HBITMAP picture) {
    // Starts as zeros, which remain when GetObjectW fails, as it does for a null bitmap.
    BITMAP shape{};
    GetObjectW(picture, sizeof shape, &shape);
    return {shape.bmWidth, shape.bmHeight};
}

COLORREF CornerColor(HBITMAP picture) {
    // No particular device is needed to read one pixel, so this DC is one for the screen.
    const MemoryDC source(nullptr);
    if (!picture || !source) return CLR_INVALID;
    const SelectedObject selection(source.Get(), picture);
    return GetPixel(source.Get(), 0, 0);
}

void FillSolid(HDC context, const RECT& area, COLORREF color) {
    const UniqueBrush brush(CreateSolidBrush(color));
    FillRect(context, &area, brush.Get());
}

void DrawPicture(HDC context, const RECT& area, HBITMAP picture, DWORD operation) {
    Stretch(StretchBlt, context, area, picture, operation);
}

// Pixels of exactly the transparent colour are left out; a slightly different shade is drawn.
void DrawTransparentPicture(HDC context, const RECT& area, HBITMAP picture, COLORREF transparent) {
    Stretch(TransparentBlt, context, area, picture, transparent);
}
