#include "dialogs/id_tracking_dialog.h"

#include "dialogs/id_preview.h"
#include "dialogs/pictures.h"
#include "formats/text.h"
#include "host/driver_values.h"
#include "module/colors.h"
#include "ui/color_offer.h"
#include "ui/combo_drawing.h"
#include "ui/edits.h"

namespace {

constexpr ControlText kTexts[] = {{IDC_ID_NAME_LABEL, IDS_ID_NAME},
                                  {IDC_ID_ITEMS_LABEL, IDS_ID_EMBEDDED_INFO},
                                  {IDC_ID_DEFAULT_ITEMS, IDS_ID_EMBEDDED_BY_DEFAULT},
                                  {IDC_ID_DOT_SIZE_LABEL, IDS_ID_PATTERN_SIZE},
                                  {IDC_ID_COLOR_LABEL, IDS_COLOR},
                                  {IDC_ID_MODE_LABEL, IDS_ID_MODE},
                                  {IDC_ID_OK, IDS_OK},
                                  {IDCANCEL, IDS_CANCEL}};

constexpr Choice kDotSizes[] = {{IDS_ID_DOTS_FINE, DotSize::Fine}, {IDS_ID_DOTS_COARSE, DotSize::Coarse}};

// Not every host can verify, so that mode comes last.
constexpr Choice kModes[] = {{IDS_ID_MODE_FAST, TrackingMode::Fast},
                             {IDS_ID_MODE_UPPER_RIGHT, TrackingMode::UpperRight},
                             {IDS_ID_MODE_PRESENTATION, TrackingMode::Presentation},
                             {IDS_ID_MODE_VERIFY, TrackingMode::Verify}};

// Right to left, the text starts at its point and only reads the other way.
constexpr ComboItemPlaces kItemPlaces{.unitPadding = 1,
                                      .pictureUnits = 1,
                                      .textUnits = 2,
                                      .mirrored = {27, 0, ETO_RTLREADING},
                                      .mirroredAnsi = {27, 0, ETO_RTLREADING}};

UINT ItemPictureId(UINT combo, ULONG_PTR data) {
    static constexpr UINT kDotPictures[] = {IDB_DOTS_FINE, IDB_DOTS_COARSE};
    static constexpr UINT kModePictures[] = {IDB_MODE_FAST, IDB_MODE_UPPER_RIGHT, IDB_MODE_PRESENTATION,
                                             IDB_MODE_VERIFY};
    std::span<const UINT> pictures = kModePictures;
    if (combo == IDC_ID_COLOR) pictures = kColorPictures;
    if (combo == IDC_ID_DOT_SIZE) pictures = kDotPictures;
    return pictures[data < pictures.size() ? data : 0];
}

}  // namespace

CSecurityIDTrackPropertiesDlg::CSecurityIDTrackPropertiesDlg(CApiCtrlSetCollection& host, HWND owner,
                                                             Mode mode, PrivateDevMode job,
                                                             CSPKGSettings& entry)
    : EntryDlg(HelpContext::IDTracking, host, owner, mode, job, entry, ScriptCodePage()) {
    if (mode == Mode::Add) {
        m_working.SetHost(host.GetHostDriver());
        m_working.SetIDDefaults();
    } else {
        m_working.Assign(entry).SetHost(host.GetHostDriver());
    }
}

UINT CSecurityIDTrackPropertiesDlg::GetTemplateId() const {
    return IsMirrored() ? IDD_ID_TRACKING_RTL : IDD_ID_TRACKING;
}

void CSecurityIDTrackPropertiesDlg::OnInitDialog() {
    SetControlTexts(kTexts, m_mode == Mode::Add ? IDS_ADD_ID_TITLE : IDS_EDIT_ID_TITLE);
    LimitText(m_window, {IDC_ID_NAME}, kNameLengths.longest);
    SetControlFont(m_window,
                   {IDC_ID_NAME, IDC_ID_DOT_SIZE_LABEL, IDC_ID_COLOR_LABEL, IDC_ID_MODE_LABEL,
                    IDC_ID_DOT_SIZE, IDC_ID_COLOR, IDC_ID_MODE},
                   SmallFont());
    m_caption = GetResString(IDS_TITLE);
    m_nameMessage = GetResString(IDS_MSG_ID_NAME_BLANK);
    ApplyColorLock(Driver(), m_job);
    InitEmbeddedInfoList();
    InitControls();
}

void CSecurityIDTrackPropertiesDlg::InitControls() {
    if (m_mode == Mode::Edit && Record().locked) DisableControls(m_window, {IDC_ID_ITEMS, IDC_ID_NAME});
    m_entryText.SetText(m_window, IDC_ID_NAME, FieldText(Record().name));
    FillColorCombo();
    FillModeCombo();
    FillPatternSizeCombo();
    m_initialising = false;
}

void CSecurityIDTrackPropertiesDlg::FillColorCombo() {
    LoadColorItems(m_colors, Strings(), IsTrackingColorAllowed(Driver(), m_job));
    const Combo combo = ComboOf(IDC_ID_COLOR);
    if (combo.Fill(m_colors)) combo.SelectColorByName(FieldText(Record().color.name));
}

void CSecurityIDTrackPropertiesDlg::FillModeCombo() {
    const bool canVerify = UIRecord::Of(Driver()).RendersPageImage();
    LoadItems(m_modes, Strings(), std::span(kModes).first(std::size(kModes) - (canVerify ? 0 : 1)));
    if (!canVerify && Record().mode == TrackingMode::Verify) {
        m_working.Repair(IDFieldId::Mode, TrackingMode::Fast);
    }
    const Combo combo = ComboOf(IDC_ID_MODE);
    if (combo.Fill(m_modes)) combo.SelectComboItemByData(Record().mode);
}

void CSecurityIDTrackPropertiesDlg::FillPatternSizeCombo() {
    LoadItems(m_dotSizes, Strings(), kDotSizes);
    const Combo combo = ComboOf(IDC_ID_DOT_SIZE);
    if (combo.Fill(m_dotSizes)) combo.SelectComboItemByData(Record().dotSize);
}

INT_PTR CSecurityIDTrackPropertiesDlg::HandleMessage(UINT message, WPARAM, LPARAM second) {
    switch (message) {
        case WM_NOTIFY: return OnNotify(*reinterpret_cast<const NMHDR*>(second));
        case WM_DRAWITEM: OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(second)); return TRUE;
        case WM_PAINT: OnPaint(); return TRUE;
        default: return FALSE;
    }
}

void CSecurityIDTrackPropertiesDlg::OnCommand(int id, int notification) {
    switch (id) {
        case IDC_ID_OK: return OnOk();
        case IDCANCEL: return End(false);
        case IDC_ID_NAME:
            if (notification == EN_CHANGE && !m_initialising) OnNameChange();
            return;
        case IDC_ID_COLOR:
        case IDC_ID_DOT_SIZE:
        case IDC_ID_MODE:
            if (notification == CBN_SELCHANGE) OnSelectionChange(id);
            return;
    }
}

void CSecurityIDTrackPropertiesDlg::OnSelectionChange(int id) {
    const Combo combo = ComboOf(id);
    const int index = combo.Selection();
    if (index < 0) return;
    // Even what a repair shows is the user's once picked.
    if (id == IDC_ID_COLOR && m_colors.At(index)) m_working.Set(*m_colors.At(index));
    if (id == IDC_ID_DOT_SIZE) m_working.Set(IDFieldId::DotSize, combo.Data(index));
    if (id == IDC_ID_MODE) m_working.Set(IDFieldId::Mode, combo.Data(index));
    NoteChange();
}

void CSecurityIDTrackPropertiesDlg::OnNameChange() {
    const auto name =
        ReadChangedText(m_window, IDC_ID_NAME, m_entryText, FieldText(Record().name), kNameLengths);
    if (name) m_working.SetIDField(0, *name);
    NoteChange();
}

void CSecurityIDTrackPropertiesDlg::NoteChange() {
    m_changed = true;
    RedrawArea(m_window, GetControlRect(m_window, IDC_ID_PREVIEW, kPreviewRepaintInset), false);
}

void CSecurityIDTrackPropertiesDlg::OnDrawItem(const DRAWITEMSTRUCT& item) const {
    if (item.CtlType != ODT_COMBOBOX || !NeedsDrawing(item)) return;
    const UniqueBitmap picture = LoadPicture(m_window, ItemPictureId(item.CtlID, item.itemData));
    DrawComboItem(item, m_entryText, kItemPlaces, {.picture = picture.Get(), .rightToLeft = IsMirrored()});
}

void CSecurityIDTrackPropertiesDlg::OnPaint() {
    const Painting painting(m_window);
    CIDTPreview(HostOfPreview(), &Record()).Draw(painting.Get().hdc, IDC_ID_PREVIEW);
}

void CSecurityIDTrackPropertiesDlg::OnOk() {
    if (IsBlank(FieldText(Record().name))) {
        m_entryText.ShowMessage(m_window, m_nameMessage, m_caption,
                                MB_ICONEXCLAMATION | ReadingFlags(IsRTLLanguage()));
        return;
    }
    m_entry.Assign(m_working);
    if (m_changed) SetPluginChanged(Driver());
    End(true);
}
