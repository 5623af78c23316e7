/*
 * Fills, shows and sizes the password box, then hands its text over. Texts and width follow the
 * language, and a right-to-left one has its own template. OK and Cancel both end in OnCommand,
 * which writes the UI record's field before it closes the dialog.
 */
#include "dialogs/password_dialog.h"

#include "base/secret.h"
#include "resource.h"
#include "ui/layout.h"

namespace {

constexpr size_t kMaxPasswordLength = 16;

constexpr ControlText kTexts[] = {{IDOK, IDS_OK}, {IDCANCEL, IDS_CANCEL}, {IDC_PASSWORD_LABEL, IDS_PASSWORD}};

constexpr LayoutStep kWiderDialog[] = {GrowDialog(1, 0), Move(IDC_PASSWORD, 1, 0), Move(IDOK, 1, 0),
                                       Move(IDCANCEL, 1, 0)};

// A language that is not listed gets 0, which adds nothing to the template's width; Czech adds 40
// and Greek 100.
int ExtraWidth(LANGID language) {
    using enum Language;
    switch (PrimaryLanguage(language)) {
        case Turkish: return 20;
        case Czech:
        case Polish:
        case Russian: return 40;
        case Norwegian:
        case Swedish: return 60;
        case Danish:
        case Dutch:
        case Portuguese: return 70;
        case Greek:
        case Spanish: return 100;
        default: return 0;
    }
}

}  // namespace

UINT CIDTrkPsdConfDlg::GetTemplateId() const { return m_rightToLeft ? IDD_PASSWORD_RTL : IDD_PASSWORD; }

void CIDTrkPsdConfDlg::OnInitDialog() {
    ShowWindow(m_window, SW_SHOW);
    SetControlTexts(kTexts, IDS_PASSWORD_TITLE);
    // The title bar is the system's, and so is its code page.
    if (Strings()) TextMode{m_text.ansi, GetACP()}.SetText(m_window, GetResString(IDS_PASSWORD_TITLE));
    LimitText(m_window, {IDC_PASSWORD}, kMaxPasswordLength);
    SetEditFont();
    ApplyLayout(m_window, kWiderDialog, ExtraWidth(ShownLanguage()));
}

void CIDTrkPsdConfDlg::SetEditFont() {
    SetControlFont(m_window, {IDC_PASSWORD}, SmallFont(), true);
    // The Japanese and Chinese fonts show the password's dots badly.
    if (!FindEastAsianFont(m_language) || PrimaryLanguage(m_language) == Language::Korean) return;
    // The control only borrows its font, so a member keeps it alive, and a second call reuses it.
    if (!m_editFont) m_editFont = CreateUiFont(m_window, LatinFont());
    SetControlFont(m_window, {IDC_PASSWORD}, m_editFont.Get());
}

void CIDTrkPsdConfDlg::OnCommand(int id, int) {
    if (id != IDOK && id != IDCANCEL) return;
    const std::span<char> field = UIRecord::Of(Driver()).TypedPassword();
    Secret typed(field.size());
    if (id == IDOK && !field.empty()) {
        // The size counts the closing zero, so a field of 17 takes at most 16 characters.
        GetDlgItemTextA(m_window, IDC_PASSWORD, typed.Buffer().data(), static_cast<int>(field.size()));
    }
    // Runs after Cancel too, where nothing was read, so that an earlier password does not stay in
    // the field.
    SetFieldText(field, typed.Text());
    End(id == IDOK);
}
