#include "dialogs/new_image_dialog.h"

#include <algorithm>
#include <utility>

#include "formats/text.h"
#include "host/driver_values.h"
#include "resource.h"

namespace {

constexpr ControlText kTexts[] = {
    {IDC_IMAGE_SIZE_LABEL, IDS_IMAGE_SIZE},
    {IDC_IMAGE_WIDTH_LABEL, IDS_IMAGE_WIDTH},
    {IDC_IMAGE_WIDTH_UNIT, IDS_IMAGE_PIXELS},
    {IDC_IMAGE_HEIGHT_LABEL, IDS_IMAGE_HEIGHT},
    {IDC_IMAGE_HEIGHT_UNIT, IDS_IMAGE_PIXELS},
    {IDC_IMAGE_RESOLUTION_LABEL, IDS_IMAGE_RESOLUTION},
    {IDOK, IDS_OK},
    {IDCANCEL, IDS_CANCEL},
};

std::wstring SizeItem(const std::wstring& name, const std::wstring& size) {
    return name + L" (" + size + L")";
}

// A host paper's item data holds its index in the host's table and its code; "User setting" holds the index
// at which the papers ended.
LPARAM PaperData(int index, uint16_t code) {
    return static_cast<LPARAM>(uint32_t{code} << 16 | static_cast<uint16_t>(index));
}
constexpr uint16_t kUserSettingCode = 0xFFFF;

}  // namespace

UINT CNewImageDlg::GetTemplateId() const { return IsMirrored() ? IDD_NEW_IMAGE_RTL : IDD_NEW_IMAGE; }

void CNewImageDlg::OnInitDialog() {
    SetControlTexts(kTexts, IDS_NEW_IMAGE_TITLE);
    SetControlFont(m_window, {IDC_IMAGE_SIZE, IDC_IMAGE_WIDTH, IDC_IMAGE_HEIGHT, IDC_IMAGE_RESOLUTION},
                   SmallFont());
    FillResolutions();

    const DEVMODEW* const devMode = Driver().GetDevMode();
    m_landscape = devMode && devMode->dmOrientation == DMORIENT_LANDSCAPE;
    const PaperOffer offer = OfferedPapers(Driver(), m_job, devMode ? devMode->dmDefaultSource : DMBIN_AUTO);
    FillSizes(offer);
    SelectInitialSize(offer, devMode ? devMode->dmPaperSize : 0);
    SizeList().SetComboDroppedWidth();
    ShowWindow(m_window, SW_SHOW);
}

void CNewImageDlg::OnCommand(int id, int notification) {
    switch (id) {
        case IDC_IMAGE_SIZE:
            if (notification == CBN_SELCHANGE) OnSizeChosen();
            break;
        case IDC_IMAGE_WIDTH:
        case IDC_IMAGE_HEIGHT:
            if (notification != EN_KILLFOCUS) break;
            ReadTypedSize();
            SelectUserSetting();
            break;
        case IDC_IMAGE_RESOLUTION:
            if (const int item = ResolutionList().Selection(); notification == CBN_SELCHANGE && item >= 0) {
                m_resolution = static_cast<int>(ResolutionList().Data(item));
            }
            break;
        case IDOK:
            // Ending moves the focus to the dialog, so a field typed in and left by Enter reports its loss
            // too.
            End(true);
            break;
        case IDCANCEL: End(false); break;
    }
}

void CNewImageDlg::FillResolutions() {
    m_resolution = GetDeviceCaps(WindowDC(m_window).Get(), LOGPIXELSX);
    const Combo list = ResolutionList();
    for (const int dots : {m_resolution, 100, 200, 300, 400, 500, 600}) list.Add(std::to_wstring(dots), dots);
    list.Select(0);
}

void CNewImageDlg::FillSizes(const PaperOffer& offer) {
    m_sizes.clear();
    m_customPapers = offer.customPapers;
    const Combo list = SizeList();
    const Combo hostTexts = list.WithCodePage(GetACP());
    for (const OfferedPaper& paper : offer.papers) {
        const std::wstring name = HostString(Driver(), paper.entry.NameId());
        const std::wstring text = SizeItem(name, HostString(Driver(), paper.entry.SizeTextId()));
        if (!hostTexts.Add(text, PaperData(paper.index, paper.entry.Code().Get()))) return;
        m_sizes.push_back(SizeOf(paper.entry));
    }
    // A custom size's item data is the dialog's own copy of it.
    for (const CustomPaperSize& paper : m_customPapers) {
        const std::wstring size =
            FormatCustomSize(paper, m_language, HostString(Driver(), kHostInchUnit, MAX_PATH));
        if (!list.Add(SizeItem(m_text.Widen(FieldText(paper.name)), size),
                      reinterpret_cast<LPARAM>(&paper))) {
            return;
        }
        m_sizes.push_back(paper.Size());
    }
    hostTexts.Add(GetResString(IDS_IMAGE_USER_SIZE), PaperData(offer.papersWalked, kUserSettingCode));
}

void CNewImageDlg::SelectInitialSize(const PaperOffer& offer, uint16_t paperCode) {
    const auto listed = std::ranges::find(offer.papers, paperCode,
                                          [](const OfferedPaper& paper) { return paper.entry.Code().Get(); });
    if (listed == offer.papers.end()) {
        SelectUserSetting();
        UpdateImageSize(SizeOf(FindPaperByCode(Driver(), paperCode)));
        return;
    }
    SizeList().Select(static_cast<int>(listed - offer.papers.begin()));
    UpdateImageSize(SizeOf(UsablePaper(Driver(), m_job, *listed)));
}

void CNewImageDlg::SelectUserSetting() const { SizeList().Select(static_cast<int>(m_sizes.size())); }

void CNewImageDlg::OnSizeChosen() {
    const int item = SizeList().Selection();
    if (item >= 0 && std::cmp_less(item, m_sizes.size())) UpdateImageSize(m_sizes[item]);
}

void CNewImageDlg::UpdateImageSize(PaperSize paper) {
    const auto pixels = [this](int tenths) {
        return std::max(MulDiv(tenths, m_resolution, kTenthsPerInch), 1);
    };
    m_width = pixels(m_landscape ? paper.height : paper.width);
    m_height = pixels(m_landscape ? paper.width : paper.height);
    ShowImageSize();
}

void CNewImageDlg::ReadTypedSize() {
    const auto pixels = [this](int edit) {
        return std::max<int>(std::wcstol(m_text.GetText(m_window, edit).c_str(), nullptr, 10), 1);
    };
    m_width = pixels(IDC_IMAGE_WIDTH);
    m_height = pixels(IDC_IMAGE_HEIGHT);
    ShowImageSize();
}

void CNewImageDlg::ShowImageSize() const {
    m_text.SetText(m_window, IDC_IMAGE_WIDTH, std::to_wstring(m_width));
    m_text.SetText(m_window, IDC_IMAGE_HEIGHT, std::to_wstring(m_height));
}

Combo CNewImageDlg::SizeList() const { return {m_window, IDC_IMAGE_SIZE, m_text}; }
Combo CNewImageDlg::ResolutionList() const { return {m_window, IDC_IMAGE_RESOLUTION, m_text}; }
