/*
 * Runs a modal dialog from the host's call to its result and hands its messages to the derived
 * class. DoModal settles strings, language and font first, since a derived class may choose its
 * template by them, and then stays in the system's dialog loop until the window ends. The object's
 * address travels with WM_INITDIALOG into the window's user data, where DlgProc finds it for later
 * messages. SetControlTexts, called once the window exists, also makes the small font.
 */
#include "dialogs/base_dialog.h"

#include <algorithm>

#include "base/debug.h"
#include "dialogs/swatch.h"
#include "ui/help.h"
#include "ui/layout.h"

// Gives kNotCreated without a window when the host lacks its system or driver object, because
// System() and Driver() dereference both. The system's own -1 for a dialog it could not make is
// the same number.
int BaseDlg::DoModal(HWND owner, PrivateDevMode job, CApiCtrlSetCollection& host) {
    m_host = &host;
    if (!host.GetHostSystem() || !host.GetHostDriver()) return kNotCreated;
    m_job = job;
    m_instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE));
    Init();

    const UINT id = GetTemplateId();
    const auto self = reinterpret_cast<LPARAM>(this);
    // Combo boxes of the template ask for their item height before WM_INITDIALOG, when DlgProc has
    // no object yet and would answer FALSE.
    const DLGPROC procedure = ItemHeights() == ItemHeight::SwatchFromStart ? MeasuringDlgProc : DlgProc;
    const INT_PTR result = HasAnsiWindow()
                               ? DialogBoxParamA(m_instance, MAKEINTRESOURCEA(id), owner, procedure, self)
                               : DialogBoxParamW(m_instance, MAKEINTRESOURCEW(id), owner, procedure, self);
    m_window = nullptr;
    return static_cast<int>(result);
}

// The ANSI flag is set before the early return, as HasAnsiWindow reads it even for a dialog
// without strings, whose m_language stays as it was. Strings are fetched once and kept for a later
// DoModal on the same object.
void BaseDlg::Init() {
    m_text.ansi = IsAnsiHost(&System());
    if (!m_strings) m_strings = CResourceHandler::For(Driver());
    if (!m_strings) return;

    const LANGID hostLanguage = ReadLanguage();
    m_language = LanguageAfterFont(m_language, hostLanguage);
    m_rightToLeft = IsRTLLanguage();
}

// The order matters: code page and font are both derived from the m_language settled just before.
// m_rightToLeft is left alone, so it keeps Init's value when SetControlTexts calls this again.
LANGID BaseDlg::ReadLanguage() {
    const LANGID hostLanguage = Driver().GetUILanguage();
    m_text.ansi = IsAnsiHost(&System());
    m_language = SettleUiLanguage(Driver());
    m_text.codePage = DialogCodePage(m_language);
    m_font = DialogFont(m_language, hostLanguage, System().GetStringMode(), Strings());
    return hostLanguage;
}

INT_PTR CALLBACK BaseDlg::DlgProc(HWND window, UINT message, WPARAM first, LPARAM second) {
    if (message == WM_INITDIALOG && second) {
        SetWindowLongPtrW(window, GWLP_USERDATA, second);
        reinterpret_cast<BaseDlg*>(second)->m_window = window;
    }
    auto* const dialog = reinterpret_cast<BaseDlg*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return dialog ? dialog->Dispatch(message, first, second) : FALSE;
}

// The swatch's height needs only the window's module, so it can be given before the dialog has its object.
INT_PTR CALLBACK BaseDlg::MeasuringDlgProc(HWND window, UINT message, WPARAM first, LPARAM second) {
    if (message != WM_MEASUREITEM) return DlgProc(window, message, first, second);
    MeasureComboItem(window, *reinterpret_cast<MEASUREITEMSTRUCT*>(second));
    return TRUE;
}

INT_PTR BaseDlg::Dispatch(UINT message, WPARAM first, LPARAM second) {
    if (message == WM_MEASUREITEM && ItemHeights() == ItemHeight::SwatchOnceOpen) {
        MeasureComboItem(m_window, *reinterpret_cast<MEASUREITEMSTRUCT*>(second));
        return TRUE;
    }
    switch (message) {
        case WM_INITDIALOG: OnInitDialog(); break;
        case WM_COMMAND: OnCommand(LOWORD(first), HIWORD(first)); break;
        case WM_CLOSE: OnCommand(IDCANCEL, BN_CLICKED); break;
        case WM_HELP: OnHelp(*reinterpret_cast<const HELPINFO*>(second)); break;
        case WM_CONTEXTMENU: OnContextHelp(reinterpret_cast<HWND>(first)); break;
        default: return HandleMessage(message, first, second);
    }
    return TRUE;
}

void BaseDlg::SetControlTexts(std::span<const ControlText> texts, UINT titleId) {
    if (!m_strings) return;
    // The texts go by the language in force, whichever the font was chosen in.
    ReadLanguage();
    for (const ControlText& text : texts) {
        // The templates leave room for 8 points.
        if (m_font.points > 8) WidenControl(m_window, text.control, 0, 2);
        // The first round creates the font; later rounds find it and only log, or try again if it
        // could not be made.
        MakeSmallFont("");
        // Without a font, as when it could not be made, the control takes the system's.
        if (!KeepsTemplateFont()) {
            SendDlgItemMessageW(m_window, text.control, WM_SETFONT, reinterpret_cast<WPARAM>(SmallFont()),
                                TRUE);
        }
        m_text.SetText(m_window, text.control, GetResString(text.textId));
    }
    if (titleId == 0) return;
    MakeSmallFont(m_text.ansi ? "" : "????");
    m_text.SetText(m_window, GetResString(titleId));
}

void BaseDlg::MakeSmallFont(const char* debugPrefix) {
    if (!m_smallFont) m_smallFont = CreateUiFont(m_window, m_font);
    DebugPrint("%sm_hSmallFont = %d    Error = %d\n", debugPrefix,
               static_cast<int>(HandleToLong(SmallFont())), static_cast<int>(GetLastError()));
}

bool BaseDlg::KeepsTemplateFont() const {
    using enum Language;
    constexpr Language kCovered[] = {Danish,  German, English,   Spanish,    Finnish, French,
                                     Italian, Dutch,  Norwegian, Portuguese, Swedish};
    // This goes by the shown language, not by m_language, and only by its primary part. Under a
    // Unicode host the answer is false for every language, so each control gets the small font.
    return m_text.ansi && std::ranges::count(kCovered, PrimaryLanguage(ShownLanguage()));
}

const char* BaseDlg::HelpTopic(int) const {
    switch (m_helpContext) {
        case HelpContext::Password: return kPasswordTopic;
        case HelpContext::Calibration: return kCalibrationTopic;
        case HelpContext::Watermark: return kWatermarkTopic;
        default: return nullptr;
    }
}

void BaseDlg::OnHelp(const HELPINFO& request) const {
    if (Driver().GetPlatform() == Platform::Ansi) return;
    ShowHtmlHelp(Driver(), m_language, m_text.codePage, HelpTopic(request.iCtrlId));
}

void BaseDlg::OnContextHelp(HWND control) const {
    using SmallHelp = void(HWND, HelpContext, CApiCtrlSetCollection*);
    // The export is looked up at each request; where the host's module has none, the request does
    // nothing.
    if (const auto show = FindExport<SmallHelp>(Driver().GetHostModule(), "CallSmallHelp")) {
        show(control, m_helpContext, m_host);
    }
}
