// The controls whose messages the page sees first: buttons for the keyboard, the others for their tooltips.
#include "controls/security_page.h"

#include <commctrl.h>
#include <windowsx.h>

#include "controls/page_language.h"
#include "ui/controls.h"

namespace {

UINT TipAt(int control, int x) {
    switch (control) {
        case IDC_PAGE_STYLE_TOOLBAR: return x < 23 ? IDS_STYLE_BOLD : IDS_STYLE_ITALIC;
        case IDC_PAGE_ALIGN_TOOLBAR:
            return x < 21 ? IDS_TIP_ALIGN_LEFT : x <= 41 ? IDS_TIP_ALIGN_CENTER : IDS_TIP_ALIGN_RIGHT;
        default: return IDS_TIP_ANGLE;
    }
}

// 0 when the key is no button's access key.
int ButtonOfKey(WPARAM key, const AccessKeys& keys) {
    if (key == keys.newKey) return IDC_PAGE_NEW;
    if (key == keys.deleteKey) return IDC_PAGE_DELETE;
    return key == keys.editKey ? IDC_PAGE_EDIT : 0;
}

// Whether WM_GETDLGCODE asks about a press of Enter.
bool AsksAboutEnter(WPARAM key, const MSG* pending) {
    return key == VK_RETURN && (!pending || pending->message == WM_KEYDOWN);
}

// The key's character is already waiting, and as a mnemonic it would press the button again.
void DropCharacter(HWND button) {
    MSG character;
    PeekMessageW(&character, button, WM_CHAR, WM_CHAR, PM_REMOVE);
}

}  // namespace

template <ApiCtrlSetSecurityPkg::ControlHandler kHandler>
LRESULT CALLBACK ApiCtrlSetSecurityPkg::ControlProc(HWND control, UINT message, WPARAM first, LPARAM second,
                                                    UINT_PTR, DWORD_PTR page) {
    auto* const self = reinterpret_cast<ApiCtrlSetSecurityPkg*>(page);
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(control, ControlProc<kHandler>, 0);
        if (control == self->m_hLockButton.Get()) self->m_hLockButton.Release();
    } else if (self->IsSetUp()) {
        return (self->*kHandler)(control, message, first, second);
    }
    return DefSubclassProc(control, message, first, second);
}

void ApiCtrlSetSecurityPkg::SubclassButtons() {
    const auto page = reinterpret_cast<DWORD_PTR>(this);
    for (const int id : {IDC_PAGE_NEW, IDC_PAGE_DELETE, IDC_PAGE_PRINT_SAMPLE, IDC_PAGE_SAVE}) {
        SetWindowSubclass(Control(id), ControlProc<&ApiCtrlSetSecurityPkg::ButtonProc>, 0, page);
    }
}

void ApiCtrlSetSecurityPkg::SubclassIconAndToolbars() {
    const auto page = reinterpret_cast<DWORD_PTR>(this);
    for (const int id : {IDC_PAGE_ANGLE_ICON, IDC_PAGE_STYLE_TOOLBAR, IDC_PAGE_ALIGN_TOOLBAR}) {
        SetWindowSubclass(Control(id), ControlProc<&ApiCtrlSetSecurityPkg::TooltipProc>, 0, page);
    }
}

void ApiCtrlSetSecurityPkg::SubclassLockButton() {
    SetWindowSubclass(m_hLockButton.Get(), ControlProc<&ApiCtrlSetSecurityPkg::LockButtonProc>, 0,
                      reinterpret_cast<DWORD_PTR>(this));
}

// On a property sheet Enter belongs to OK, so a button has to ask for it.
LRESULT ApiCtrlSetSecurityPkg::ButtonProc(HWND button, UINT message, WPARAM first, LPARAM second) {
    const int id = GetDlgCtrlID(button);
    if (message == WM_GETDLGCODE && AsksAboutEnter(first, reinterpret_cast<const MSG*>(second))) {
        if (id != IDC_PAGE_SAVE) return DLGC_WANTALLKEYS;
        // Save hands the focus on to OK, and this Enter goes with it.
        if (IsWindowEnabled(button)) {
            RunButtonByKey(id, VK_RETURN);
            m_bSkipApply = true;
        }
    } else if (message == WM_KEYDOWN && (first == VK_RETURN || ButtonOfKey(first, m_accessKeys) == id)) {
        // Each repeat of a held key presses the button again.
        DropCharacter(button);
        if (IsWindowEnabled(button)) RunButtonByKey(id, first);
    } else if (message == WM_KEYDOWN && first == VK_TAB) {
        // Only a host without a dialog manager lets the key come this far.
        SendMessageW(Window(), WM_NEXTDLGCTL, GetKeyState(VK_SHIFT) < 0, FALSE);
    }
    // A button presses itself on the space bar only, so neither key does anything there.
    return DefSubclassProc(button, message, first, second);
}

LRESULT ApiCtrlSetSecurityPkg::TooltipProc(HWND control, UINT message, WPARAM first, LPARAM second) {
    if (message == WM_MOUSEMOVE) {
        SetControlTooltip(TipAt(GetDlgCtrlID(control), GET_X_LPARAM(second)), control);
    }
    return DefSubclassProc(control, message, first, second);
}

void ApiCtrlSetSecurityPkg::RunButtonByKey(int button, WPARAM key) {
    if (button == IDC_PAGE_SAVE) {
        OnSave();
        return LeaveSaveButton();
    }
    if (button == IDC_PAGE_DELETE) {
        // Unlike a click, a key leaves the edits that a No kept to be asked about at Apply.
        m_nOption == MarkKind::IDTracking ? DeleteIDRecord() : DeleteWatermark(false);
    } else {
        // As a click does: a stored ID-tracking choice gets a new tracking entry, not a watermark.
        OnClick(button);
    }
    // After Enter, a new watermark's Save waits for the first edit.
    if (button == IDC_PAGE_NEW && key == VK_RETURN) DisableControl(Window(), IDC_PAGE_SAVE);
    FocusControl(Window(), button);
}

// Were the focus to stay on Save, the same Enter would press it again. OK loses its default look until the
// sheet's Apply, which the same Enter brings, gives it back with the focus. A refused name has the focus
// until then.
void ApiCtrlSetSecurityPkg::LeaveSaveButton() {
    FocusControl(Sheet(), IDOK);
    SendDlgItemMessageW(Sheet(), IDOK, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    if (std::exchange(m_bRefocusName, false)) FocusControl(Window(), IDC_PAGE_NAME);
}

void ApiCtrlSetSecurityPkg::OnHotKey(UINT key) const {
    const int button = ButtonOfKey(key, m_accessKeys);
    if (!button || !IsControlEnabled(Window(), button)) return;
    FocusControl(Window(), button);
    PostMessageW(Window(), WM_COMMAND, button, 0);
}

// The dialog manager lends the default look to a button that has the focus, and a disabled one keeps it.
void ApiCtrlSetSecurityPkg::RestoreDefaultButton() const {
    SendDlgItemMessageW(Window(), IDC_PAGE_SAVE, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    SendDlgItemMessageW(Sheet(), IDOK, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}
