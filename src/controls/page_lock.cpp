// The lock button beside the sheet's OK and Cancel, and unlocking the settings by password.
#include "controls/security_page.h"

#include <commctrl.h>

#include "base/resources.h"
#include "controls/page_language.h"
#include "dialogs/password_dialog.h"
#include "formats/text.h"
#include "host/driver_values.h"
#include "ui/layout.h"

namespace {

constexpr POINT kLockIconCorner{2, 1};

bool HasStoredPassword(CApiDriverObject& driver) { return !ReadStoredPassword(driver).Text().empty(); }

int WidthOf(HWND window) {
    RECT bounds{};
    return GetWindowRect(window, &bounds) ? bounds.right - bounds.left : 0;
}

// Under the page, to the left of the sheet's buttons.
POINT LockButtonCorner(HWND sheet, SIZE page) {
    const int buttons = WidthOf(GetDlgItem(sheet, IDOK)) + 2 * WidthOf(GetDlgItem(sheet, IDCANCEL));
    return {page.cx - buttons + 21, page.cy + 2};
}

// Where the sheet's buttons are wider, the button makes room for them.
void PlaceLockButton(HWND button, HWND page, LANGID language) {
    if (const int shift = LockButtonShift(language); button && shift) MoveWindowBy(button, page, shift, 0);
}

void DrawLockIcon(HWND button, const MaskedBitmap& icon) {
    icon.Draw(WindowDC(button).Get(), kLockIconCorner);
}

}  // namespace

void ApiCtrlSetSecurityPkg::CreateLockButton() {
    m_hLockButton.Reset();
    // Until the host puts the page on its sheet, the page waits under the desktop, where a button would
    // stand on the user's desktop.
    const HWND sheet = Sheet();
    if (!sheet || sheet == GetDesktopWindow()) return;
    if (!UI().SettingsLocked() || !HasStoredPassword(Driver())) return;
    const UniqueBitmap picture = LoadPngResource(m_module, IDP_LOCK);
    if (!picture || !m_lockIcon.Create(picture.Get())) return;

    SIZE page;
    const POINT corner = LockButtonCorner(sheet, *GetPageSize(&page));
    m_hLockButton.Reset(CreateWindowExW(0, L"STATIC", nullptr, WS_CHILD | WS_VISIBLE | SS_NOTIFY | SS_BITMAP,
                                        corner.x, corner.y, m_lockIcon.Size().cx, m_lockIcon.Size().cy, sheet,
                                        reinterpret_cast<HMENU>(IDC_PAGE_LOCK), m_module, nullptr));
    if (m_hLockButton) SubclassLockButton();
    PlaceLockButton(m_hLockButton.Get(), Window(), m_setUpLanguage);
}

LRESULT ApiCtrlSetSecurityPkg::LockButtonProc(HWND button, UINT message, WPARAM first, LPARAM second) {
    const LRESULT result = DefSubclassProc(button, message, first, second);
    switch (message) {
        case WM_PAINT: DrawLockIcon(button, m_lockIcon); return result;
        case WM_SETCURSOR: SetCursor(LoadCursor(nullptr, IDC_HAND)); return TRUE;
        case WM_MOUSEMOVE: SetControlTooltip(IDS_TIP_UNLOCK, button); return 0;
        default: return result;
    }
}

bool ApiCtrlSetSecurityPkg::OnUnlock(HWND window) {
    if (!IsSetUp() || !window || window != m_hLockButton.Get() || !HasStoredPassword(Driver())) return true;
    const bool accepted = CIDTrkPsdConfDlg().DoModal(Window(), Job(), *m_owner) == BaseDlg::kAccepted;

    // The password may have changed while the dialog was open. The host expects it in its record.
    const Secret stored = ReadStoredPassword(Driver());
    SetFieldText(UI().StoredPassword(), stored.Text());
    if (!accepted) return true;
    if (!stored.Text().empty() && stored.Text() == FieldText(UI().TypedPassword())) {
        Unlock();
    } else {
        ShowMessage(IDS_MSG_PASSWORD_INCORRECT, IDS_PASSWORD_TITLE, MB_ICONEXCLAMATION);
    }
    return true;
}

void ApiCtrlSetSecurityPkg::Unlock() {
    const UIRecord ui = UI();
    SetFieldText(ui.TypedPassword(), "");
    ui.ClearLock();
    if (m_hostFlag) ui.ColorLock().Set(false);
    m_hLockButton.Reset();
    m_bLocked = false;
    m_bChoiceUnlocked = true;
    UpdateControls();
    // On the entry that the block names, which holds what the user has edited.
    if (FillWatermarkList()) SelectListEntry(m_bOn ? PositionOfStoredChoice() : kNonePosition);
}
