// The ID-tracking list, which the page does not show, and adding or editing an entry in a dialog.
#include "controls/security_page.h"
#include "dialogs/id_tracking_dialog.h"
#include "dialogs/watermark_dialog.h"
#include "formats/text.h"
#include "module/default_records.h"

namespace {

using WatermarkDialog = CSecurityWmarkPropertiesDlg;
using TrackingDialog = CSecurityIDTrackPropertiesDlg;

constexpr UINT kBuiltInIDNames[kBuiltInIDRecords] = {IDS_ID_SAMPLE_1, IDS_ID_SAMPLE_2};

// What the user is told when an entry's name is taken.
struct NameClash {
    UINT reserved;
    UINT replace;
    UINT caption;
};

NameClash NameClashOf(MarkKind kind, bool adding) {
    if (kind == MarkKind::Watermark) {
        return {IDS_MSG_WATERMARK_NAME_RESERVED, IDS_MSG_WATERMARK_REPLACE, IDS_MESSAGE_CAPTION};
    }
    return {IDS_MSG_ID_NAME_RESERVED, IDS_MSG_ID_REPLACE, UINT(adding ? IDS_TITLE : IDS_ID_CAPTION)};
}

}  // namespace

// False when the dialog was accepted with a name that is refused.
template <class Dialog>
bool ApiCtrlSetSecurityPkg::EditInDialog(typename Dialog::Mode mode, CSPKGSettings& entry,
                                         std::optional<size_t> editedIndex) {
    return !Dialog(*m_owner, Window(), mode, Job(), entry).DoModal() || FileEntry(entry, editedIndex);
}

// The live page has no list of these entries, and every position of the missing control is 0: the refill
// then chooses no entry, and the block and the stored entries stay as they are.
void ApiCtrlSetSecurityPkg::FillIDList() {
    const Combo list = ComboBox(IDC_PAGE_ID_LIST);
    list.Clear();
    const std::string chosen = m_text.Narrow(FieldText(m_pluginData.entryName));
    int choice = kNonePosition;
    for (size_t index = 0; index < m_idRecords->Count(); ++index) {
        SecPkgListNode& entry = *m_idRecords->GetAt(index);
        if (index < kBuiltInIDRecords) entry.SetIDField(0, LoadString(kBuiltInIDNames[index]));
        const int position = list.Append(entry.Name(), static_cast<LPARAM>(index));
        if (position < 0) break;
        const bool isBuiltInOfIndex = index < kBuiltInIDRecords && index == m_pluginData.idTrackingIndex;
        if (isBuiltInOfIndex || m_text.Narrow(entry.Name()) == chosen) choice = position;
    }
    list.Select(choice);
    SelectIDListEntry(choice);
}

// The chosen entry takes this machine's values. Only a host that draws the page image itself has the time
// to verify.
void ApiCtrlSetSecurityPkg::SelectIDListEntry(int position) {
    m_pEditIDEntry = nullptr;
    m_bOn = position > kNonePosition;
    if (!m_bOn) return;

    const std::wstring text = ComboBox(IDC_PAGE_ID_LIST).Text(position);
    m_nListIndex = 0;
    for (size_t index = 0; index < m_idRecords->Count(); ++index) {
        if (EqualsIgnoringCase(m_idRecords->GetAt(index)->Name(), text)) m_nListIndex = index;
    }
    SecPkgListNode* const entry = m_idRecords->GetAt(m_nListIndex);
    if (!entry) return;
    SetFieldText(m_pluginData.entryName, entry->Name());
    m_pluginData.idTrackingIndex = m_nListIndex;
    m_pluginData.option = MarkKind::IDTracking;
    m_pEditIDEntry = entry;

    const IDTrackingRecord& record = entry->IDRecord();
    if (record.mode == TrackingMode::Verify && !UI().RendersPageImage()) {
        entry->Repair(IDFieldId::Mode, TrackingMode::Fast);
    }
    entry->SetHost(&Driver());
    const LineEditor editor{Window(), m_text, m_strings.get(), entry};
    for (size_t item = 0; item < kRefreshedIDItems; ++item) {
        const InfoItemKind kind = record.itemKinds[item];
        if (IsMachineValue(kind))
            entry->SetIDField(CSPKGSettings::ItemField(item), LineValues().ValueOf(editor, kind));
    }
}

// Without a chosen entry, the one that a job of the block marks with, in the mode that the job prints.
std::optional<IDTrackingRecord> ApiCtrlSetSecurityPkg::TrackingToShow() const {
    if (m_pEditIDEntry) return m_pEditIDEntry->IDRecord();
    const IDTrackingRecord* const chosen = m_idRecords->ChosenIDRecord(m_pluginData);
    if (!chosen) return std::nullopt;
    IDTrackingRecord shown = *chosen;
    if (shown.mode == TrackingMode::Verify && !UI().RendersPageImage()) shown.mode = TrackingMode::Fast;
    return shown;
}

void ApiCtrlSetSecurityPkg::AddWatermark() {
    if (!MayChangeLists() || m_watermarks->Count() >= kMaxWatermarks) return;
    CSPKGSettings entry(&Driver(), MarkKind::Watermark);
    if (!EditInDialog<WatermarkDialog>(WatermarkDialog::Mode::Add, entry, {})) RetryWatermark(entry, {});
}

void ApiCtrlSetSecurityPkg::EditWatermark() {
    if (!MayChangeLists() || !MayEditEntry()) return;
    const size_t index = m_nListIndex;
    CSPKGSettings entry;
    entry.Assign(*m_pEditSettings).SetHost(&Driver());
    if (!EditInDialog<WatermarkDialog>(WatermarkDialog::Mode::Edit, entry, index)) {
        RetryWatermark(entry, index);
    }
}

// After a clash of names the dialog comes back with what the user has entered.
void ApiCtrlSetSecurityPkg::RetryWatermark(CSPKGSettings& entry, std::optional<size_t> editedIndex) {
    while (!EditInDialog<WatermarkDialog>(WatermarkDialog::Mode::Edit, entry, editedIndex)) continue;
}

void ApiCtrlSetSecurityPkg::NewIDRecord() {
    if (!MayChangeLists() || m_nOption != MarkKind::IDTracking) return;
    CSPKGSettings entry(&Driver(), MarkKind::IDTracking);
    if (!EditInDialog<TrackingDialog>(TrackingDialog::Mode::Add, entry, {})) ReviewNewIDRecord(entry, {});
}

void ApiCtrlSetSecurityPkg::EditIDEntry() {
    if (!MayChangeIDRecord()) return;
    const size_t index = m_nListIndex;
    CSPKGSettings entry;
    entry.Assign(*m_idRecords->GetAt(index)).SetHost(&Driver());
    if (!EditInDialog<TrackingDialog>(TrackingDialog::Mode::Edit, entry, index)) {
        ReviewNewIDRecord(entry, index);
    }
}

void ApiCtrlSetSecurityPkg::ReviewNewIDRecord(CSPKGSettings& entry, std::optional<size_t> editedIndex) {
    while (!EditInDialog<TrackingDialog>(TrackingDialog::Mode::Edit, entry, editedIndex)) continue;
}

// The block then names no entry, and a job takes the first, which the page shows.
void ApiCtrlSetSecurityPkg::DeleteIDRecord() {
    if (!MayChangeIDRecord()) return;
    if (ShowMessage(IDS_MSG_ID_DELETE, IDS_ID_CAPTION, MB_YESNOCANCEL | MB_ICONEXCLAMATION) == IDYES) {
        m_pEditIDEntry = nullptr;
        m_idRecords->RemoveAt(m_nListIndex);
        // The job stays marked. The page has no watermark chosen, and so leaves its pages alone.
        m_pluginData.on = true;
        SetFieldText(m_pluginData.entryName, L"");
        m_nListIndex = 0;
        FillIDList();
        m_idRecords->SaveIDRecords();
        m_bChanged = true;
        RedrawPreview();
    }
    UpdateControls();
}

bool ApiCtrlSetSecurityPkg::MayChangeIDRecord() const {
    if (!MayChangeLists() || m_nOption != MarkKind::IDTracking) return false;
    const SecPkgListNode* const entry = m_pEditIDEntry;
    return entry && !entry->IDRecord().locked && (!m_bUserValues || m_idRecords->IsUserEntry(entry->Name()));
}

// Puts the entry in place of the edited one, or at the end of its list. False when its name is refused, or
// when memory runs out: then the list is as it was.
bool ApiCtrlSetSecurityPkg::FileEntry(const CSPKGSettings& entry, std::optional<size_t> editedIndex) {
    const bool isWatermark = entry.Kind() == MarkKind::Watermark;
    ListStore& list = isWatermark ? *m_watermarks : *m_idRecords;
    std::optional<size_t> replaced;
    if (const auto other = FindListIndexByName(list, entry.Name()); other && other != editedIndex) {
        const NameClash clash = NameClashOf(entry.Kind(), !editedIndex);
        if (IsNameReserved(list, *other)) {
            ShowMessage(clash.reserved, clash.caption, MB_ICONEXCLAMATION);
            return false;
        }
        if (ShowMessage(clash.replace, clash.caption, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) return false;
        replaced = other;
    }

    // A new entry is added before the one that it replaces goes, which the list keeps if the add fails.
    size_t index = std::min(editedIndex.value_or(list.Count()), list.Count());
    if (SecPkgListNode* const edited = list.GetAt(index)) {
        edited->Assign(entry);
    } else if (!(isWatermark ? list.AddWatermark(entry, m_bUserValues)
                             : list.AddIDRecord(entry, m_bUserValues))) {
        return false;
    }
    if (replaced) {
        m_pEditSettings = m_pEditIDEntry = nullptr;
        list.RemoveAt(*replaced);
        if (index > *replaced) --index;
    }
    if (isWatermark) {
        ShowChangedList(index);
        m_bNewEntry = m_bModified = false;  // The dialog's OK saves the entry.
    } else {
        ChooseIDRecord(index);
    }
    return true;
}

// The list has changed, and is written at once. The index goes into the block too, since a job finds a
// built-in entry by its index whatever the block's name.
void ApiCtrlSetSecurityPkg::ChooseIDRecord(size_t index) {
    const SecPkgListNode* const entry = m_idRecords->GetAt(index);
    SetFieldText(m_pluginData.entryName, entry ? entry->Name() : L"");
    m_pluginData.idTrackingIndex = m_nListIndex = index;
    FillIDList();
    m_idRecords->SaveIDRecords();
    m_bChanged = true;
    RedrawPreview();
}
