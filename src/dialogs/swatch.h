// The pictures of combo-box items that are composed on a colour. Each is made for `target`, and is null
// when there is no memory for it. A null picture to lay over the colour leaves the colour alone.
#pragma once

#include "dialogs/pictures.h"
#include "ui/combo_drawing.h"

UniqueBitmap PlainSwatch(HDC target, COLORREF color);

// The black of the pattern takes the ink.
UniqueBitmap PatternSwatch(HDC target, COLORREF ink, HBITMAP pattern);

// The glyph's letter on the shading.
UniqueBitmap ContrastSwatch(HDC target, COLORREF shading, HBITMAP glyph);

// Answers WM_MEASUREITEM with the height of the module's black swatch, or leaves the height that the
// system proposed when the swatch cannot be loaded.
void MeasureComboItem(HWND dialog, MEASUREITEMSTRUCT& item);
