// The small pictures that the previews and the dialogs' lists share: which bitmap or tint stands for a
// pattern, an ink or a contrast, and how to put one on a device context.
#pragma once

#include "base/handles.h"
#include "module/colors.h"

// What is transparent in the module's own artwork.
inline constexpr COLORREF kArtworkBackground = RGB(0, 128, 128);

// The ink in which a watermark of that colour is shown: cyan or magenta, or black for every other colour
// and under the colour lock.
MarkColor ShownInk(UINT colorNameId, UIRecord ui, PrivateDevMode job);

// By position in a colour list.
inline constexpr UINT kColorPictures[] = {IDB_SWATCH_BLACK, IDB_SWATCH_CYAN, IDB_SWATCH_MAGENTA,
                                          IDB_SWATCH_YELLOW};

// A value outside its enum gets the first pattern, normal shading or the middle contrast.
UINT PatternBitmapId(Pattern pattern);
COLORREF ShadingTint(MarkColor ink, Shading shading);
UINT ContrastGlyphId(MarkColor ink, uint32_t contrast);

// The dots of a previewed watermark.
struct PreviewTints {
    COLORREF fill;  // Around the text or image.
    COLORREF ink;   // Inside it.
};
PreviewTints PreviewTintsOf(MarkColor ink);

// From the module that the window belongs to. Null when it is missing.
UniqueBitmap LoadPicture(HWND window, UINT id);
UniqueBitmap LoadPictureFile(const std::wstring& path);
// For the custom tile, the icon in the driver's directory goes before the module's own.
UniqueBitmap LoadPatternPicture(HWND window, CApiDriverObject* driver, Pattern pattern);

// Zero for a null bitmap.
SIZE PictureSize(HBITMAP picture);
// The colour of its top-left pixel, CLR_INVALID for a null bitmap.
COLORREF CornerColor(HBITMAP picture);

void FillSolid(HDC context, const RECT& area, COLORREF color);

// These stretch the whole picture over the area. A null picture draws nothing.
void DrawPicture(HDC context, const RECT& area, HBITMAP picture, DWORD operation = SRCCOPY);
void DrawTransparentPicture(HDC context, const RECT& area, HBITMAP picture, COLORREF transparent);
