/*
 * Lets the user try pattern shading and text contrast in two combo boxes whose items are drawn as
 * swatches in the watermark's ink. Each choice is written through the caller's references at once,
 * so the swatches and the sample page use it before OK. OnCommand notes in m_accepted how the
 * dialog ends, and the WM_DESTROY that follows puts the starting values back unless that was OK.
 */
#include "dialogs/calibration_dialog.h"

#include "dialogs/swatch.h"
#include "printing/security_pkg.h"
#include "ui/layout.h"

namespace {

constexpr ControlText kTexts[] = {
    {IDC_SHADING_LABEL, IDS_PATTERN_SHADING},
    {IDC_TEXT_CONTRAST_LABEL, IDS_TEXT_CONTRAST},
    {IDC_CALIBRATION_HINT, IDS_CALIBRATION_HINT},
    {IDC_CALIBRATION_PRINT, IDS_PRINT_SAMPLE},
    {IDOK, IDS_OK},
    {IDCANCEL, IDS_CANCEL},
};

// Right to left, the text ends at its point.
constexpr ComboItemPlaces kItemPlaces{.unitPadding = 0,
                                      .pictureUnits = 1,
                                      .textUnits = 2,
                                      .mirrored = {60, TA_RIGHT | TA_RTLREADING, 0},
                                      .mirroredAnsi = {28, TA_RIGHT | TA_RTLREADING, 0}};

// The hint gains 20 in height, so the three buttons move down by the same 20 and the dialog grows
// to match.
constexpr LayoutStep kTallerDialog[] = {GrowDialog(0, 20), Move(IDC_CALIBRATION_PRINT, 0, 20),
                                        Widen(IDC_CALIBRATION_HINT, 0, 20), Move(IDOK, 0, 20),
                                        Move(IDCANCEL, 0, 20)};
// Starting 10 higher and growing by 20, the hint ends 10 lower, and the dialog keeps its size.
constexpr LayoutStep kTallerHint[] = {Move(IDC_CALIBRATION_HINT, 0, -10), Widen(IDC_CALIBRATION_HINT, 0, 20)};

}  // namespace

// Keeps references to all three arguments, so they must outlive the dialog. The starting values
// are copied here, not when it opens.
CalibrationDlg::CalibrationDlg(Shading& shading, uint32_t& contrast, const SecurityWatermarkRecord& watermark)
    : BaseDlg(HelpContext::Calibration),
      m_shading(shading),
      m_contrast(contrast),
      m_shadingAtStart(shading),
      m_contrastAtStart(contrast),
      m_watermark(watermark) {}

UINT CalibrationDlg::GetTemplateId() const { return IsMirrored() ? IDD_CALIBRATION_RTL : IDD_CALIBRATION; }

void CalibrationDlg::OnInitDialog() {
    m_accepted = false;
    // Must come before SetControlFont, as it makes the font that SmallFont() returns. The two
    // combo boxes are not in kTexts, so they get their font from the next line.
    SetControlTexts(kTexts, IDS_CALIBRATION_TITLE);
    SetControlFont(m_window, {IDC_CALIBRATION_SHADING, IDC_CALIBRATION_CONTRAST}, SmallFont());

    LoadItems(m_shadingItems, Strings(), kShadingChoices);
    ShadingCombo().Fill(m_shadingItems);
    ShadingCombo().SelectValue(m_shading);
    LoadItems(m_contrastItems, Strings(), kContrastChoices);
    ContrastCombo().Fill(m_contrastItems);
    ContrastCombo().SelectValue(m_contrast);

    LayoutForLanguage();
    ShowWindow(m_window, SW_SHOW);
}

void CalibrationDlg::LayoutForLanguage() const {
    switch (PrimaryLanguage(ShownLanguage())) {
        case Language::Bulgarian:
        case Language::German: return ApplyLayout(m_window, kTallerDialog);
        case Language::Russian: return ApplyLayout(m_window, kTallerHint);
        default: return;
    }
}

void CalibrationDlg::OnCommand(int id, int notification) {
    if (id == IDOK || id == IDCANCEL) {
        // Set before End, because OnDestroy reads it while the window goes down. The close box
        // arrives as IDCANCEL and so gives the old values back.
        m_accepted = id == IDOK;
        End(m_accepted);
    }
    if (id == IDC_CALIBRATION_PRINT) PrintSample();
    if (id == IDC_CALIBRATION_SHADING && notification == CBN_SELCHANGE) OnShadingChange();
    if (id == IDC_CALIBRATION_CONTRAST && notification == CBN_SELCHANGE) OnContrastChange();
}

INT_PTR CalibrationDlg::HandleMessage(UINT message, WPARAM, LPARAM second) {
    switch (message) {
        case WM_DESTROY: OnDestroy(); return TRUE;
        case WM_DRAWITEM: OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(second)); return TRUE;
        default: return FALSE;
    }
}

void CalibrationDlg::OnShadingChange() {
    const ComboItem* const item = m_shadingItems.At(ShadingCombo().Selection());
    if (!item) return;
    m_shading = static_cast<Shading>(item->value);
    // The contrast's letter stands on the shading.
    RedrawArea(m_window, GetControlRect(m_window, IDC_CALIBRATION_CONTRAST), true);
}

// The other box needs no redrawing, since its swatches depend on the ink and their own shading,
// not on the contrast.
void CalibrationDlg::OnContrastChange() {
    const ComboItem* const item = m_contrastItems.At(ContrastCombo().Selection());
    if (item) m_contrast = item->value;
}

void CalibrationDlg::OnDestroy() {
    if (m_accepted) return;
    m_shading = m_shadingAtStart;
    m_contrast = m_contrastAtStart;
}

void CalibrationDlg::OnDrawItem(const DRAWITEMSTRUCT& item) const {
    const bool isContrast = item.CtlID == IDC_CALIBRATION_CONTRAST;
    if (!NeedsDrawing(item) || (!isContrast && item.CtlID != IDC_CALIBRATION_SHADING)) return;

    const MarkColor ink = ShownInk(m_watermark.color.nameId, UIRecord::Of(Driver()), m_job);
    const auto value = static_cast<uint32_t>(item.itemData);
    // A contrast item shows its letter on the shading now chosen, a shading item the tint of its
    // own value. The bitmap must live until DrawComboItem has used it.
    const UniqueBitmap swatch = isContrast
                                    ? ContrastSwatch(item.hDC, ShadingTint(ink, m_shading),
                                                     LoadPicture(m_window, ContrastGlyphId(ink, value)).Get())
                                    : PlainSwatch(item.hDC, ShadingTint(ink, static_cast<Shading>(value)));
    DrawComboItem(item, m_text, kItemPlaces, {.picture = swatch.Get(), .rightToLeft = IsMirrored()});
}

void CalibrationDlg::PrintSample() const {
    // Prints with the current choices, whether or not OK will follow. When printing reports
    // failure, no message is shown here.
    if (!CSecurityPkg().PrintCalibrationPage(Driver(), m_watermark, m_contrast, m_shading)) return;
    const TextMode mode{Driver().GetPlatform() == Platform::Ansi, m_text.codePage};
    mode.ShowMessage(m_window, GetResString(IDS_MSG_SAMPLE_SENT), GetResString(IDS_CALIBRATION_TITLE),
                     MB_OK | ReadingFlags(IsArabicOrHebrew(m_language)));
}

Combo CalibrationDlg::ShadingCombo() const { return {m_window, IDC_CALIBRATION_SHADING, m_text}; }

Combo CalibrationDlg::ContrastCombo() const { return {m_window, IDC_CALIBRATION_CONTRAST, m_text}; }
