// The items of the dialogs' owner-drawn combo boxes: a small picture, and a text beside it.
#pragma once

#include "ui/text_mode.h"

// The side of the picture, and the height of an item.
inline constexpr int kComboPictureSize = 16;

// How a right-to-left item writes its text: from which point, aligned how, with which drawing options.
struct MirroredItemText {
    int units;
    UINT align;  // 0 leaves the context's own.
    UINT options;
};

// Where one dialog puts the parts of an item. Positions are pixels from the left of the item's context;
// a unit is a quarter of the dialog base width, with `unitPadding` added.
struct ComboItemPlaces {
    int unitPadding;
    int pictureUnits;
    int textUnits;
    MirroredItemText mirrored;
    MirroredItemText mirroredAnsi;
};

// The right-to-left picture stands at this x in every dialog.
inline constexpr int kMirroredPictureLeft = 155;

struct ComboItemLook {
    HBITMAP picture = nullptr;  // It must not be selected into a device context.
    bool rightToLeft = false;
    bool grayed = false;
    std::wstring text;  // When empty, the item's own.
};

// False for an empty box, and for a mere change of focus.
bool NeedsDrawing(const DRAWITEMSTRUCT& item);

void DrawComboItem(const DRAWITEMSTRUCT& item, TextMode mode, const ComboItemPlaces& places,
                   const ComboItemLook& look);
