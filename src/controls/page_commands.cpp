// What the user's clicks, choices and typing do.
#include "controls/security_page.h"

#include <commctrl.h>

#include "formats/text.h"
#include "ui/controls.h"
#include "ui/edits.h"

namespace {

std::optional<size_t> LineOf(int id, int LineControls::*control) {
    const LineControls* const line = std::ranges::find(kPageLines, id, control);
    return line == std::end(kPageLines) ? std::nullopt : std::optional<size_t>(line - kPageLines);
}

// The width of the text's ink, with its left bearing on both sides.
int MeasureTextOutline(HWND window, HFONT font, std::wstring_view text) {
    const WindowDC context(window);
    if (!context || !font) return 0;
    const SelectedObject selection(context.Get(), font);
    const int background = SetBkMode(context.Get(), TRANSPARENT);
    BeginPath(context.Get());
    TextOutW(context.Get(), 0, 0, text.data(), static_cast<int>(text.size()));
    EndPath(context.Get());
    SetBkMode(context.Get(), background);
    FlattenPath(context.Get());

    const int count = GetPath(context.Get(), nullptr, nullptr, 0);
    if (count <= 0) return 0;
    std::vector<POINT> points(count);
    std::vector<BYTE> types(count);
    if (GetPath(context.Get(), points.data(), types.data(), count) != count) return 0;
    const auto [left, right] = std::ranges::minmax(points, {}, &POINT::x);
    return left.x + right.x;
}

// The spin runs backwards, and its steps grow while it is held: those land on round numbers.
int SpunAngle(int angle, int delta) {
    const int spun = angle - delta;
    const int step = std::abs(delta);
    if (step == 1 || (step == 5 && spun % 5 == 0)) return spun;
    return MulDiv(spun, 1, 10) * 10;
}

}  // namespace

// A control is enabled only while its command may run, so the handlers need not ask again.
void ApiCtrlSetSecurityPkg::OnCommand(int id, int notification) {
    if (id == IDOK || id == IDCANCEL) m_bOkPressed = id == IDOK;
    if (m_bInternalUpdate) return;
    if (OnToolbarCommand(id)) return MarkChanged();
    if (!IsControlEnabled(Window(), id)) return;

    switch (notification) {
        case BN_CLICKED: return OnClick(id);
        case CBN_SELCHANGE: return OnSelectionChange(id);
        case EN_CHANGE: return OnEditChange(id);
        case EN_SETFOCUS:
        case EN_KILLFOCUS: return OnFocusChange(id, notification == EN_SETFOCUS);
        case CBN_DROPDOWN:
            if (id == IDC_PAGE_WATERMARKS) WidenWatermarkList();
            return;
    }
}

void ApiCtrlSetSecurityPkg::OnClick(int id) {
    switch (id) {
        case IDC_PAGE_NEW: return OnNew();
        case IDC_PAGE_DELETE: return OnDelete();
        case IDC_PAGE_PRINT_SAMPLE: return PrintSample();
        case IDC_PAGE_GUARD: return OnGuardClick();
        case IDC_PAGE_SAVE:
            OnSave();
            FocusControl(Window(), IDC_PAGE_WATERMARKS);
            RestoreDefaultButton();
            if (std::exchange(m_bRefocusName, false)) FocusControl(Window(), IDC_PAGE_NAME);
            return;
        case IDC_PAGE_FRONT_COVER:
            m_pluginData.frontCover = !m_pluginData.frontCover;
            UpdateCoverOption();
            return RedrawPreview();
        case IDC_PAGE_FOOTER:
            m_pEditSettings->Set(FieldId::Footer, !Watermark().footer);
            CheckControl(Window(), id, Watermark().footer);
            return MarkChanged();
        case IDC_PAGE_OVERPRINT: return OnOverprintClick();
    }
}

void ApiCtrlSetSecurityPkg::OnSelectionChange(int id) {
    if (const auto line = LineOf(id, &LineControls::kindCombo)) return OnLineKindChange(*line);
    switch (id) {
        case IDC_PAGE_WATERMARKS: return OnWatermarkChosen();
        case IDC_PAGE_PRINT_ONTO: return OnPageSelectionChange();
        case IDC_PAGE_COLOR: return OnColorChange();
        case IDC_PAGE_DENSITY: StoreSelection(id, FieldId::Shading); return MarkModified();
        case IDC_PAGE_CONTRAST: StoreSelection(id, FieldId::Contrast); return MarkModified();
        case IDC_PAGE_FONT_SIZE: StoreSelection(id, FieldId::Size); return MarkChanged();
        case IDC_PAGE_PATTERN: return StoreSelection(id, FieldId::Pattern) ? MarkChanged() : MarkModified();
        case IDC_PAGE_FONT:
            m_pEditSettings->Set(FieldId::Face, m_fonts.Face(ComboBox(id).Selection()));
            return MarkChanged();
    }
}

void ApiCtrlSetSecurityPkg::OnEditChange(int id) {
    if (const auto line = LineOf(id, &LineControls::edit)) return OnLineTextChange(*line);
    switch (id) {
        case IDC_PAGE_NAME: return OnNameChange();
        case IDC_PAGE_ANGLE: return CheckAngleEdit(false);
        case IDC_PAGE_RANGE: return OnPageRangeChange();
    }
}

void ApiCtrlSetSecurityPkg::OnFocusChange(int id, bool gained) {
    if (id == IDC_PAGE_ANGLE && !gained) CheckAngleEdit(true);
    if (id == IDC_PAGE_RANGE && !gained) UpdateCoverOption();
    if (LineOf(id, &LineControls::edit)) {
        m_bChanged = true;
        RedrawPreview();
    }
    if (id == IDC_PAGE_NAME && gained && std::exchange(m_bPendingTab, false)) {
        PostMessageW(Window(), WM_NEXTDLGCTL, 0, FALSE);
    }
}

void ApiCtrlSetSecurityPkg::OnNotify(const NMHDR& header) {
    if (header.idFrom != IDC_PAGE_ANGLE_SPIN || header.code != UDN_DELTAPOS) return;
    if (!IsControlEnabled(Window(), IDC_PAGE_ANGLE_SPIN)) return;
    const int angle = static_cast<int>(std::min(Watermark().angle, kMaxAngle));
    SetDlgItemInt(Window(), IDC_PAGE_ANGLE,
                  SpunAngle(angle, reinterpret_cast<const NMUPDOWN&>(header).iDelta), TRUE);
}

// A new entry can be saved at once.
void ApiCtrlSetSecurityPkg::OnNew() {
    m_nOption == MarkKind::IDTracking ? NewIDRecord() : NewWatermark();
    UpdateControls();
    EnableControl(Window(), IDC_PAGE_SAVE,
                  MayEdit() && ComboBox(IDC_PAGE_WATERMARKS).Selection() != kNonePosition);
}

// What was unsaved stays in the list as it is, whether the user deleted the entry or kept it.
void ApiCtrlSetSecurityPkg::OnDelete() {
    if (m_nOption == MarkKind::IDTracking) {
        DeleteIDRecord();
    } else {
        DeleteWatermark(false);
        m_bModified = m_bNewEntry = false;
    }
    UpdateControls();
    EnableControl(Window(), IDC_PAGE_SAVE, MayEdit() && m_bNewEntry);
}

// Input that the user has to mend is not saved, and the focus is there.
void ApiCtrlSetSecurityPkg::OnSave() {
    m_bRefocusName = false;
    if (CheckWatermarkInput()) SaveWatermark();
}

void ApiCtrlSetSecurityPkg::OnWatermarkChosen() {
    int position = std::max(ComboBox(IDC_PAGE_WATERMARKS).Selection(), kNonePosition);
    if (m_bNewEntry) {
        const size_t index = m_watermarks->Count() - position;
        if (!LeaveNewEntry()) return;
        if (position != kNonePosition) position = PositionOf(index);
    }
    ChooseWatermark(position);
    if (m_pluginData.pageSelection == PageSelection::Specified) FocusControl(Window(), IDC_PAGE_RANGE);
}

// Saved, the picked entry follows, and every other entry keeps its index. Discarded, the list is left on
// "[None]", and the user picks again. False when the picked entry is not chosen.
bool ApiCtrlSetSecurityPkg::LeaveNewEntry() {
    const int answer = AskToSave(MB_YESNOCANCEL);
    if (answer == IDNO) {
        DeleteWatermark(true);
        return false;
    }
    ComboBox(IDC_PAGE_WATERMARKS).Select(kNewestPosition);
    if (answer != IDYES || !CheckWatermarkInput() || SaveWatermark() != SaveResult::Saved) return false;
    FocusControl(Window(), IDC_PAGE_WATERMARKS);
    return true;
}

void ApiCtrlSetSecurityPkg::WidenWatermarkList() const {
    constexpr int kMargin = 20;
    const Combo list = ComboBox(IDC_PAGE_WATERMARKS);
    const RECT box = GetControlRect(Window(), IDC_PAGE_WATERMARKS);
    int width = box.right - box.left;
    for (int position = 0; position < list.Count(); ++position) {
        width =
            std::max(width, MeasureTextOutline(list.Window(), m_font.Get(), list.Text(position)) + kMargin);
    }
    list.SetDroppedWidth(width);
}

// Both overprint bytes are the user's choice now.
void ApiCtrlSetSecurityPkg::OnOverprintClick() {
    const bool ticked = !Watermark().overprint;
    m_pEditSettings->Set(FieldId::Overprint, ticked);
    m_pEditSettings->Set(FieldId::ChosenOverprint, ticked);
    MarkModified();
}

// What the box sets is the user's, even where a repair showed it already: a guard pattern that a device
// forced into overprint keeps its overprint on a printer that does not force it.
void ApiCtrlSetSecurityPkg::OnGuardClick() {
    const SecurityWatermarkRecord& watermark = Watermark();
    if (watermark.pattern != Pattern::Guard) {
        m_pEditSettings->Set(FieldId::Pattern, Pattern::Guard);
        m_pEditSettings->Set(FieldId::Shading, Shading::Normal);
        m_pEditSettings->Set(FieldId::Overprint, true);
    } else {
        m_pEditSettings->Set(FieldId::Pattern, kDefaultPattern);
        m_pEditSettings->Set(FieldId::Overprint, watermark.chosenOverprint ||
                                                     watermark.type == WatermarkType::Image ||
                                                     IsOverprintForced());
    }
    ShowBackground();
    MarkChanged();
}

void ApiCtrlSetSecurityPkg::OnColorChange() {
    // By the item's data, which stays the colour's index when the box has refused an item before it.
    const Combo combo = ComboBox(IDC_PAGE_COLOR);
    const RecordColor* const color = m_colorItems.At(static_cast<int>(combo.Data(combo.Selection())));
    if (!color) return MarkModified();
    // The same colour keeps its own bytes, and is the user's once picked.
    const bool changed = color->nameId != Watermark().color.nameId;
    const RecordColor picked = changed ? *color : Watermark().color;
    m_pEditSettings->Set(picked);
    changed ? MarkChanged() : MarkModified();
}

// The pick is the user's, even of what a repair showed. False when the field already holds it.
bool ApiCtrlSetSecurityPkg::StoreSelection(int id, FieldId field) {
    const Combo combo = ComboBox(id);
    if (combo.Selection() < 0) return false;
    const uint32_t value = combo.Data(combo.Selection());
    const bool changed = value != m_pEditSettings->GetNumber(field);
    m_pEditSettings->Set(field, value);
    return changed;
}

// What the edit shows for the new kind becomes the line's text, as if it had been typed.
void ApiCtrlSetSecurityPkg::OnLineKindChange(size_t line) {
    const auto [kindCombo, edit] = kPageLines[line];
    if (StoreSelection(kindCombo, kLineKindFields[line])) {
        const InternalUpdate update(*this);
        m_lineValues.ShowLineValue(Lines(), edit, Watermark().lineKinds[line]);
    }
    OnLineTextChange(line);
}

void ApiCtrlSetSecurityPkg::OnLineTextChange(size_t line) {
    const InternalUpdate update(*this);
    const FieldId field = kLineTextFields[line];
    if (const auto text = ReadChangedText(Window(), kPageLines[line].edit, m_text,
                                          m_pEditSettings->GetText(field), kLineLengths)) {
        m_pEditSettings->Set(field, *text);
    }
    MarkChanged();
}

// The name stays in the edit until it is saved.
void ApiCtrlSetSecurityPkg::OnNameChange() {
    const InternalUpdate update(*this);
    const std::wstring shown = m_text.Shown(m_pEditSettings->Name());
    m_bModified = ReadChangedText(Window(), IDC_PAGE_NAME, m_text, shown, kNameLengths).has_value();
    m_bListEdited = m_bChanged = true;
    EnableControl(Window(), IDC_PAGE_SAVE);
}

// An edit left with a text that is not the stored number, such as "45x", counts as an edit again. Only a
// change of the text stores it. The angle goes into the entry at once, and Apply stores the list with it;
// unlike the other edits it does not make Apply ask whether to save the entry.
void ApiCtrlSetSecurityPkg::CheckAngleEdit(bool leaving) {
    if (!m_pEditSettings) return;
    const std::wstring text = m_text.GetText(Window(), IDC_PAGE_ANGLE);
    if (text.empty() || text == std::to_wstring(Watermark().angle)) return;
    const auto marked = [this] {
        m_bListEdited = m_bChanged = true;
        EnableControl(Window(), IDC_PAGE_SAVE, MayEditEntry());
        RedrawPreview();
    };
    if (leaving) return marked();
    const long typed = std::wcstol(text.c_str(), nullptr, 10);
    const long angle = std::clamp<long>(typed, 0, kMaxAngle);
    m_pEditSettings->Set(FieldId::Angle, static_cast<uint32_t>(angle));
    if (angle != typed) {
        const InternalUpdate update(*this);
        ShowAngle();
        SendMessageW(Control(IDC_PAGE_ANGLE), EM_SETSEL, 4, 4);  // Behind the last digit.
    }
    marked();
}

// After every edit of the watermark. The states of the other controls may follow from the edit.
void ApiCtrlSetSecurityPkg::MarkModified() {
    m_bModified = m_bListEdited = true;
    UpdateControls();
    EnableControl(Window(), IDC_PAGE_SAVE, MayEditEntry());
}

// After an edit that the preview shows, and that the host is told of.
void ApiCtrlSetSecurityPkg::MarkChanged() {
    MarkModified();
    m_bChanged = true;
    RedrawPreview();
}
