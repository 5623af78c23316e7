#include "ui/combo_drawing.h"

#include "base/handles.h"
#include "ui/combo.h"

namespace {

void SetItemColors(const DRAWITEMSTRUCT& item, bool grayed) {
    const bool selected = item.itemState & ODS_SELECTED;
    SetTextColor(item.hDC, GetSysColor(grayed     ? COLOR_GRAYTEXT
                                       : selected ? COLOR_HIGHLIGHTTEXT
                                                  : COLOR_WINDOWTEXT));
    SetBkColor(item.hDC, GetSysColor(grayed ? COLOR_BTNFACE : selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
}

// Fills the whole item with the background colour too.
void DrawItemText(const DRAWITEMSTRUCT& item, TextMode mode, const ComboItemPlaces& places, int unit,
                  const ComboItemLook& look) {
    const std::wstring text = look.text.empty()
                                  ? Combo(GetParent(item.hwndItem), static_cast<int>(item.CtlID), mode)
                                        .Text(static_cast<int>(item.itemID))
                                  : look.text;
    TEXTMETRICW metrics{};
    GetTextMetricsW(item.hDC, &metrics);
    const MirroredItemText& mirrored = mode.ansi ? places.mirroredAnsi : places.mirrored;
    const int x = (look.rightToLeft ? mirrored.units : places.textUnits) * unit + kComboPictureSize;
    const int y = (item.rcItem.top + item.rcItem.bottom - metrics.tmHeight) / 2;
    const UINT options = ETO_OPAQUE | ETO_CLIPPED | (look.rightToLeft ? mirrored.options : 0);
    if (look.rightToLeft && mirrored.align) SetTextAlign(item.hDC, mirrored.align);
    if (mode.ansi) {
        const std::string bytes = mode.Narrow(text);
        ExtTextOutA(item.hDC, x, y, options, &item.rcItem, bytes.c_str(), bytes.size(), nullptr);
    } else {
        ExtTextOutW(item.hDC, x, y, options, &item.rcItem, text.c_str(), text.size(), nullptr);
    }
}

void DrawItemPicture(const DRAWITEMSTRUCT& item, const ComboItemPlaces& places, int unit,
                     const ComboItemLook& look) {
    const MemoryDC source(item.hDC);
    if (!source || !look.picture) return;
    const SelectedObject selection(source.Get(), look.picture);
    const int x = look.rightToLeft ? kMirroredPictureLeft : places.pictureUnits * unit;
    BitBlt(item.hDC, x, item.rcItem.top + 1, kComboPictureSize, kComboPictureSize, source.Get(), 0, 0,
           SRCCOPY);
}

}  // namespace

bool NeedsDrawing(const DRAWITEMSTRUCT& item) {
    return item.itemID != static_cast<UINT>(-1) && (item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT));
}

void DrawComboItem(const DRAWITEMSTRUCT& item, TextMode mode, const ComboItemPlaces& places,
                   const ComboItemLook& look) {
    const int unit = LOWORD(GetDialogBaseUnits()) / 4 + places.unitPadding;
    const int state = SaveDC(item.hDC);
    SetItemColors(item, look.grayed);
    DrawItemText(item, mode, places, unit, look);
    RestoreDC(item.hDC, state);
    DrawItemPicture(item, places, unit, look);
    if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &item.rcItem);
}
