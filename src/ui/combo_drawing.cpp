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

int CenteredTop(const RECT& bounds, int height) { return (bounds.top + bounds.bottom - height) / 2; }

// Fills the whole item with the background colour too.
void DrawItemText(const DRAWITEMSTRUCT& item, TextMode mode, const ComboItemLook& look, int indent) {
    const std::wstring text = look.text.empty()
                                  ? Combo(GetParent(item.hwndItem), static_cast<int>(item.CtlID), mode)
                                        .Text(static_cast<int>(item.itemID))
                                  : look.text;
    TEXTMETRICW metrics{};
    GetTextMetricsW(item.hDC, &metrics);
    const int x = look.rightToLeft ? item.rcItem.right - indent : item.rcItem.left + indent;
    const int y = CenteredTop(item.rcItem, metrics.tmHeight);
    const UINT options = ETO_OPAQUE | ETO_CLIPPED | (look.rightToLeft ? ETO_RTLREADING : 0);
    SetTextAlign(item.hDC, look.rightToLeft ? TA_RIGHT | TA_RTLREADING : TA_LEFT);
    if (mode.ansi) {
        const std::string bytes = mode.Narrow(text);
        ExtTextOutA(item.hDC, x, y, options, &item.rcItem, bytes.c_str(), bytes.size(), nullptr);
    } else {
        ExtTextOutW(item.hDC, x, y, options, &item.rcItem, text.c_str(), text.size(), nullptr);
    }
}

void DrawItemPicture(const DRAWITEMSTRUCT& item, const ComboItemLook& look, int gap) {
    const MemoryDC source(item.hDC);
    if (!source || !look.picture) return;
    const SelectedObject selection(source.Get(), look.picture);
    const int x = look.rightToLeft ? item.rcItem.right - gap - kComboPictureSize : item.rcItem.left + gap;
    BitBlt(item.hDC, x, CenteredTop(item.rcItem, kComboPictureSize), kComboPictureSize, kComboPictureSize,
           source.Get(), 0, 0, SRCCOPY);
}

}  // namespace

bool NeedsDrawing(const DRAWITEMSTRUCT& item) {
    return item.itemID != static_cast<UINT>(-1) && (item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT));
}

void DrawComboItem(const DRAWITEMSTRUCT& item, TextMode mode, const ComboItemLook& look) {
    const int gap = LOWORD(GetDialogBaseUnits()) / 4 + 1;
    const int state = SaveDC(item.hDC);
    SetItemColors(item, look.grayed);
    DrawItemText(item, mode, look, 2 * gap + kComboPictureSize);
    RestoreDC(item.hDC, state);
    DrawItemPicture(item, look, gap);
    if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &item.rcItem);
}
