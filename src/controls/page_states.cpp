// Bringing the page into line with the block and the lists, and deciding what the user may touch.
#include "base/debug.h"
#include "controls/security_page.h"
#include "ui/controls.h"

void ApiCtrlSetSecurityPkg::LoadLists() {
    m_pEditSettings = nullptr;
    m_bNewEntry = m_bModified = m_bListEdited = false;
    m_watermarks.emplace(Job(), &m_pluginData, Driver());
    m_watermarks->SetPerUserMode(m_bUserValues);
    m_watermarks->LoadWatermarks();
    m_idRecords.emplace(Job(), &m_pluginData, Driver());
    m_idRecords->SetPerUserMode(m_bUserValues);
    m_idRecords->LoadIDRecords();
}

void ApiCtrlSetSecurityPkg::resetMenuParam(bool reload) {
    // What the user has made here survives a look at another page of the sheet.
    if (reload && !m_bListEdited) LoadLists();
    m_watermarks->SetJob(Job());
    m_watermarks->RefreshColorNames();
    m_watermarks->ResetColorsForMono();

    m_bOn = m_pluginData.on && UI().Language() != Pdl::Unmarked;
    m_bWasOff = !m_bOn;
    m_nOption = m_bOn ? m_pluginData.option : MarkKind::None;
    m_bLocked = IsPageLocked(Driver()) || (UI().ChecksQualityMode() && IsQualityModeRefused(Driver()));

    if (m_bOn && m_pEditSettings && HasUnsavedEdits()) {
        const std::wstring name = TypedName();
        ShowChoice();
        ShowName(name);
    } else {
        FillWatermarkList();
        SelectListEntry(m_nOption == MarkKind::Watermark ? PositionOfStoredChoice() : kNonePosition);
        if (m_nOption == MarkKind::IDTracking) FillIDList();
        ShowChoice();
    }
    if (reload) DebugPrint("*************** m_bOnInit resetMenuParam SecPkg **************\n");
}

void ApiCtrlSetSecurityPkg::ShowChoice() {
    RefreshEditingControls();
    UpdateControls();
    RedrawPreview();
}

// Where each user has a list, the shared entries are the administrator's.
bool ApiCtrlSetSecurityPkg::MayEditEntry() const {
    if (!MayEdit() || !m_pEditSettings) return false;
    return !m_bUserValues || m_bNewEntry || m_pEditSettings->userEntry || m_pEditSettings->Name().empty();
}

bool ApiCtrlSetSecurityPkg::AreListsReadOnly() const {
    return m_bUserValues && Driver().GetPlatform() == Platform::NT4;
}

bool ApiCtrlSetSecurityPkg::IsOverprintForced() const {
    return DeviceEntry::CapabilitiesOf(Driver()).ForcesOverprint() || UI().RendersPageImage();
}

// The only place that enables a control for good, so the lock has the last word.
void ApiCtrlSetSecurityPkg::UpdateControls() {
    ShowOverprint();
    if (!m_bLocked) {
        UpdateListControls();
        UpdatePageSelection();
        UpdateTextControls();
        UpdateBackgroundControls();
    }
    if (!MayEdit()) DisableAllControls();
}

// They still show what is chosen.
void ApiCtrlSetSecurityPkg::DisableAllControls() {
    RefreshPageSelection();
    UpdateCoverOption();
    ShowFontStyle(false);
    ShowFooterAlign(false);
    DisableControl(Window(), IDC_PAGE_ANGLE_SPIN);
    for (HWND control = GetWindow(Window(), GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        const bool isInputOrLabel = GetWindowLongW(control, GWL_STYLE) & (WS_TABSTOP | WS_GROUP);
        if (isInputOrLabel) EnableWindow(control, FALSE);
    }
}

void ApiCtrlSetSecurityPkg::UpdateListControls() const {
    EnableControls(Window(), {IDC_PAGE_WATERMARKS_LABEL, IDC_PAGE_WATERMARKS});
    EnableControl(Window(), IDC_PAGE_NEW, MayChangeLists() && m_watermarks->Count() < kMaxWatermarks);
    EnableControl(Window(), IDC_PAGE_DELETE, MayChangeLists() && MayEditEntry() && !Watermark().predefined);
    EnableControl(Window(), IDC_PAGE_SAVE, MayEditEntry() && HasUnsavedEdits());
}

void ApiCtrlSetSecurityPkg::UpdateTextControls() const {
    const bool isText = MayEditEntry() && Watermark().type == WatermarkType::Text;
    EnableControls(Window(),
                   {IDC_PAGE_NAME_LABEL, IDC_PAGE_FONT_LABEL, IDC_PAGE_FONT, IDC_PAGE_FONT_SIZE,
                    IDC_PAGE_ANGLE_LABEL, IDC_PAGE_ANGLE, IDC_PAGE_ANGLE_SPIN, IDC_PAGE_FOOTER},
                   isText);
    ShowFontStyle(isText);
    ShowFooterAlign(isText && Watermark().footer);

    const bool isOwnText = isText && !Watermark().predefined;
    // The job would not find a name that is never stored.
    EnableControl(Window(), IDC_PAGE_NAME, isOwnText && !AreListsReadOnly());
    EnableControl(Window(), IDC_PAGE_LINES_LABEL, isOwnText);
    for (size_t line = 0; line < kWatermarkLines; ++line) {
        EnableControl(Window(), kPageLines[line].kindCombo, isOwnText);
        EnableControl(Window(), kPageLines[line].edit,
                      isOwnText && Watermark().lineKinds[line] == InfoItemKind::UserText);
    }
}

void ApiCtrlSetSecurityPkg::UpdateBackgroundControls() const {
    const bool open = MayEditEntry();
    const bool hasGuard = open && Watermark().pattern == Pattern::Guard;
    EnableControls(Window(),
                   {IDC_PAGE_GUARD, IDC_PAGE_PATTERN_LABEL, IDC_PAGE_DENSITY_LABEL, IDC_PAGE_DENSITY,
                    IDC_PAGE_CONTRAST_LABEL, IDC_PAGE_CONTRAST, IDC_PAGE_PRINT_SAMPLE},
                   open);
    EnableControl(Window(), IDC_PAGE_PATTERN, open && !hasGuard);
    EnableControls(Window(), {IDC_PAGE_COLOR_LABEL, IDC_PAGE_COLOR}, open && m_bColorOffered);
    EnableControl(Window(), IDC_PAGE_OVERPRINT,
                  open && !IsOverprintForced() && !hasGuard && Watermark().pattern != Pattern::Custom &&
                      Watermark().type != WatermarkType::Image);
}

// The custom tile ticks the box without touching the entry, whose own choice returns with another pattern.
void ApiCtrlSetSecurityPkg::ShowOverprint() const {
    CheckControl(Window(), IDC_PAGE_OVERPRINT,
                 m_pEditSettings && (Watermark().overprint || Watermark().pattern == Pattern::Custom));
}
