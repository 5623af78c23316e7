// Leaves a picture of every window in every language, and fails for a text that does not fit.
// It needs fonts for all scripts, which scripts/languages provides.
#include <algorithm>

#include "dialogs/calibration_dialog.h"
#include "dialogs/dialog_test.h"
#include "dialogs/id_tracking_dialog.h"
#include "dialogs/new_image_dialog.h"
#include "dialogs/password_dialog.h"
#include "dialogs/watermark_dialog.h"
#include "driver/property_sheet.h"
#include "driver/reading_order.h"
#include "formats/text.h"
#include "support/text_fit.h"

namespace {

struct Translation {
    const char* name;
    LANGID language;
};

void PrintTo(const Translation& translation, std::ostream* out) { *out << translation.name; }

// clang-format off
constexpr Translation kTranslations[] = {
    {"arabic", 0x0401},             {"catalan", 0x0403},
    {"chinese_simplified", 0x0804}, {"chinese_traditional", 0x0404},
    {"czech", 0x0405},              {"danish", 0x0406},
    {"dutch", 0x0413},              {"english", 0x0409},
    {"finnish", 0x040B},            {"french", 0x040C},
    {"french_canada", 0x0C0C},      // The same texts in another layout.
    {"german", 0x0407},             {"greek", 0x0408},
    {"hebrew", 0x040D},             {"hungarian", 0x040E},
    {"italian", 0x0410},            {"japanese", 0x0411},
    {"korean", 0x0412},             {"norwegian", 0x0414},
    {"polish", 0x0415},             {"portuguese_brazil", 0x0416},
    {"portuguese_portugal", 0x0816}, {"romanian", 0x0418},
    {"russian", 0x0419},            {"spanish", 0x0C0A},
    {"swedish", 0x041D},            {"thai", 0x041E},
    {"turkish", 0x041F},            {"vietnamese", 0x042A},
};
// clang-format on

// What a window may show of a text, and why. Each misfit is known by its window, its start and its end.
constexpr struct {
    const char* window;  // Empty for every window.
    const char* start;
    const char* end;
} kTolerated[] = {
    // The English wording is fixed, and Noto runs wider than Segoe UI.
    {"", "", "\"Computer name\" needs 85 pixels and has 84"},
    // The mirrored watermark dialog's texts start at the left of their boxes, and two boxes reach into their
    // neighbours': the contrast label 13 units into its value's, and the footer box 3 units into the footer
    // position's, out of which Arabic moves it.
    {"arabic-watermark", "control 2538: ", " runs 20 pixels into control 2544"},
    {"hebrew-watermark", "control 2538: ", " runs 20 pixels into control 2544"},
    {"hebrew-watermark", "control 2534: ", " runs 4 pixels into control 2535"},
};

bool IsTolerated(const std::string& window, const std::string& misfit) {
    return std::ranges::any_of(kTolerated, [&](const auto& tolerated) {
        return (!*tolerated.window || window == tolerated.window) && misfit.starts_with(tolerated.start) &&
               misfit.ends_with(tolerated.end);
    });
}

// As on a Windows of that language, whose title bars can show its script.
void UseTitleFace(const std::wstring& face) {
    NONCLIENTMETRICSW metrics{sizeof metrics};
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    SetFieldText(metrics.lfCaptionFont.lfFaceName, face);
    metrics.lfCaptionFont.lfWeight = FW_NORMAL;
    SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
}

class Windows : public DialogTest, public testing::WithParamInterface<Translation> {
protected:
    Windows() {
        UseLanguage(MapChineseLanguage(GetParam().language));
        UseTitleFace(PageFont(driver).face);
    }

    void Inspect(const std::string& name, HWND dialog) const {
        const std::string title = GetParam().name + ('-' + name);
        SaveScreenshot(standin::Picture::Of(GetAncestor(dialog, GA_ROOT)), {title.begin(), title.end()});
        for (const std::string& misfit : FindMisfits(dialog)) {
            if (!IsTolerated(title, misfit)) ADD_FAILURE() << title << ", " << misfit;
        }
    }

    void InspectDialog(const std::string& name, const std::function<void()>& open) const {
        WithDialog(open, [&](HWND dialog) {
            Inspect(name, dialog);
            SendMessageW(dialog, WM_CLOSE, 0, 0);
        });
    }

    void InspectDialog(const std::string& name, BaseDlg&& dialog) {
        InspectDialog(name, [&] { dialog.DoModal(owner.Get(), driver.Settings(), host); });
    }

    template <class Dialog>
    void InspectEntryDialog(const std::string& name, MarkKind kind) {
        CSPKGSettings entry(&driver, kind);
        InspectDialog(
            name, [&] { Dialog(host, owner.Get(), Dialog::Mode::Add, driver.Settings(), entry).DoModal(); });
    }

    void InspectPage() {
        standin::PropertySheet sheet(driver, plugin);
        sheet.Open();
        const HWND page = sheet.PageWindow();
        Choose(page, IDC_PAGE_WATERMARKS, ItemsOf(page, IDC_PAGE_WATERMARKS).at(1));
        Click(page, IDC_PAGE_NEW);
        Inspect("page", page);
    }

private:
    const standin::ReadingOrder m_readingOrder;
};

TEST_P(Windows, HaveRoomForTheirTexts) {
    InspectPage();
    InspectEntryDialog<CSecurityWmarkPropertiesDlg>("watermark", MarkKind::Watermark);
    InspectEntryDialog<CSecurityIDTrackPropertiesDlg>("tracking", MarkKind::IDTracking);
    InspectDialog("new_image", CNewImageDlg());
    InspectDialog("password", CIDTrkPsdConfDlg());

    CSPKGSettings entry(&driver, MarkKind::Watermark);
    entry.SetWatermarkDefaults(driver);
    const SecurityWatermarkRecord& watermark = entry.Watermark();
    Shading shading = watermark.shading;
    uint32_t contrast = watermark.contrast;
    InspectDialog("calibration", CalibrationDlg(shading, contrast, watermark));
}

INSTANTIATE_TEST_SUITE_P(, Windows, testing::ValuesIn(kTranslations), testing::PrintToStringParamName());

}  // namespace
