#include "dialogs/looks.h"

#include "ui/controls.h"

standin::Picture DrawnItem(HWND dialog, int combo, int index) {
    standin::Picture picture(180, 18);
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
