// The items of the dialogs' owner-drawn combo boxes: a small picture, and a text beside it.
#pragma once

#include "ui/text_mode.h"

// The side of the picture, and the height of an item.
inline constexpr int kComboPictureSize = 16;

struct ComboItemLook {
    HBITMAP picture = nullptr;  // It must not be selected into a device context.
    bool rightToLeft = false;
    bool grayed = false;
    std::wstring text;  // When empty, the item's own.
};

// False for an empty box, and for a mere change of focus.
bool NeedsDrawing(const DRAWITEMSTRUCT& item);

void DrawComboItem(const DRAWITEMSTRUCT& item, TextMode mode, const ComboItemLook& look);
