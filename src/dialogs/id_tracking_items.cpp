// The ID-tracking dialog's list of the items that a mark may embed. The record is its only state.
#include "dialogs/id_tracking_dialog.h"

#include <commctrl.h>

#include "dialogs/pictures.h"
#include "formats/text.h"

namespace {

struct EmbeddedInfoRow {
    UINT labelId;
    size_t item;
    InfoItemKind kind;
};

constexpr EmbeddedInfoRow kRows[] = {
    {IDS_ID_USER_DEFINED, IDTrackingRecord::kUserTextItem, InfoItemKind::UserText},
    {IDS_ID_JOB_NAME, IDTrackingRecord::kJobNameItem, InfoItemKind::JobName},
    {IDS_ID_IP_ADDRESS, IDTrackingRecord::kIpAddressItem, InfoItemKind::IpAddress}};
constexpr int kRowCount = std::size(kRows);
constexpr int kUserTextRow = 0;
constexpr int kIpAddressRow = 2;
constexpr int kValueColumn = 1;
// The most of a label or a value that a cell shows.
constexpr size_t kShownLength = 40;

constexpr UINT kColumnTitles[] = {IDS_ID_COLUMN_INFO, IDS_ID_COLUMN_VALUE};

// State images count from 1.
constexpr UINT kCheckPictures[] = {IDB_CHECK_OFF, IDB_CHECK_ON, IDB_CHECK_OFF_DISABLED,
                                   IDB_CHECK_ON_DISABLED};
constexpr UINT CheckImage(bool on, bool locked) { return 1 + (on ? 1 : 0) + (locked ? 2 : 0); }

struct ImageListCloser {
    void operator()(HIMAGELIST images) const { ImageList_Destroy(images); }
};

LRESULT SendRecord(HWND list, UINT message, WPARAM index, const auto& record) {
    return SendMessageW(list, message, index, reinterpret_cast<LPARAM>(&record));
}

void SetRowState(HWND list, int row, UINT state, UINT mask) {
    SendRecord(list, LVM_SETITEMSTATE, row, LVITEMW{.state = state, .stateMask = mask});
}

// Each column fits its title and its cells; the last one takes the rest.
void FitColumns(HWND list) {
    for (const int column : {0, kValueColumn}) {
        SendMessageW(list, LVM_SETCOLUMNWIDTH, column, LVSCW_AUTOSIZE_USEHEADER);
    }
}

}  // namespace

HWND CSecurityIDTrackPropertiesDlg::List() const { return GetDlgItem(m_window, IDC_ID_ITEMS); }

void CSecurityIDTrackPropertiesDlg::InitEmbeddedInfoList() {
    SetControlFont(m_window, {IDC_ID_ITEMS}, SmallFont(), true);
    // In an ANSI dialog the list would send its notifications in their 8-bit forms.
    SendMessageW(List(), LVM_SETUNICODEFORMAT, TRUE, 0);
    SendMessageW(List(), LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT);
    if (!CreateCheckImageList()) return;
    InitListColumns();
    FillEmbeddedInfoList();
    FitColumns(List());
}

bool CSecurityIDTrackPropertiesDlg::CreateCheckImageList() {
    constexpr int kSide = 14;
    // Room for three at first; the fourth makes it grow.
    UniqueHandle<HIMAGELIST, ImageListCloser> images(
        ImageList_Create(kSide, kSide, ILC_COLOR24 | ILC_MASK, 3, 1));
    const UniqueBitmap mask = LoadPicture(m_window, IDB_CHECK_MASK);
    if (!images || !mask) return false;
    for (const UINT id : kCheckPictures) {
        const UniqueBitmap picture = LoadPicture(m_window, id);
        if (!picture || ImageList_Add(images.Get(), picture.Get(), mask.Get()) < 0) return false;
    }
    // The list destroys its images.
    SendMessageW(List(), LVM_SETIMAGELIST, LVSIL_STATE, reinterpret_cast<LPARAM>(images.Release()));
    return true;
}

void CSecurityIDTrackPropertiesDlg::InitListColumns() {
    for (size_t column = 0; column < std::size(kColumnTitles); ++column) {
        std::wstring title = GetResString(kColumnTitles[column]);
        SendRecord(List(), LVM_INSERTCOLUMNW, column,
                   LVCOLUMNW{.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT,
                             .fmt = LVCFMT_LEFT,
                             .cx = 100,
                             .pszText = title.data()});
    }
}

void CSecurityIDTrackPropertiesDlg::FillEmbeddedInfoList() {
    // The stored address may be that of another machine.
    if (IsRowOn(kIpAddressRow)) SwitchRowOn(kIpAddressRow, FirstTextOf(kIpAddressRow));
    // The list asks for every cell's text, and the row's number is its item data.
    for (int row = 0; row < kRowCount; ++row) {
        SendRecord(
            List(), LVM_INSERTITEMW, 0,
            LVITEMW{
                .mask = LVIF_TEXT | LVIF_PARAM, .iItem = row, .pszText = LPSTR_TEXTCALLBACKW, .lParam = row});
        SendRecord(List(), LVM_SETITEMTEXTW, row,
                   LVITEMW{.iSubItem = kValueColumn, .pszText = LPSTR_TEXTCALLBACKW});
        ShowRow(row);
    }
}

bool CSecurityIDTrackPropertiesDlg::IsRowOn(int row) {
    return Record().itemKinds[kRows[row].item] == kRows[row].kind;
}

void CSecurityIDTrackPropertiesDlg::SwitchRowOn(int row, std::wstring_view text) {
    m_working.Set(ItemKindField(kRows[row].item), kRows[row].kind);
    m_working.SetIDField(CSPKGSettings::ItemField(kRows[row].item), text);
}

void CSecurityIDTrackPropertiesDlg::SwitchRowOff(int row) {
    m_working.Set(ItemKindField(kRows[row].item), InfoItemKind::None);
    m_working.SetIDField(CSPKGSettings::ItemField(kRows[row].item), {});
}

std::wstring CSecurityIDTrackPropertiesDlg::ValueOf(int row) {
    return IsRowOn(row) ? std::wstring(FieldText(Record().itemTexts[kRows[row].item])) : std::wstring();
}

std::wstring CSecurityIDTrackPropertiesDlg::FirstTextOf(int row) {
    if (row == kIpAddressRow) return m_working.GetIPAddress();
    return GetResString(row == kUserTextRow ? IDS_ID_USER_DEFINED_HINT : kRows[row].labelId);
}

void CSecurityIDTrackPropertiesDlg::ShowRow(int row) {
    SetRowState(List(), row, INDEXTOSTATEIMAGEMASK(CheckImage(IsRowOn(row), Record().locked)),
                LVIS_STATEIMAGEMASK);
    SendMessageW(List(), LVM_REDRAWITEMS, row, row);
}

void CSecurityIDTrackPropertiesDlg::OnGetDispInfo(const NMHDR& request) {
    LVITEMW& cell = const_cast<NMLVDISPINFOW&>(reinterpret_cast<const NMLVDISPINFOW&>(request)).item;
    const auto row = static_cast<int>(cell.lParam);
    if (!(cell.mask & LVIF_TEXT) || !cell.pszText || cell.cchTextMax <= 0 || row < 0 || row >= kRowCount) {
        return;
    }
    const std::wstring text = cell.iSubItem == kValueColumn ? ValueOf(row) : GetResString(kRows[row].labelId);
    const std::wstring_view shown =
        CutText(std::wstring_view(text), std::min<size_t>(kShownLength, cell.cchTextMax - 1));
    std::ranges::copy(shown, cell.pszText);
    cell.pszText[shown.size()] = L'\0';
}

INT_PTR CSecurityIDTrackPropertiesDlg::OnNotify(const NMHDR& header) {
    if (header.idFrom != IDC_ID_ITEMS) return FALSE;
    const auto edited = [&]() -> const LVITEMW& {
        return reinterpret_cast<const NMLVDISPINFOW&>(header).item;
    };
    // After an edit, FALSE keeps the label: the text belongs in the value's column.
    LONG_PTR answer = FALSE;
    switch (header.code) {
        case NM_CLICK: OnListClick(reinterpret_cast<const NMITEMACTIVATE&>(header).ptAction); break;
        case LVN_BEGINLABELEDITW: answer = !BeginLabelEdit(edited().iItem); break;
        case LVN_ENDLABELEDITW: EndLabelEdit(edited().iItem, edited().pszText); break;
        case LVN_GETDISPINFOW: OnGetDispInfo(header); return TRUE;
        default: return FALSE;
    }
    SetWindowLongPtrW(m_window, DWLP_MSGRESULT, answer);
    return TRUE;
}

void CSecurityIDTrackPropertiesDlg::OnListClick(POINT position) {
    LVHITTESTINFO hit{.pt = position};
    const auto row = static_cast<int>(SendMessageW(List(), LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    if (hit.flags != LVHT_ONITEMSTATEICON || row < 0 || row >= kRowCount || Record().locked) return;
    if (IsRowOn(row)) {
        SwitchRowOff(row);
    } else {
        SwitchRowOn(row, FirstTextOf(row));
    }
    ShowRow(row);
    m_changed = true;
    if (row == kUserTextRow && IsRowOn(row)) SendMessageW(List(), LVM_EDITLABELW, row, 0);
}

// The value is typed in the label's place.
bool CSecurityIDTrackPropertiesDlg::BeginLabelEdit(int row) {
    if (row != kUserTextRow || Record().locked) return false;
    const auto editor = reinterpret_cast<HWND>(SendMessageW(List(), LVM_GETEDITCONTROL, 0, 0));
    SetWindowTextW(editor, (IsRowOn(row) ? ValueOf(row) : FirstTextOf(row)).c_str());
    SendMessageW(editor, EM_LIMITTEXT, kNameSize - 1, 0);
    SetRowState(List(), row, LVIS_SELECTED, LVIS_SELECTED);
    SetRowState(List(), row, 0, LVIS_SELECTED);
    return true;
}

// A cancelled edit has no text.
void CSecurityIDTrackPropertiesDlg::EndLabelEdit(int row, const wchar_t* text) {
    if (!text || row != kUserTextRow || Record().locked) return;
    SwitchRowOn(row, text);
    ShowRow(row);
    m_changed = true;
}
