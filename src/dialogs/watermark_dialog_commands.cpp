#include "dialogs/calibration_dialog.h"
#include "dialogs/watermark_dialog.h"
#include "formats/text.h"
#include "host/driver_values.h"

void CSecurityWmarkPropertiesDlg::OnCommand(int id, int notification) {
    switch (notification) {
        case BN_CLICKED: return OnButton(id);
        case CBN_SELCHANGE: return OnSelectionChange(id);
        case EN_CHANGE: return OnEditChange(id);
        case EN_SETFOCUS:
            if (id == IDC_WMARK_NAME) OnNameFocus();
            return;
        case EN_KILLFOCUS:
            if (id == IDC_WMARK_IMAGE_PATH && StoreImagePath()) ShowChange();
            return;
        default: return;
    }
}

void CSecurityWmarkPropertiesDlg::OnButton(int id) {
    switch (id) {
        case IDOK: return Accept();
        case IDCANCEL: return End(false);
        case IDC_WMARK_FOOTER: return OnFooter();
        case IDC_WMARK_STANDARD_PATTERN: return OnStandardPattern();
        case IDC_WMARK_GUARD_PATTERN: UseGuardPattern(); return ShowChange();
        case IDC_WMARK_OVERPRINT: return OnOverprint();
        case IDC_WMARK_CALIBRATE: return OnCalibrate();
        // The rest is for a template that shows these controls.
        case IDC_WMARK_OUTLINE: ForceOutline(); return ShowChange();
        case IDC_WMARK_TYPE_TEXT: return OnType(WatermarkType::Text);
        case IDC_WMARK_TYPE_IMAGE: return OnType(WatermarkType::Image);
        case IDC_WMARK_BROWSE: return OnBrowse();
        case IDC_WMARK_NEW_IMAGE: return UseImage(Images().NewImage(m_job, *m_host));
        case IDC_WMARK_EDIT_IMAGE:
            return UseImage(Images().EditImage(ImagePathText()), /*updatesEditImage=*/false);
        default: return;
    }
}

void CSecurityWmarkPropertiesDlg::OnSelectionChange(int id) {
    switch (id) {
        case IDC_WMARK_LINE1_KIND: return OnLineKindChange(0);
        case IDC_WMARK_LINE2_KIND: return OnLineKindChange(1);
        case IDC_WMARK_LINE3_KIND: return OnLineKindChange(2);
        case IDC_WMARK_FONT: return OnFontChange();
        case IDC_WMARK_STYLE: return OnValueChange(id, m_context.styles, FieldId::Style);
        case IDC_WMARK_SIZE: return OnValueChange(id, m_context.sizes, FieldId::Size);
        case IDC_WMARK_ANGLE: return OnValueChange(id, m_context.angles, FieldId::Angle);
        case IDC_WMARK_FOOTER_POSITION:
            return OnValueChange(id, m_context.footerPositions, FieldId::FooterAlignment);
        case IDC_WMARK_PATTERN: return OnPatternChange();
        case IDC_WMARK_COLOR: return OnColorChange();
        default: return;
    }
}

void CSecurityWmarkPropertiesDlg::OnEditChange(int id) {
    if (m_initialising) return;
    if (id == IDC_WMARK_NAME) {
        OnTextEditChange(id, FieldId::Name, kNameLengths);
        NoteChange();
    }
    for (size_t line = 0; line < kWatermarkLines; ++line) {
        if (id != kLines[line].edit) continue;
        OnTextEditChange(id, kLineTextFields[line], kLineLengths);
        ShowChange();
    }
}

void CSecurityWmarkPropertiesDlg::OnTextEditChange(int edit, FieldId field, LengthRange lengths) {
    CSPKGSettings& working = m_context.working;
    if (const auto text = ReadChangedText(m_window, edit, m_entryText, working.GetText(field), lengths)) {
        working.Set(field, *text);
    }
}

// After a complaint about the lines, the focus passes once from the name on to them.
void CSecurityWmarkPropertiesDlg::OnNameFocus() {
    constexpr BYTE kScanCode = 0x45;
    if (!std::exchange(m_tabOnNameFocus, false)) return;
    keybd_event(VK_TAB, kScanCode, KEYEVENTF_EXTENDEDKEY, 0);
    keybd_event(VK_TAB, kScanCode, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP, 0);
}

void CSecurityWmarkPropertiesDlg::OnLineKindChange(size_t line) {
    const ComboItem* const item = m_context.lineTypes.At(ComboOf(kLines[line].kindCombo).Selection());
    if (!item) return;
    const auto kind = static_cast<InfoItemKind>(item->value);
    const bool changed = kind != Watermark().lineKinds[line];
    m_context.working.Set(kLineKindFields[line], kind);
    if (changed) {
        m_lineValues.ShowLineValue(Lines(), kLines[line].edit, kind);
        // The line prints what it shows now, even the empty text that a line of no kind showed for one.
        const std::wstring shown(m_context.working.GetText(kLineTextFields[line]));
        m_context.working.Set(kLineTextFields[line], shown);
    }
    ShowChange();
}

void CSecurityWmarkPropertiesDlg::OnFontChange() {
    const std::string_view face = m_context.fonts.Face(ComboOf(IDC_WMARK_FONT).Selection());
    if (face.empty()) return;
    m_context.working.Set(FieldId::Face, face);
    ShowChange();
}

void CSecurityWmarkPropertiesDlg::OnValueChange(int id, const ComboItems& items, FieldId field) {
    const ComboItem* const item = items.At(ComboOf(id).Selection());
    if (!item) return;
    m_context.working.Set(field, item->value);
    ShowChange();
}

void CSecurityWmarkPropertiesDlg::OnPatternChange() {
    const ComboItem* const item = m_context.patterns.At(ComboOf(IDC_WMARK_PATTERN).Selection());
    if (!item) return;
    const auto pattern = static_cast<Pattern>(item->value);
    const bool changed = pattern != Watermark().pattern;
    // Even the pattern that a repair shows is the user's once picked.
    m_context.working.Set(FieldId::Pattern, pattern);
    if (!changed) return;
    m_overprint = Watermark().overprint || pattern == Pattern::Custom;
    ShowOverprint();
    ShowChange();
}

void CSecurityWmarkPropertiesDlg::OnColorChange() {
    const RecordColor* const color = m_context.colors.At(ComboOf(IDC_WMARK_COLOR).Selection());
    if (!color) return;
    // The same colour keeps its own bytes, and is the user's once picked.
    const bool changed = color->nameId != Watermark().color.nameId;
    const RecordColor picked = changed ? *color : Watermark().color;
    m_context.working.Set(picked);
    if (!changed) return;
    ShowChange();
    // The patterns are drawn in the watermark's ink.
    RedrawArea(m_window, GetControlRect(m_window, IDC_WMARK_PATTERN), true);
}

void CSecurityWmarkPropertiesDlg::OnFooter() {
    m_context.working.Set(FieldId::Footer, !Watermark().footer);
    EnableControl(m_window, IDC_WMARK_FOOTER_POSITION, Watermark().footer);
    NoteChange();
}

void CSecurityWmarkPropertiesDlg::OnOverprint() {
    SetOverprint(!m_overprint || IsOverprintImposed());
    m_context.working.Set(FieldId::ChosenOverprint, m_overprint);
}

void CSecurityWmarkPropertiesDlg::OnStandardPattern() {
    const Combo combo = ComboOf(IDC_WMARK_PATTERN);
    ShowPatternKind(IDC_WMARK_STANDARD_PATTERN);
    const Pattern left = Watermark().pattern;
    if (left == Pattern::Guard) {
        m_context.working.Set(FieldId::Pattern, kDefaultPattern);
        combo.SelectComboItemByData(kDefaultPattern);
    } else if (const int listed = combo.FindData(static_cast<uint32_t>(left));
               listed < 0 || listed == combo.Selection()) {
        // Already a standard pattern. One that the list lacks is shown as the pattern that a job prints.
        return;
    }
    if (left == Pattern::Custom) m_overprint = true;
    TakeChosenOverprint();
    if (!DeviceEntry::CapabilitiesOf(Driver()).ForcesOutline()) EnableControl(m_window, IDC_WMARK_OUTLINE);
    FocusControl(m_window, IDC_WMARK_PATTERN);
    ShowChange();
}

void CSecurityWmarkPropertiesDlg::UseGuardPattern() {
    m_context.working.Set(FieldId::Pattern, Pattern::Guard);
    SetOverprint(true);
    m_context.working.Set(FieldId::Outline, true);
    ShowGuardPattern();
}

// The guard pattern prints over the page, with its outline.
void CSecurityWmarkPropertiesDlg::ShowGuardPattern() {
    m_overprint = true;
    ShowPatternKind(IDC_WMARK_GUARD_PATTERN);
    ShowOverprint();
    CheckControl(m_window, IDC_WMARK_OUTLINE, true);
    DisableControl(m_window, IDC_WMARK_OUTLINE);
}

void CSecurityWmarkPropertiesDlg::OnCalibrate() {
    Shading shading = Watermark().shading;
    uint32_t contrast = Watermark().contrast;
    const bool accepted =
        CalibrationDlg(shading, contrast, Watermark()).DoModal(m_window, m_job, *m_host) == kAccepted;
    if (shading != Watermark().shading || contrast != Watermark().contrast) NoteChange();
    // Cancelled, the calibration has put both values back, and the user has picked neither.
    if (accepted) {
        m_context.working.Set(FieldId::Shading, shading);
        m_context.working.Set(FieldId::Contrast, contrast);
    }
    UpdateCalibrationLabels();
}

void CSecurityWmarkPropertiesDlg::OnType(WatermarkType type) {
    m_context.working.Set(FieldId::Type, type);
    ShowType();
    RestoreOverprint();
    ShowChange();
}

// False when the edit shows the watermark's own path, as far as the host's code page can show it, or the
// template has no control for it.
bool CSecurityWmarkPropertiesDlg::StoreImagePath() {
    const std::wstring path = ImagePathText();
    const std::wstring own = m_entryText.Shown(FieldText(Watermark().imagePath));
    if (!GetDlgItem(m_window, IDC_WMARK_IMAGE_PATH) || path == own) return false;
    m_context.working.Set(FieldId::ImagePath, path);
    EnableEditImage();
    return true;
}

// Choosing the file that the watermark has already takes nothing.
void CSecurityWmarkPropertiesDlg::OnBrowse() {
    const std::optional<std::wstring> path = Images().BrowseImageFile();
    UseImage(path != ImagePathText() ? path : std::nullopt);
}

// Whatever the image's commands bring, they count as a change.
void CSecurityWmarkPropertiesDlg::UseImage(const std::optional<std::wstring>& path, bool updatesEditImage) {
    if (path) {
        m_entryText.SetText(m_window, IDC_WMARK_IMAGE_PATH, *path);
        m_context.working.Set(FieldId::ImagePath, *path);
        if (updatesEditImage) EnableEditImage();
    }
    ShowChange();
}

void CSecurityWmarkPropertiesDlg::SetOverprint(bool on) {
    m_overprint = on;
    m_context.working.Set(FieldId::Overprint, on);
}

// Back to the user's own choice where the host leaves overprint to the user. The box and what is in force
// agree outside the custom tile, so only a choice that differs from the box needs writing.
void CSecurityWmarkPropertiesDlg::TakeChosenOverprint() {
    const bool required = UIRecord::Of(Driver()).RendersPageImage();
    const bool chosen = Watermark().chosenOverprint;
    if (DeviceEntry::CapabilitiesOf(Driver()).ForcesOverprint() || (required && !m_overprint)) {
        SetOverprint(true);
    } else if (!required && m_overprint != chosen) {
        SetOverprint(chosen || IsImage());
    }
    ShowOverprint();
}

// Back to the user's own choice, as far as nothing overrules it.
void CSecurityWmarkPropertiesDlg::RestoreOverprint() {
    const Pattern pattern = Watermark().pattern;
    SetOverprint(Watermark().chosenOverprint || IsOverprintImposed() || IsImage() ||
                 pattern == Pattern::Guard);
    if (pattern == Pattern::Custom) m_overprint = true;
    ShowOverprint();
}

void CSecurityWmarkPropertiesDlg::ForceOutline() {
    m_context.working.Set(FieldId::Outline, true);
    CheckControl(m_window, IDC_WMARK_OUTLINE, true);
}

void CSecurityWmarkPropertiesDlg::NoteChange() {
    if (!m_initialising) m_changed = true;
}

void CSecurityWmarkPropertiesDlg::ShowChange() {
    RedrawPreview();
    NoteChange();
}
