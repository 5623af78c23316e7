// Small operations on a dialog's controls. A control that the template lacks is ignored.
#pragma once

#include <initializer_list>

#include "base/win32.h"

// A control, and the string that labels it.
struct ControlText {
    int control;
    UINT textId;
};

inline void EnableControl(HWND dialog, int id, bool enable = true) {
    EnableWindow(GetDlgItem(dialog, id), enable);
}
inline void DisableControl(HWND dialog, int id) { EnableControl(dialog, id, false); }
void EnableControls(HWND dialog, std::initializer_list<int> ids, bool enable = true);
inline void DisableControls(HWND dialog, std::initializer_list<int> ids) {
    EnableControls(dialog, ids, false);
}
inline bool IsControlEnabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)); }

inline void ShowControl(HWND dialog, int id, bool show = true) {
    ShowWindow(GetDlgItem(dialog, id), show ? SW_SHOW : SW_HIDE);
}
inline void HideControl(HWND dialog, int id) { ShowControl(dialog, id, false); }

inline void CheckControl(HWND dialog, int id, bool checked) {
    CheckDlgButton(dialog, id, checked ? BST_CHECKED : BST_UNCHECKED);
}
void FocusControl(HWND dialog, int id);
// For an edit whose text is to be typed anew.
void FocusAndSelect(HWND dialog, int id);
void LimitText(HWND dialog, std::initializer_list<int> ids, size_t maxLength);

// Without a font the controls keep theirs.
void SetControlFont(HWND dialog, std::initializer_list<int> ids, HFONT font, bool redraw = false);

// In the dialog's client coordinates, `inset` pixels inside each edge. Empty for a missing control.
RECT GetControlRect(HWND dialog, int id, int inset = 0);
RECT ScreenRectToClient(HWND window, RECT rectangle);

// Paints that part of the window before it returns.
void RedrawArea(HWND window, const RECT& area, bool erase);

// Brackets the answer to WM_PAINT.
class Painting {
public:
    explicit Painting(HWND window) : m_window(window) { BeginPaint(window, &m_paint); }
    Painting(const Painting&) = delete;
    Painting& operator=(const Painting&) = delete;
    ~Painting() { EndPaint(m_window, &m_paint); }

    const PAINTSTRUCT& Get() const { return m_paint; }

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
};
