// The watermark list: choosing, adding, saving and deleting its entries.
#include <cwctype>

#include "controls/plugin_block.h"
#include "controls/security_page.h"
#include "formats/text.h"
#include "module/default_records.h"
#include "printing/security_pkg.h"
#include "ui/controls.h"
#include "ui/edits.h"

namespace {

// The message that refuses a watermark's lines, or 0.
UINT FaultOfLines(const SecurityWatermarkRecord& watermark) {
    if (watermark.type != WatermarkType::Text) return 0;
    bool hasKind = false;
    bool hasText = false;
    for (size_t line = 0; line < kWatermarkLines; ++line) {
        hasKind |= watermark.lineKinds[line] != InfoItemKind::None;
        hasText |= !IsBlank(FieldText(watermark.lineTexts[line]));
    }
    return !hasKind ? IDS_MSG_WATERMARK_NO_LINE : !hasText ? IDS_MSG_WATERMARK_TEXT_BLANK : 0;
}

std::wstring SentenceCase(std::wstring text) {
    if (!text.empty()) std::transform(text.begin() + 1, text.end(), text.begin() + 1, std::towlower);
    return text;
}

}  // namespace

// False when the control refused an item: the list then ends there.
bool ApiCtrlSetSecurityPkg::FillWatermarkList() {
    const Combo list = ComboBox(IDC_PAGE_WATERMARKS);
    const auto builtIn = MakeDefaultWatermarks(Driver(), m_strings.get());
    list.Clear();
    if (!list.Add(LoadString(IDS_NO_WATERMARK), 0)) return false;
    for (size_t index = m_watermarks->Count(); index-- > 0;) {
        SecPkgListNode& entry = *m_watermarks->GetAt(index);
        if (index < builtIn.size()) entry.Set(FieldId::Name, FieldText(builtIn[index].name));
        if (!list.Add(entry.Name(), static_cast<LPARAM>(index))) return false;
    }
    return true;
}

// The name is looked up as a job does it. A built-in entry is also found by its index, since its name
// follows the language.
int ApiCtrlSetSecurityPkg::PositionOfStoredChoice() const {
    const size_t stored = m_pluginData.watermarkIndex;
    const SecPkgListNode* entry = m_watermarks->FindByName(FieldText(m_pluginData.entryName), stored);
    if (!entry && stored < kBuiltInWatermarks) entry = m_watermarks->GetAt(stored);
    for (size_t index = 0; index < m_watermarks->Count(); ++index) {
        if (m_watermarks->GetAt(index) == entry) return PositionOf(index);
    }
    return kNonePosition;
}

void ApiCtrlSetSecurityPkg::SelectListEntry(int position) {
    m_nListIndex = m_watermarks->Count() - position;
    m_pEditSettings = m_watermarks->GetAt(m_nListIndex);
    m_bOn = m_pEditSettings != nullptr;
    // "[None]" would be untrue of a job that carries an ID-tracking mark.
    ComboBox(IDC_PAGE_WATERMARKS).Select(m_nOption == MarkKind::IDTracking ? -1 : position);
    if (!m_bOn) return;

    m_pluginData.on = true;
    m_pluginData.option = MarkKind::Watermark;
    m_pluginData.watermarkIndex = m_nListIndex;
    SetFieldText(m_pluginData.entryName, m_pEditSettings->Name());
    m_pEditSettings->SetHost(&Driver());
    for (size_t line = 0; line < kWatermarkLines; ++line) RefreshLineValue(line);
}

// The user's choice, after the list has changed or not.
void ApiCtrlSetSecurityPkg::ChooseWatermark(int position) {
    if (position == kNonePosition) ClearChoice(m_pluginData);
    m_nOption = position == kNonePosition ? MarkKind::None : MarkKind::Watermark;
    SelectListEntry(position);
    m_bChanged = true;
    ShowChoice();
}

// A stored entry may have been made on another machine.
void ApiCtrlSetSecurityPkg::RefreshLineValue(size_t line) {
    const InfoItemKind kind = Watermark().lineKinds[line];
    if (IsMachineValue(kind))
        m_pEditSettings->Set(kLineTextFields[line], LineValues().ValueOf(Lines(), kind));
}

// Named by the first free number, or the last one when every number is taken.
SecurityWatermarkRecord ApiCtrlSetSecurityPkg::MakeUnusedWatermark() const {
    SecurityWatermarkRecord record = MakeNewWatermark(Driver(), m_strings.get());
    const std::wstring stem(FieldText(record.name));
    std::wstring name;
    for (size_t number = 1; number <= kMaxWatermarks - kBuiltInWatermarks; ++number) {
        name = stem + (number < 10 ? L"_0" : L"_") + std::to_wstring(number);
        if (!m_watermarks->FindByName(name)) break;
    }
    SetFieldText(record.name, name);
    return record;
}

void ApiCtrlSetSecurityPkg::NewWatermark() {
    if (m_watermarks->Count() >= kMaxWatermarks) return;
    // A refused name leaves the entry as it was, under its own name, and so it is asked about again.
    if (m_bNewEntry) {
        const int answer = AskToSave(MB_YESNOCANCEL);
        if (answer == IDNO) return DeleteWatermark(true);
        if (answer != IDYES || !CheckWatermarkInput() || SaveWatermark() == SaveResult::Cancelled) return;
        m_bRefocusName = false;
        return NewWatermark();
    }
    if (!m_watermarks->AddWatermark(MakeUnusedWatermark(), m_bUserValues)) return;
    ShowChangedList(m_watermarks->Count() - 1);
    m_bNewEntry = true;
    UpdateControls();
    FocusControl(Window(), IDC_PAGE_WATERMARKS);
}

void ApiCtrlSetSecurityPkg::DeleteWatermark(bool discard) {
    const auto isDeletable = [this] {
        return m_pEditSettings && !Watermark().predefined && m_nListIndex >= kBuiltInWatermarks;
    };
    if (!isDeletable()) return;
    if (!discard) {
        const int answer =
            ShowMessage(IDS_MSG_WATERMARK_DELETE, IDS_MESSAGE_CAPTION, MB_YESNO | MB_ICONEXCLAMATION);
        if (answer != IDYES || !isDeletable()) return UpdateControls();
    }
    FocusControl(Window(), IDC_PAGE_WATERMARKS);
    m_pEditSettings = nullptr;
    m_watermarks->RemoveAt(m_nListIndex);
    ShowChangedList(std::nullopt);
    m_bNewEntry = m_bModified = false;
}

void ApiCtrlSetSecurityPkg::ShowChangedList(std::optional<size_t> chosenIndex) {
    m_bListEdited = true;
    FillWatermarkList();
    ChooseWatermark(chosenIndex ? PositionOf(*chosenIndex) : kNonePosition);
}

// A name that cannot be edited, or that is shown as it was, is the entry's own, whatever an 8-bit control
// has made of it.
std::wstring ApiCtrlSetSecurityPkg::TypedName() const {
    const std::wstring own(m_pEditSettings->Name());
    if (!IsControlEnabled(Window(), IDC_PAGE_NAME)) return own;
    const std::wstring typed(CutText<wchar_t>(m_text.GetText(Window(), IDC_PAGE_NAME), kNameSize - 1));
    return typed == m_text.Shown(own) ? own : typed;
}

// Says what is wrong, and puts the focus there. Without a watermark there is nothing to save, though an
// empty name is still said to be one.
bool ApiCtrlSetSecurityPkg::CheckWatermarkInput() {
    const bool blankName = IsBlank(m_pEditSettings ? TypedName() : m_text.GetText(Window(), IDC_PAGE_NAME));
    const UINT fault = blankName         ? IDS_MSG_WATERMARK_NAME_BLANK
                       : m_pEditSettings ? FaultOfLines(Watermark())
                                         : 0;
    if (!fault) return m_pEditSettings != nullptr;

    ShowMessage(SentenceCase(LoadString(fault)), LoadString(IDS_MESSAGE_CAPTION), MB_ICONEXCLAMATION);
    if (fault == IDS_MSG_WATERMARK_NAME_BLANK) {
        FocusControl(Window(), IDC_PAGE_NAME);
        return false;
    }
    // The name is not at fault, so the next time it gets the focus it passes it on.
    m_bPendingTab = true;
    const auto isOpen = [this](LineControls line) { return IsControlEnabled(Window(), line.edit); };
    if (const auto* line = std::ranges::find_if(kPageLines, isOpen); line != std::end(kPageLines)) {
        FocusControl(Window(), line->edit);
    }
    return false;
}

// After a refusal the focus is in the name edit. An entry without a name takes the typed one, whoever else
// has it: the page and the job tell entries of one name apart by their places.
ApiCtrlSetSecurityPkg::SaveResult ApiCtrlSetSecurityPkg::SaveWatermark() {
    if (!m_pEditSettings) return SaveResult::Cancelled;
    const std::wstring name = TypedName();
    const std::wstring_view own = m_watermarks->GetAt(m_nListIndex)->Name();
    const std::optional<size_t> other = FindListIndexByName(*m_watermarks, name);
    if (!other || other == m_nListIndex || name == own || IsBlank(own)) {
        StoreEditedWatermark(name);
        return SaveResult::Saved;
    }
    if (IsNameReserved(*m_watermarks, *other)) return RefuseName();

    const int answer =
        ShowMessage(IDS_MSG_WATERMARK_REPLACE, IDS_MESSAGE_CAPTION, MB_YESNOCANCEL | MB_ICONEXCLAMATION);
    if (!m_pEditSettings) return SaveResult::Cancelled;
    if (answer == IDYES) {
        ReplaceWatermarkEntry(*other, name);
        return SaveResult::Replaced;
    }
    if (answer == IDNO) {
        const std::wstring ownName(m_pEditSettings->Name());
        ShowName(ownName);
        if (m_bNewEntry) StoreEditedWatermark(ownName);
        return SaveResult::Saved;
    }
    FocusAndSelect(Window(), IDC_PAGE_NAME);
    return SaveResult::Cancelled;
}

// The edits stay in the entry, and on show, as they are: only the name goes back to the entry's own, ready
// for another. A new entry is still new.
ApiCtrlSetSecurityPkg::SaveResult ApiCtrlSetSecurityPkg::RefuseName() {
    ShowMessage(IDS_MSG_WATERMARK_NAME_RESERVED, IDS_MESSAGE_CAPTION, MB_ICONEXCLAMATION);
    ShowChoice();
    m_bRefocusName = true;
    FocusAndSelect(Window(), IDC_PAGE_NAME);
    return SaveResult::Refused;
}

void ApiCtrlSetSecurityPkg::StoreEditedWatermark(std::wstring_view name) {
    m_pEditSettings->Set(FieldId::Name, name);
    // Never the other way: a user who saves a shared entry only confirms the job's page selection.
    if (!m_bUserValues) m_pEditSettings->userEntry = false;
    ShowChangedList(m_nListIndex);
    m_bNewEntry = m_bModified = false;
}

void ApiCtrlSetSecurityPkg::ReplaceWatermarkEntry(size_t index, std::wstring_view name) {
    m_watermarks->RemoveAt(index);
    if (index < m_nListIndex) --m_nListIndex;
    StoreEditedWatermark(name);
    WriteWatermarks();
}

// Once the list is stored, so is a new entry in it: leaving it or saving another over it would lose it.
void ApiCtrlSetSecurityPkg::WriteWatermarks() {
    if (m_watermarks->SaveWatermarks()) m_bListEdited = m_bNewEntry = false;
}

void ApiCtrlSetSecurityPkg::PrintSample() const {
    const SecurityWatermarkRecord sample = Watermark();
    if (CSecurityPkg().PrintCalibrationPage(Driver(), sample, sample.contrast, sample.shading)) {
        ShowMessage(LoadString(IDS_MSG_SAMPLE_SENT), LoadString(IDS_PRINT_SAMPLE_CAPTION), MB_OK);
    }
}

std::optional<size_t> ApiCtrlSetSecurityPkg::FindListIndexByName(const ListStore& list,
                                                                 std::wstring_view name) {
    CPtrIntArray<const wchar_t> names;
    list.FillNameList(names);
    for (int index = 0; index < names.Count(); ++index) {
        if (EqualsIgnoringCase(std::wstring_view(names.At(index)), name)) return index;
    }
    return std::nullopt;
}

// Whether the entry is one that the user cannot replace. An image of the editor's would come back with the
// next load, and be printed in place of its replacement.
bool ApiCtrlSetSecurityPkg::IsNameReserved(const ListStore& list, size_t index) const {
    const SecPkgListNode& entry = *list.GetAt(index);
    const bool isDefault = entry.Kind() == MarkKind::IDTracking
                               ? index < kBuiltInIDRecords
                               : index < kBuiltInWatermarks || entry.Watermark().predefined;
    return isDefault || (m_bUserValues && !list.IsUserEntry(entry.Name()));
}
