// The ID-tracking list, which the page does not show, and adding or editing an entry in a dialog.
#include "controls/security_page.h"
#include "dialogs/id_tracking_dialog.h"
#include "dialogs/watermark_dialog.h"
#include "formats/text.h"
#include "module/default_records.h"

namespace {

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

template <class Dialog>
bool RunDialog(CApiCtrlSetCollection& host, HWND owner, PrivateDevMode job, CSPKGSettings& entry,
               bool fresh) {
    return Dialog(host, owner, fresh ? Dialog::Mode::Add : Dialog::Mode::Edit, job, entry).DoModal();
}

}  // namespace

// Finds the entry that the block names, or else the first.
void ApiCtrlSetSecurityPkg::FillIDList() {
    m_nListIndex = 0;
    for (size_t index = 0; index < m_idRecords->Count(); ++index) {
        SecPkgListNode& entry = *m_idRecords->GetAt(index);
        const bool isBuiltIn = index < kBuiltInIDRecords;
        if (isBuiltIn) SetFieldText(entry.IDRecord().name, LoadString(kBuiltInIDNames[index]));
        if (entry.Name() == FieldText(m_pluginData.entryName) ||
            (isBuiltIn && index == m_pluginData.idTrackingIndex)) {
            m_nListIndex = index;
        }
    }
}

void ApiCtrlSetSecurityPkg::AddWatermark() {
    if (!MayChangeLists() || m_watermarks->Count() >= kMaxWatermarks) return;
    EditInDialog(CSPKGSettings(&Driver(), MarkKind::Watermark), std::nullopt);
}

void ApiCtrlSetSecurityPkg::EditWatermark() {
    if (MayChangeLists() && MayEditEntry()) EditInDialog(*m_pEditSettings, m_nListIndex);
}

void ApiCtrlSetSecurityPkg::NewIDRecord() {
    if (!MayChangeLists() || m_nOption != MarkKind::IDTracking) return;
    EditInDialog(CSPKGSettings(&Driver(), MarkKind::IDTracking), std::nullopt);
}

void ApiCtrlSetSecurityPkg::EditIDEntry() {
    if (MayChangeIDRecord()) EditInDialog(*m_idRecords->GetAt(m_nListIndex), m_nListIndex);
}

void ApiCtrlSetSecurityPkg::DeleteIDRecord() {
    if (!MayChangeIDRecord()) return;
    if (ShowMessage(IDS_MSG_ID_DELETE, IDS_ID_CAPTION, MB_YESNOCANCEL | MB_ICONEXCLAMATION) != IDYES) return;
    m_idRecords->RemoveAt(m_nListIndex);
    ChooseIDRecord(0);
}

bool ApiCtrlSetSecurityPkg::MayChangeIDRecord() const {
    if (!MayChangeLists() || m_nOption != MarkKind::IDTracking) return false;
    const SecPkgListNode* const entry = m_idRecords->GetAt(m_nListIndex);
    return entry && !entry->IDRecord().locked && (!m_bUserValues || entry->userEntry);
}

// After a clash of names the dialog comes back with what the user has entered.
void ApiCtrlSetSecurityPkg::EditInDialog(const CSPKGSettings& source, std::optional<size_t> editedIndex) {
    CSPKGSettings entry;
    entry.Assign(source).SetHost(&Driver());
    const auto run = entry.Kind() == MarkKind::Watermark ? RunDialog<CSecurityWmarkPropertiesDlg>
                                                         : RunDialog<CSecurityIDTrackPropertiesDlg>;
    for (bool fresh = !editedIndex; run(*m_owner, Window(), Job(), entry, fresh); fresh = false) {
        if (FileEntry(entry, editedIndex)) return;
    }
}

// Puts the entry in place of the edited one, or at the end of its list. False when its name is refused.
bool ApiCtrlSetSecurityPkg::FileEntry(const CSPKGSettings& entry, std::optional<size_t> editedIndex) {
    const bool isWatermark = entry.Kind() == MarkKind::Watermark;
    ListStore& list = isWatermark ? *m_watermarks : *m_idRecords;
    if (const auto other = FindListIndexByName(list, entry.Name()); other && other != editedIndex) {
        const NameClash clash = NameClashOf(entry.Kind(), !editedIndex);
        if (IsNameReserved(list, *other)) {
            ShowMessage(clash.reserved, clash.caption, MB_ICONEXCLAMATION);
            return false;
        }
        if (ShowMessage(clash.replace, clash.caption, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) return false;
        m_pEditSettings = nullptr;
        list.RemoveAt(*other);
        if (editedIndex > other) --*editedIndex;
    }

    const size_t index = std::min(editedIndex.value_or(list.Count()), list.Count());
    if (SecPkgListNode* const edited = list.GetAt(index)) {
        edited->Assign(entry);
    } else if (isWatermark) {
        list.AddWatermark(entry.Watermark(), m_bUserValues);
    } else {
        list.AddIDRecord(entry.IDRecord(), m_bUserValues);
    }
    isWatermark ? ShowChangedList(index) : ChooseIDRecord(index);
    return true;
}

// The list has changed, and is written at once.
void ApiCtrlSetSecurityPkg::ChooseIDRecord(size_t index) {
    const SecPkgListNode* const entry = m_idRecords->GetAt(index);
    SetFieldText(m_pluginData.entryName, entry ? entry->Name() : L"");
    m_pluginData.idTrackingIndex = m_nListIndex = index;
    m_idRecords->SaveIDRecords();
    m_bChanged = true;
    RedrawPreview();
}
