/*
 * Shows the module's page in a dialog and passes on to it what the user does. The constructor
 * fetches the page from the collection, and Open creates the window, fits it around the page and
 * activates it. After that, messages arrive through Run or Dispatch at DlgProc, which finds the
 * object in the window's data and lets OnCommand choose between Ok, Cancel and the page. Ok
 * records its success in m_confirmed, which is also the result of Run.
 */
#include "driver/property_sheet.h"

#include <stdexcept>

#include "driver/picture.h"

namespace standin {
namespace {

constexpr wchar_t kSheetTemplate[] = L"SHEET";
constexpr uint32_t kPageKind = 2;

// In pixels. The page puts its lock button to the left of buttons of this size.
constexpr SIZE kButton{75, 23};
constexpr int kGap = 6;
constexpr int kMargin = 10;

}  // namespace

PropertySheet::PropertySheet(Driver& driver, const PlugIn& plugin)
    : m_driver(driver), m_collection(plugin.Create<CApiCtrlSetCollection>("CCtrlSetColnSecurityPkg")) {
    if (m_collection && m_collection->GetCount(kPageKind) > 0) {
        m_page = m_collection->GetControlSet(0, kPageKind);
    }
    // Covers both a missing collection and one without pages of this kind.
    if (!m_page) throw std::runtime_error("the module has no page");

    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    m_collection->SetHostSystem(&driver.system);
    m_collection->SetHostDriver(&driver);
    m_collection->ValidatePrivateData(&driver);
    m_collection->AttachHostData(&driver);
}

PropertySheet::~PropertySheet() {
    // The page's window is a child of this one and goes with it, while the page object still
    // exists.
    m_window.Reset();
    DeleteCollection();
}

void PropertySheet::Open() {
    m_driver.openedDevMode = m_driver.devMode;
    m_confirmed = false;
    m_window.Reset(CreateDialogParamW(GetModuleHandleW(nullptr), kSheetTemplate, nullptr, DlgProc, 0));
    if (!m_window) throw std::runtime_error("cannot create the property sheet");
    // Messages sent during creation find no pointer yet, and DlgProc leaves them to the default
    // handling.
    SetWindowLongPtrW(Window(), DWLP_USER, reinterpret_cast<LONG_PTR>(this));
    SetWindowTextW(Window(), (m_driver.name + L" Properties").c_str());

    SIZE size{};
    FitAround(*m_page->GetPageSize(&size));
    ShowWindow(Window(), SW_SHOW);
    SetForegroundWindow(Window());
    if (!m_page->Show(Window()) || !PageWindow()) throw std::runtime_error("the module shows no page");
    m_page->OnSetActive(0);
    PumpMessages();
}

HWND PropertySheet::PageWindow() const {
    return IsOpen() ? FindWindowExA(Window(), nullptr, WC_DIALOG, nullptr) : nullptr;
}

// Stops at the first refusal, so a page that fails validation is not applied.
bool PropertySheet::Apply() { return m_page->OnKillActive(0) && m_page->ValidatePage() && m_page->OnApply(); }

bool PropertySheet::Ok() {
    m_confirmed = Apply();
    if (m_confirmed) Close(IDOK);
    return m_confirmed;
}

void PropertySheet::Cancel() {
    // The page hears of the cancellation first. Restoring afterwards also undoes anything it
    // writes to the DEVMODE while closing.
    Close(IDCANCEL);
    m_driver.devMode = m_driver.openedDevMode;
}

void PropertySheet::Dispatch(MSG message) {
    // A message handled here has already been dispatched, so it must not go through the calls
    // below again.
    if (IsDialogMessageW(Window(), &message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

bool PropertySheet::Run() {
    // Testing the window first keeps the loop from waiting for one more message after the sheet
    // has closed. WM_QUIT and errors end it too.
    for (MSG message; IsOpen() && GetMessageW(&message, nullptr, 0, 0) > 0;) Dispatch(message);
    return m_confirmed;
}

void PropertySheet::DeleteCollection() {
    // The page belongs to the collection. With the pointer cleared, DlgProc ignores commands from
    // the window that remains.
    m_page = nullptr;
    m_collection.reset();
}

INT_PTR CALLBACK PropertySheet::DlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* const sheet = reinterpret_cast<PropertySheet*>(GetWindowLongPtrW(window, DWLP_USER));
    if (message != WM_COMMAND || !sheet || !sheet->m_page) return FALSE;
    sheet->OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
    return TRUE;
}

void PropertySheet::OnCommand(int id, int code, HWND control) {
    if (code != BN_CLICKED) return;
    if (id == IDOK) {
        Ok();
    } else if (id == IDCANCEL) {
        Cancel();
    } else if (control) {
        m_page->OnUnlock(control);  // Any other control of the sheet is the page's.
    }
}

// The page stays in the top-left corner.
void PropertySheet::FitAround(SIZE page) {
    // A page of 400 x 300 puts OK at x = 234 and Cancel at x = 315, both at y = 302, in a client
    // area 335 high.
    const int top = page.cy + 2;
    const int cancelLeft = page.cx - kMargin - kButton.cx;
    MoveWindow(GetDlgItem(Window(), IDOK), cancelLeft - kGap - kButton.cx, top, kButton.cx, kButton.cy,
               FALSE);
    MoveWindow(GetDlgItem(Window(), IDCANCEL), cancelLeft, top, kButton.cx, kButton.cy, FALSE);

    RECT frame{0, 0, page.cx, top + kButton.cy + kMargin};
    // Grows the client rectangle by the frame, which can make left and top negative, hence the
    // differences below.
    AdjustWindowRectEx(&frame, GetWindowLongW(Window(), GWL_STYLE), FALSE,
                       GetWindowLongW(Window(), GWL_EXSTYLE));
    SetWindowPos(Window(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The page learns which button closes the sheet before its window goes.
void PropertySheet::Close(int button) {
    // Sent, not posted, so the page has finished with it before the window is destroyed.
    SendMessageW(PageWindow(), WM_COMMAND, button, 0);
    m_window.Reset();
}

}  // namespace standin
