#include "ui/controls.h"

void EnableControls(HWND dialog, std::initializer_list<int> ids, bool enable) {
    for (const int id : ids) EnableControl(dialog, id, enable);
}

void FocusControl(HWND dialog, int id) {
    if (const HWND control = GetDlgItem(dialog, id)) SetFocus(control);
}

void FocusAndSelect(HWND dialog, int id) {
    FocusControl(dialog, id);
    SendDlgItemMessageW(dialog, id, EM_SETSEL, 0, -1);
}

void LimitText(HWND dialog, std::initializer_list<int> ids, size_t maxLength) {
    for (const int id : ids) SendDlgItemMessageW(dialog, id, EM_LIMITTEXT, maxLength, 0);
}

void SetControlFont(HWND dialog, std::initializer_list<int> ids, HFONT font, bool redraw) {
    if (!font) return;
    for (const int id : ids) {
        SendDlgItemMessageW(dialog, id, WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
    }
}

RECT GetControlRect(HWND dialog, int id, int inset) {
    RECT rectangle;
    if (!GetWindowRect(GetDlgItem(dialog, id), &rectangle)) return {};
    InflateRect(&rectangle, -inset, -inset);
    return ScreenRectToClient(dialog, rectangle);
}

RECT ScreenRectToClient(HWND window, RECT rectangle) {
    MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&rectangle), 2);
    return rectangle;
}

void RedrawArea(HWND window, const RECT& area, bool erase) {
    if (!window) return;  // A null window would stand for all windows.
    InvalidateRect(window, &area, erase);
    UpdateWindow(window);
}
