/*
 * Opens a dialog on one watermark, sets which of its controls can be used, and checks the result
 * before it is handed back. Edits go into the working copy in m_context, and the caller's entry is
 * written only when OK has passed its checks, so Cancel has nothing to undo. Opening runs in a
 * fixed order: the working copy, then texts, fonts and layout, then the values and the state of
 * the controls, which are read from that copy. m_overprint holds what the overprint box shows,
 * apart from the record's own field, and m_initialising keeps the filling of the controls from
 * counting as edits.
 */
#include "dialogs/watermark_dialog.h"

#include <algorithm>

#include "dialogs/watermark_preview.h"
#include "formats/text.h"
#include "host/driver_values.h"
#include "ui/color_offer.h"
#include "ui/help.h"

namespace {

// Either template, mirrored or not, gets its texts from this one table, so both need the same
// control ids.
constexpr ControlText kTexts[] = {
    {IDC_WMARK_NAME_LABEL, IDS_WATERMARK_NAME},
    {IDC_WMARK_LINE1_LABEL, IDS_LINE_1},
    {IDC_WMARK_LINE2_LABEL, IDS_LINE_2},
    {IDC_WMARK_LINE3_LABEL, IDS_LINE_3},
    {IDC_WMARK_FONT_LABEL, IDS_FONT},
    {IDC_WMARK_STYLE_LABEL, IDS_STYLE},
    {IDC_WMARK_SIZE_LABEL, IDS_SIZE},
    {IDC_WMARK_ANGLE_LABEL, IDS_ANGLE},
    {IDC_WMARK_FOOTER, IDS_PRINT_AS_FOOTER_ALSO},
    {IDC_WMARK_OUTLINE, IDS_OUTLINE},
    {IDC_WMARK_COLOR_LABEL, IDS_WATERMARK_COLOR},
    {IDC_WMARK_PATTERN_LABEL, IDS_BACKGROUND_PATTERN},
    {IDC_WMARK_CALIBRATE, IDS_ADJUST_CALIBRATION},
    {IDC_WMARK_CALIBRATION_HEADING, IDS_CALIBRATION_SETTINGS},
    {IDC_SHADING_LABEL, IDS_PATTERN_SHADING},
    {IDC_TEXT_CONTRAST_LABEL, IDS_TEXT_CONTRAST},
    {IDC_WMARK_OVERPRINT, IDS_OVERPRINT},
    {IDC_WMARK_TEXT_HEADING, IDS_WATERMARK_TEXT_HEADING},
    {IDC_WMARK_TYPE_IMAGE, IDS_TYPE_IMAGE},
    {IDC_WMARK_BROWSE, IDS_BROWSE_IMAGE},
    {IDC_WMARK_NEW_IMAGE, IDS_NEW_IMAGE},
    {IDC_WMARK_EDIT_IMAGE, IDS_EDIT_IMAGE},
    {IDC_WMARK_TYPE_TEXT, IDS_TYPE_TEXT},
    {IDC_WMARK_PATTERN_HEADING, IDS_BACKGROUND_PATTERN_HEADING},
    {IDC_WMARK_STANDARD_PATTERN, IDS_USE_STANDARD_PATTERN},
    {IDC_WMARK_GUARD_PATTERN, IDS_USE_GUARD_PATTERN},
    {IDOK, IDS_OK},
    {IDCANCEL, IDS_CANCEL},
};

// A system whose ANSI code page is 1257 keeps that one for the entry's texts; on any other,
// ScriptCodePage() decides.
UINT EntryCodePage() {
    constexpr UINT kBaltic = 1257;
    return GetACP() == kBaltic ? kBaltic : ScriptCodePage();
}

// The text edits are left out because an edit is open only when its line has the kind UserText,
// which EnableTextControls checks line by line.
void EnableLineChoices(HWND dialog, bool enable) {
    EnableControls(dialog,
                   {IDC_WMARK_LINE1_LABEL, IDC_WMARK_LINE2_LABEL, IDC_WMARK_LINE3_LABEL, IDC_WMARK_LINE1_KIND,
                    IDC_WMARK_LINE2_KIND, IDC_WMARK_LINE3_KIND},
                   enable);
}

// Closing needs no look at the kinds, so here the edits go together with their combo boxes.
void DisableLines(HWND dialog) {
    EnableLineChoices(dialog, false);
    DisableControls(dialog, {IDC_WMARK_LINE1_TEXT, IDC_WMARK_LINE2_TEXT, IDC_WMARK_LINE3_TEXT});
}

// The footer position is not in this list, since it also depends on the footer check box; callers
// set it themselves.
void EnableLettering(HWND dialog, bool enable) {
    EnableControls(
        dialog,
        {IDC_WMARK_FONT_LABEL, IDC_WMARK_FONT, IDC_WMARK_STYLE_LABEL, IDC_WMARK_STYLE, IDC_WMARK_SIZE_LABEL,
         IDC_WMARK_SIZE, IDC_WMARK_ANGLE_LABEL, IDC_WMARK_ANGLE, IDC_WMARK_FOOTER},
        enable);
}

}  // namespace

CSecurityWmarkPropertiesDlg::CSecurityWmarkPropertiesDlg(CApiCtrlSetCollection& host, HWND owner, Mode mode,
                                                         PrivateDevMode job, CSPKGSettings& entry)
    : EntryDlg(HelpContext::Watermark, host, owner, mode, job, entry, EntryCodePage()) {}

UINT CSecurityWmarkPropertiesDlg::GetTemplateId() const {
    return IsMirrored() ? IDD_WATERMARK_RTL : IDD_WATERMARK;
}

INT_PTR CSecurityWmarkPropertiesDlg::HandleMessage(UINT message, WPARAM, LPARAM second) {
    switch (message) {
        case WM_PAINT: OnPaint(); return TRUE;
        case WM_DRAWITEM: OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(second)); return TRUE;
        default: return FALSE;
    }
}

const char* CSecurityWmarkPropertiesDlg::HelpTopic(int control) const {
    constexpr int kCalibrationGroup[] = {IDC_WMARK_CALIBRATE,     IDC_WMARK_CALIBRATION_HEADING,
                                         IDC_SHADING_LABEL,       IDC_WMARK_SHADING_VALUE,
                                         IDC_TEXT_CONTRAST_LABEL, IDC_WMARK_CONTRAST_VALUE};
    // The count is 0 or 1 here and serves as a test for membership. The labels and values of the
    // calibration share the topic of its button.
    return std::ranges::count(kCalibrationGroup, control) ? kCalibrationTopic : BaseDlg::HelpTopic(control);
}

void CSecurityWmarkPropertiesDlg::OnInitDialog() {
    // While this is set, OnEditChange ignores its notifications and NoteChange marks nothing.
    // Without it, the texts put into the edits below would count as typing, and OK on an untouched
    // dialog would report a change.
    m_initialising = true;
    m_changed = m_tabOnNameFocus = false;
    // Has to come before InitControls, which reads Watermark() for nearly every control.
    StartWorkingCopy();
    m_colorAllowed = OfferColor(Driver(), m_job);

    SetControlTexts(kTexts, m_mode == Mode::Add ? IDS_ADD_WATERMARK_TITLE : IDS_EDIT_WATERMARK_TITLE);
    // One less than the buffer size leaves room for the closing null. MAX_PATH counts that null
    // too, so its 260 allows a path of 259 characters.
    LimitText(m_window, {IDC_WMARK_NAME, IDC_WMARK_LINE1_TEXT, IDC_WMARK_LINE2_TEXT, IDC_WMARK_LINE3_TEXT},
              kNameSize - 1);
    LimitText(m_window, {IDC_WMARK_IMAGE_PATH}, MAX_PATH - 1);
    SetControlFont(
        m_window,
        {IDC_WMARK_NAME, IDC_WMARK_LINE1_TEXT, IDC_WMARK_LINE2_TEXT, IDC_WMARK_LINE3_TEXT,
         IDC_WMARK_LINE1_KIND, IDC_WMARK_LINE2_KIND, IDC_WMARK_LINE3_KIND, IDC_WMARK_FONT, IDC_WMARK_STYLE,
         IDC_WMARK_SIZE, IDC_WMARK_ANGLE, IDC_WMARK_FOOTER_POSITION, IDC_WMARK_COLOR, IDC_WMARK_PATTERN,
         IDC_WMARK_SHADING_VALUE, IDC_WMARK_CONTRAST_VALUE, IDC_WMARK_IMAGE_PATH},
        SmallFont());
    LayoutForLanguage();
    // A watermark keeps the type that it has, and always has its outline.
    for (const int id : {IDC_WMARK_TYPE_TEXT, IDC_WMARK_TYPE_IMAGE, IDC_WMARK_IMAGE_PATH, IDC_WMARK_BROWSE,
                         IDC_WMARK_OUTLINE}) {
        HideControl(m_window, id);
        // Hiding alone does not stop a control from answering its keyboard mnemonic.
        DisableControl(m_window, id);
    }

    InitControls();
    m_initialising = false;
}

void CSecurityWmarkPropertiesDlg::StartWorkingCopy() {
    CSPKGSettings& working = m_context.working;
    working = CSPKGSettings(&Driver(), MarkKind::Watermark);
    if (m_mode == Mode::Add) return working.SetWatermarkDefaults(Driver());
    // The host is set after Assign, so the copy ends up with this dialog's driver whatever the
    // entry brings along.
    working.Assign(m_entry).SetHost(&Driver());
}

// The edits report the texts that they are given here. The watermark does not take them back: on an ANSI
// host they are only what the code page can show of its own.
void CSecurityWmarkPropertiesDlg::InitControls() {
    // The lock outlasts ShowType below, because EnableTextControls and EnableImageControls return
    // before they reach the lines or the image buttons of a predefined watermark.
    if (Watermark().predefined) LockPredefined();
    m_entryText.SetText(m_window, IDC_WMARK_NAME, FieldText(Watermark().name));
    m_entryText.SetText(m_window, IDC_WMARK_IMAGE_PATH, FieldText(Watermark().imagePath));
    FillCombos();
    UpdateCalibrationLabels();

    CheckControl(m_window, IDC_WMARK_FOOTER, Watermark().footer);
    // What the device or the host imposes, and what the guard pattern needs, is shown and not stored.
    m_context.working.Repair(FieldId::Outline, true);
    CheckControl(m_window, IDC_WMARK_OUTLINE, true);
    InitOverprint();
    // A new entry has no stored form to keep: on a host that requires overprint, overprint is its own, and
    // its own choice too.
    if (m_mode == Mode::Add && UIRecord::Of(Driver()).RendersPageImage()) {
        m_context.working.Set(FieldId::Overprint, true);
        m_context.working.Set(FieldId::ChosenOverprint, true);
    }
    ShowType();
    if (Watermark().pattern != Pattern::Guard) return ShowPatternKind(IDC_WMARK_STANDARD_PATTERN);
    m_context.working.Repair(FieldId::Overprint, true);
    ShowGuardPattern();
}

void CSecurityWmarkPropertiesDlg::LockPredefined() const {
    // The editor's images can be saved under a name of the user's.
    EnableControls(m_window, {IDC_WMARK_NAME_LABEL, IDC_WMARK_NAME}, Watermark().nameId == IDS_EDITOR_IMAGE);
    DisableLines(m_window);
    DisableImageControls();
    if (IsImage()) DisableControl(m_window, IDC_WMARK_TEXT_HEADING);
}

void CSecurityWmarkPropertiesDlg::InitOverprint() {
    // A stored 0 on a host or device that imposes overprint gives true here: the box is checked
    // and greyed, and Repair puts the value in force into the working copy.
    m_overprint = m_context.working.GetNumber(FieldId::Overprint) || IsOverprintImposed();
    m_context.working.Repair(FieldId::Overprint, m_overprint);
    CheckControl(m_window, IDC_WMARK_OVERPRINT, m_overprint);
    EnableControl(m_window, IDC_WMARK_OVERPRINT, !IsOverprintImposed() && !IsImage());
}

bool CSecurityWmarkPropertiesDlg::IsOverprintImposed() const {
    // One of the two is enough: the device's capabilities or a host that renders the page as an
    // image.
    return DeviceEntry::CapabilitiesOf(Driver()).ForcesOverprint() ||
           UIRecord::Of(Driver()).RendersPageImage();
}

void CSecurityWmarkPropertiesDlg::ShowType() const {
    CheckControl(m_window, IDC_WMARK_TYPE_IMAGE, IsImage());
    CheckControl(m_window, IDC_WMARK_TYPE_TEXT, !IsImage());
    // The type opens one group of controls and closes the other. OnType comes through here as
    // well, so both directions have to be complete.
    if (IsImage()) {
        DisableTextControls();
        EnableImageControls();
    } else {
        DisableImageControls();
        EnableTextControls();
    }
}

void CSecurityWmarkPropertiesDlg::EnableTextControls() const {
    EnableLettering(m_window, true);
    EnableControl(m_window, IDC_WMARK_FOOTER_POSITION, Watermark().footer);
    // A predefined watermark still lets the user change its font, style, size, angle and footer,
    // but not its lines.
    if (Watermark().predefined) return;
    EnableLineChoices(m_window, true);
    for (size_t line = 0; line < kWatermarkLines; ++line) {
        // This only enables. An edit whose line has another kind stays as it was, which is
        // disabled if DisableLines ran before.
        if (Watermark().lineKinds[line] == InfoItemKind::UserText) EnableControl(m_window, kLines[line].edit);
    }
}

void CSecurityWmarkPropertiesDlg::DisableTextControls() const {
    DisableLines(m_window);
    EnableLettering(m_window, false);
    DisableControl(m_window, IDC_WMARK_FOOTER_POSITION);
}

void CSecurityWmarkPropertiesDlg::EnableImageControls() const {
    if (Watermark().predefined) return;
    EnableControls(m_window, {IDC_WMARK_IMAGE_PATH, IDC_WMARK_BROWSE, IDC_WMARK_NEW_IMAGE});
    EnableEditImage();
}

void CSecurityWmarkPropertiesDlg::DisableImageControls() const {
    DisableControls(m_window,
                    {IDC_WMARK_IMAGE_PATH, IDC_WMARK_BROWSE, IDC_WMARK_NEW_IMAGE, IDC_WMARK_EDIT_IMAGE});
}

void CSecurityWmarkPropertiesDlg::EnableEditImage() const {
    // Reads the edit control and not the record, so the path has to be in the control first.
    // InitControls therefore sets the path before it calls ShowType.
    EnableControl(m_window, IDC_WMARK_EDIT_IMAGE, !ImagePathText().empty());
}

void CSecurityWmarkPropertiesDlg::ShowPatternKind(int radio) const {
    // Checks one button and clears the others in the id range from first to last, so the ids of
    // the two radio buttons must enclose no foreign control.
    CheckRadioButton(m_window, IDC_WMARK_STANDARD_PATTERN, IDC_WMARK_GUARD_PATTERN, radio);
    EnableControl(m_window, IDC_WMARK_PATTERN, radio == IDC_WMARK_STANDARD_PATTERN);
}

void CSecurityWmarkPropertiesDlg::ShowOverprint() const {
    const Pattern pattern = Watermark().pattern;
    // An image, the guard pattern and the custom tile need overprint, so the user cannot clear the
    // box. Picking the custom tile while the record has overprint off still shows a checked,
    // greyed box, because m_overprint is set for it.
    const bool needed = IsImage() || pattern == Pattern::Guard || pattern == Pattern::Custom;
    CheckControl(m_window, IDC_WMARK_OVERPRINT, m_overprint);
    EnableControl(m_window, IDC_WMARK_OVERPRINT, !needed && !IsOverprintImposed());
}

void CSecurityWmarkPropertiesDlg::RedrawPreview() const {
    // OnPaint draws from the working copy, so a change has to be stored there before this is
    // called.
    RedrawArea(m_window, GetControlRect(m_window, IDC_WMARK_PREVIEW, kPreviewRepaintInset), false);
}

void CSecurityWmarkPropertiesDlg::OnPaint() const {
    const Painting painting(m_window);
    CDrawPreview(HostOfPreview(), &m_context.working, true).Draw(painting.Get().hdc, IDC_WMARK_PREVIEW);
}

void CSecurityWmarkPropertiesDlg::Accept() {
    const bool isText = Watermark().type == WatermarkType::Text;
    // Enter triggers OK without taking the focus from the path edit, so its EN_KILLFOCUS may not
    // have come yet. The path is taken here so that CheckImage sees what was typed.
    if (!isText) StoreImagePath();
    if (!CheckName() || !(isText ? CheckLines() : CheckImage())) return;
    // Copies even when m_changed is false: picking the pattern that is already shown, for one,
    // sets the field without counting as a change. Only the notice to the driver depends on the
    // flag.
    m_entry.Assign(m_context.working);
    if (m_changed) SetPluginChanged(Driver());
    End(true);
}

bool CSecurityWmarkPropertiesDlg::CheckName() const {
    if (!IsBlank(FieldText(Watermark().name))) return true;
    Refuse(IDS_MSG_WATERMARK_NAME_BLANK, IsArabicOrHebrew(ShownLanguage()));
    return false;
}

bool CSecurityWmarkPropertiesDlg::CheckLines() {
    const auto kinds = std::span(Watermark().lineKinds).first<kWatermarkLines>();
    const auto texts = std::span(Watermark().lineTexts).first<kWatermarkLines>();
    // As many None as there are lines means that no line has been given a kind.
    const bool hasKind = std::ranges::count(kinds, InfoItemKind::None) != kWatermarkLines;
    const bool hasText =
        !std::ranges::all_of(texts, [](const auto& text) { return IsBlank(FieldText(text)); });
    if (hasKind && hasText) return true;

    // Without any kind the message asks about the lines, even if some text is still stored; the
    // message about blank text is for lines that have a kind.
    Refuse(hasKind ? IDS_MSG_WATERMARK_TEXT_BLANK : IDS_MSG_WATERMARK_NO_LINE,
           IsArabicOrHebrew(ShownLanguage()));
    // Arms OnNameFocus for one use; it clears the flag as soon as the name gets the focus.
    m_tabOnNameFocus = true;
    const auto typed = std::ranges::find(kinds, InfoItemKind::UserText);
    // Kinds and kLines share their index: for None, UserText, None the distance is 1, which is the
    // second line's edit. If no line takes typed text, the focus is not moved here.
    if (typed != kinds.end()) FocusControl(m_window, kLines[typed - kinds.begin()].edit);
    return false;
}

bool CSecurityWmarkPropertiesDlg::CheckImage() const {
    if (Watermark().predefined) return true;
    const std::wstring path(FieldText(Watermark().imagePath));
    // An empty path gets its own message and never reaches ValidateImageFile. Zero stands for no
    // problem, otherwise the value is the id of the message to show.
    const UINT problem = path.empty() ? IDS_MSG_IMAGE_NAME_BLANK : Images().ValidateImageFile(path, false);
    if (!problem) return true;

    Refuse(problem, IsRTLLanguage());
    FocusAndSelect(m_window, IDC_WMARK_IMAGE_PATH);
    return false;
}

void CSecurityWmarkPropertiesDlg::Refuse(UINT messageId, bool rightToLeft) const {
    // Only shows the message. Moving the focus and returning false, which keeps the dialog open,
    // are up to the check that calls this.
    m_entryText.ShowMessage(m_window, GetResString(messageId), GetResString(IDS_MESSAGE_CAPTION),
                            MB_ICONEXCLAMATION | ReadingFlags(rightToLeft));
}
