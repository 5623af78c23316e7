// Which pages carry the mark: "Print onto", the page range and the front cover.
#include "controls/cover_rules.h"
#include "controls/security_page.h"
#include "formats/page_range.h"
#include "formats/text.h"
#include "ui/controls.h"
#include "ui/edits.h"

void ApiCtrlSetSecurityPkg::FillPrintOntoCombo() const {
    constexpr Choice kChoices[] = {{IDS_PAGES_ALL, PageSelection::All},
                                   {IDS_PAGES_FIRST_ONLY, PageSelection::FirstOnly},
                                   {IDS_PAGES_ALL_BUT_FIRST, PageSelection::AllButFirst},
                                   {IDS_PAGES_SPECIFIED, PageSelection::Specified}};
    const Combo combo = ComboBox(IDC_PAGE_PRINT_ONTO);
    combo.Clear();
    for (const Choice& choice : kChoices) {
        combo.Add(RemoveAccessMark(LoadString(choice.textId), m_language), choice.value);
    }
}

void ApiCtrlSetSecurityPkg::UpdatePageSelection() {
    // Pages that share a sheet cannot be marked one by one. A stored ID-tracking choice keeps its pages.
    const bool sharesSheets = Job().PagesPerSheet() >= 2;
    const bool hasMark = m_bOn || m_nOption == MarkKind::IDTracking;
    if (sharesSheets || !hasMark) m_pluginData.pageSelection = PageSelection::All;
    RefreshPageSelection();

    const bool choosesPages = m_bOn && !sharesSheets;
    EnableControls(Window(), {IDC_PAGE_PRINT_ONTO_LABEL, IDC_PAGE_PRINT_ONTO}, choosesPages);
    // Only "Print onto" leads away from the range, so the range is open only while it is.
    EnableControls(Window(), {IDC_PAGE_RANGE, IDC_PAGE_RANGE_HINT},
                   choosesPages && m_pluginData.pageSelection == PageSelection::Specified);
    RefreshCoverOption();
}

// Shows the block's pages. Whether the user may change them is UpdateControls' to say, which the lock, a
// page that may not be edited and a job that puts several pages on a sheet each close.
void ApiCtrlSetSecurityPkg::RefreshPageSelection() {
    const InternalUpdate update(*this);
    const Combo combo = ComboBox(IDC_PAGE_PRINT_ONTO);
    if (m_pluginData.pageSelection > PageSelection::Specified) {
        m_pluginData.pageSelection = PageSelection::All;
    }
    combo.SelectValue(m_pluginData.pageSelection);

    if (m_pluginData.pageSelection != PageSelection::Specified) SetFieldText(m_pluginData.pageRange, "");
    const std::string range(FieldText(m_pluginData.pageRange));
    if (range != TypedPageRange()) SetDlgItemTextA(Window(), IDC_PAGE_RANGE, range.c_str());
}

// Where the job has no cover, the refresh clears the user's choice of one.
void ApiCtrlSetSecurityPkg::RefreshCoverOption() {
    if (Job().HasCover()) return UpdateCoverOption();
    m_pluginData.frontCover = 0;
    CheckControl(Window(), IDC_PAGE_FRONT_COVER, false);
    DisableControl(Window(), IDC_PAGE_FRONT_COVER);
}

void ApiCtrlSetSecurityPkg::UpdateCoverOption() {
    const CoverOption option = CoverOptionFor(Job(), m_pluginData);
    if (option == CoverOption::NotOffered) return;  // The last refresh has cleared it.
    const bool selectable = option == CoverOption::Selectable;
    if (!selectable) m_pluginData.frontCover = option == CoverOption::ForcedOn;
    CheckControl(Window(), IDC_PAGE_FRONT_COVER, m_pluginData.frontCover);
    EnableControl(Window(), IDC_PAGE_FRONT_COVER, selectable && m_bOn);
}

void ApiCtrlSetSecurityPkg::OnPageSelectionChange() {
    const Combo combo = ComboBox(IDC_PAGE_PRINT_ONTO);
    m_pluginData.pageSelection = static_cast<PageSelection>(combo.Data(std::max(combo.Selection(), 0)));
    m_bModified = m_bChanged = true;
    UpdatePageSelection();
    if (m_pluginData.pageSelection == PageSelection::Specified) FocusControl(Window(), IDC_PAGE_RANGE);
}

// The cover follows every text that is taken, and not only the one that the range leaves with: Enter
// applies the sheet while the range still has the focus.
void ApiCtrlSetSecurityPkg::OnPageRangeChange() {
    const std::string typed = TypedPageRange();
    if (IsPageListInputValid(typed)) {
        SetFieldText(m_pluginData.pageRange, typed);
        return UpdateCoverOption();
    }
    DWORD caret = 0;
    SendMessageW(Control(IDC_PAGE_RANGE), EM_GETSEL, reinterpret_cast<WPARAM>(&caret), 0);
    RefreshPageSelection();
    // One place to the left. From the start, that is no place: the edit keeps its caret.
    const auto left = static_cast<WPARAM>(static_cast<int>(caret) - 1);
    SendMessageW(Control(IDC_PAGE_RANGE), EM_SETSEL, left, left);
}

std::string ApiCtrlSetSecurityPkg::TypedPageRange() const {
    char text[kMaxPageListLength + 1] = {};
    GetDlgItemTextA(Window(), IDC_PAGE_RANGE, text, std::size(text));
    return text;
}

// A text that the user cannot mend does not keep them on the page.
bool ApiCtrlSetSecurityPkg::CheckPageRange(UINT captionId) {
    if (!m_pluginData.on || !IsControlEnabled(Window(), IDC_PAGE_RANGE)) return true;
    if (IsPageListValid(TypedPageRange())) return true;
    m_bSkipApply = false;  // The sheet does not get as far as Apply.
    MessageBeep(kSimpleBeep);
    ShowMessage(IDS_MSG_PAGE_RANGE_INVALID, captionId, MB_ICONEXCLAMATION);
    FocusAndSelect(Window(), IDC_PAGE_RANGE);
    return false;
}
