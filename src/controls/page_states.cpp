// Bringing the page into line with the block and the lists, and deciding what the user may touch.
#include "base/debug.h"
#include "controls/security_page.h"
#include "ui/controls.h"

// A store that could not read a list never writes it, so the page keeps its stores while the driver stays.
ApiCtrlSetSecurityPkg::ListStore& ApiCtrlSetSecurityPkg::KeptStore(std::optional<ListStore>& store) {
    if (!store || !store->Borrows(&m_pluginData, Driver())) store.emplace(Job(), &m_pluginData, Driver());
    store->SetJob(Job());
    store->SetPerUserMode(m_bUserValues);
    return *store;
}

// An unsaved new entry goes with the list. What the user has edited is still asked about at Apply.
void ApiCtrlSetSecurityPkg::LoadLists() {
    m_pEditSettings = m_pEditIDEntry = nullptr;
    m_bNewEntry = m_bListEdited = false;
    KeptStore(m_watermarks).LoadWatermarks();
    KeptStore(m_idRecords).LoadIDRecords();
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
    m_bChoiceUnlocked = false;

    if (m_bOn && m_pEditSettings && HasUnsavedEdits()) {
        const std::wstring name = TypedName();
        ShowChoice();
        ShowName(name);
    } else {
        // A list that could not be shown whole offers nothing to choose, and the job keeps its choice.
        if (FillWatermarkList()) {
            SelectListEntry(m_nOption == MarkKind::Watermark ? PositionOfStoredChoice() : kNonePosition);
        }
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

// Where each user has a list, the shared entries are the administrator's. The list tells by the name, which
// an entry without one does not have until it is saved under one.
bool ApiCtrlSetSecurityPkg::IsUsersEntry() const {
    return m_pEditSettings &&
           (!m_bUserValues || m_bNewEntry || m_watermarks->IsUserEntry(m_pEditSettings->Name()));
}

// An entry without a name can be edited, to be given one, where its list is written: not a shared one where
// each user has a list. It is still not the user's to delete.
bool ApiCtrlSetSecurityPkg::MayEditEntry() const {
    if (!MayEdit() || !m_pEditSettings) return false;
    return IsUsersEntry() || (m_pEditSettings->Name().empty() && m_pEditSettings->userEntry);
}

bool ApiCtrlSetSecurityPkg::AreListsReadOnly() const {
    return m_bUserValues && Driver().GetPlatform() == Platform::NT4;
}

bool ApiCtrlSetSecurityPkg::IsOverprintForced() const {
    return DeviceEntry::CapabilitiesOf(Driver()).ForcesOverprint() || UI().RendersPageImage();
}

// Save is left disabled: the edits enable it. Only the edits and this enable a control, and both ask
// whether the page is locked.
void ApiCtrlSetSecurityPkg::UpdateControls() {
    ShowOverprint();
    if (!m_bLocked) {
        UpdateListControls();
        UpdatePageSelection();
        UpdateTextControls();
        UpdateBackgroundControls();
    }
    if (!MayEdit()) {
        DisableAllControls();
        EnableControl(Window(), IDC_PAGE_WATERMARKS, MayChoose());
    }
}

// The watermark list is the caller's.
void ApiCtrlSetSecurityPkg::DisableAllControls() {
    RefreshCoverOption();
    ShowFontStyle(false);
    ShowFooterAlign(false);
    DisableControls(Window(), {IDC_PAGE_WATERMARKS_LABEL,
                               IDC_PAGE_PREVIEW,
                               IDC_PAGE_NEW,
                               IDC_PAGE_DELETE,
                               IDC_PAGE_PRINT_ONTO_LABEL,
                               IDC_PAGE_PRINT_ONTO,
                               IDC_PAGE_LINES_LABEL,
                               IDC_PAGE_FONT_LABEL,
                               IDC_PAGE_FONT,
                               IDC_PAGE_FONT_SIZE,
                               IDC_PAGE_ANGLE_LABEL,
                               IDC_PAGE_ANGLE,
                               IDC_PAGE_ANGLE_SPIN,
                               IDC_PAGE_GUARD,
                               IDC_PAGE_PATTERN_LABEL,
                               IDC_PAGE_OVERPRINT,
                               IDC_PAGE_PATTERN,
                               IDC_PAGE_COLOR_LABEL,
                               IDC_PAGE_COLOR,
                               IDC_PAGE_DENSITY_LABEL,
                               IDC_PAGE_CONTRAST_LABEL,
                               IDC_PAGE_DENSITY,
                               IDC_PAGE_CONTRAST,
                               IDC_PAGE_PRINT_SAMPLE,
                               IDC_PAGE_NAME_LABEL,
                               IDC_PAGE_NAME,
                               IDC_PAGE_SAVE,
                               IDC_PAGE_RANGE,
                               IDC_PAGE_RANGE_HINT,
                               IDC_PAGE_FRONT_COVER,
                               IDC_PAGE_FOOTER});
    for (const LineControls& line : kPageLines) DisableControls(Window(), {line.kindCombo, line.edit});
}

void ApiCtrlSetSecurityPkg::UpdateListControls() const {
    EnableControls(Window(), {IDC_PAGE_WATERMARKS_LABEL, IDC_PAGE_WATERMARKS});
    EnableControl(Window(), IDC_PAGE_NEW, MayChangeLists() && m_watermarks->Count() < kMaxWatermarks);
    // A tracking entry goes by its own rule: only a list of them, which the page may lack, chooses one.
    const bool mayDelete = m_nOption == MarkKind::IDTracking
                               ? MayChangeIDRecord()
                               : MayChangeLists() && IsUsersEntry() && !Watermark().predefined;
    EnableControl(Window(), IDC_PAGE_DELETE, mayDelete);
    DisableControl(Window(), IDC_PAGE_SAVE);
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

// As a job prints it, whatever the pattern.
void ApiCtrlSetSecurityPkg::ShowOverprint() const {
    CheckControl(Window(), IDC_PAGE_OVERPRINT, m_pEditSettings && Watermark().overprint);
}
