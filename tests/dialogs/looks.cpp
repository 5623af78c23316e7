#include "dialogs/looks.h"

#include "formats/text.h"
#include "support/user.h"
#include "ui/controls.h"

namespace {

bool IsOfClass(HWND control, std::wstring_view name) {
    wchar_t actual[32] = {};
    GetClassNameW(control, actual, std::size(actual));
    return EqualsIgnoringCase(FieldText(actual), name);
}

RECT BoundsOf(HWND control) {
    RECT bounds{};
    GetWindowRect(control, &bounds);
    return bounds;
}

SIZE Measure(HWND control, int wrapWidth) {
    const WindowDC context(control);
    const SelectedObject font(context.Get(),
                              reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    RECT needed{0, 0, wrapWidth, 0};
    DrawTextW(context.Get(), TextOf(control).c_str(), -1, &needed,
              DT_CALCRECT | (wrapWidth ? DT_WORDBREAK : DT_SINGLELINE));
    return {needed.right, needed.bottom};
}

// The part of the screen that the control's text needs, with a button's mark or border.
RECT NeededArea(HWND control) {
    const RECT bounds = BoundsOf(control);
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    const bool isLabel = IsOfClass(control, L"Static");
    SIZE size = Measure(control, isLabel ? bounds.right - bounds.left : 0);
    if (!isLabel) size.cx += (style & BS_TYPEMASK) <= BS_DEFPUSHBUTTON ? 6 : 17;
    // The last pixels of a line are the gap below it.
    size.cy -= 2;
    const bool endsRight = (GetWindowLongW(control, GWL_EXSTYLE) & WS_EX_RIGHT) ||
                           (isLabel && (style & SS_TYPEMASK) == SS_RIGHT);
    const LONG left = endsRight ? bounds.right - size.cx : bounds.left;
    return {left, bounds.top, left + size.cx, bounds.top + size.cy};
}

bool IsCutOff(HWND control) {
    const RECT needed = NeededArea(control);
    const RECT bounds = BoundsOf(control);
    RECT common;
    IntersectRect(&common, &needed, &bounds);
    if (!EqualRect(&common, &needed)) return true;
    for (HWND later = GetWindow(control, GW_HWNDNEXT); later; later = GetWindow(later, GW_HWNDNEXT)) {
        const RECT cover = BoundsOf(later);
        if (IsWindowVisible(later) && IntersectRect(&common, &needed, &cover)) return true;
    }
    return false;
}

}  // namespace

standin::Picture DrawnItem(HWND dialog, int combo, int index) {
    standin::Picture picture(170, 16);
    const HWND box = GetDlgItem(dialog, combo);
    DRAWITEMSTRUCT item{.CtlType = ODT_COMBOBOX,
                        .CtlID = static_cast<UINT>(combo),
                        .itemID = static_cast<UINT>(index),
                        .itemAction = ODA_DRAWENTIRE,
                        .hwndItem = box,
                        .hDC = picture.Context(),
                        .rcItem = {0, 0, picture.Width(), picture.Height()},
                        .itemData = static_cast<ULONG_PTR>(SendMessageW(box, CB_GETITEMDATA, index, 0))};
    SendMessageW(dialog, WM_DRAWITEM, combo, reinterpret_cast<LPARAM>(&item));
    GdiFlush();
    return picture;
}

standin::Picture OnScreen(HWND dialog, int id) {
    standin::PumpMessages();
    const RECT area = GetControlRect(dialog, id);
    standin::Picture picture(area.right - area.left, area.bottom - area.top);
    BitBlt(picture.Context(), 0, 0, picture.Width(), picture.Height(), WindowDC(dialog).Get(), area.left,
           area.top, SRCCOPY);
    GdiFlush();
    return picture;
}

std::vector<std::wstring> CutOffTexts(HWND dialog) {
    std::vector<std::wstring> texts;
    for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        const bool showsText = IsOfClass(control, L"Static") || IsOfClass(control, L"Button");
        if (showsText && IsWindowVisible(control) && !TextOf(control).empty() && IsCutOff(control)) {
            texts.push_back(TextOf(control));
        }
    }
    return texts;
}
