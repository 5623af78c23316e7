// Damaged entries in the dialogs that edit them, with a fixed seed: every number of the record may be
// anything. Each dialog opens, shows its previews, draws every item of its owner-drawn lists, and closes by
// OK or by Cancel; Cancel leaves the entry as it was.
#include "dialogs/custom_papers.h"
#include "dialogs/id_tracking_dialog.h"
#include "dialogs/looks.h"
#include "dialogs/preview_fixture.h"
#include "dialogs/watermark_dialog.h"
#include "formats/text.h"
#include "resource.h"
#include "support/random_input.h"

namespace {

constexpr int kRounds = 25;

class BadEntry : public DialogTest, protected RandomInput {
protected:
    BadEntry() { messages.acceptAny = true; }

    // Draws the lists' items, then OK, and Cancel when OK refuses the entry.
    static void Close(HWND dialog, std::initializer_list<int> lists, int ok, int cancel) {
        for (const int list : lists) {
            for (int item = 0; item < SendDlgItemMessageW(dialog, list, CB_GETCOUNT, 0, 0); ++item) {
                DrawnItem(dialog, list, item);
            }
        }
        Click(dialog, ok);
        if (IsWindow(dialog) && IsWindowVisible(dialog)) Click(dialog, cancel);
    }

    static void ExpectUntouchedUnlessAccepted(bool accepted, const auto& record, const Bytes& before) {
        if (!accepted) {
            EXPECT_TRUE(std::ranges::equal(BytesOf(record), before));
        }
    }
};

TEST_F(BadEntry, TheIDTrackingDialogTakesAnyRecord) {
    using Mode = CSecurityIDTrackPropertiesDlg::Mode;
    for (int round = 0; round < kRounds; ++round) {
        CSPKGSettings entry(&driver, MarkKind::IDTracking);
        IDTrackingRecord record = AnyRecord<IDTrackingRecord>();
        FillText(record.name);
        FillText(record.color.name);
        for (auto& text : record.itemTexts) FillText(text);
        entry.Keep(record);
        const ByteView view = BytesOf(record);
        const Bytes before(view.begin(), view.end());
        CSecurityIDTrackPropertiesDlg dialog(host, owner.Get(), OneIn(2) ? Mode::Edit : Mode::Add,
                                             driver.Settings(), entry);
        bool accepted = false;
        WithDialog([&] { accepted = dialog.DoModal(); },
                   [](HWND window) {
                       Close(window, {IDC_ID_COLOR, IDC_ID_DOT_SIZE, IDC_ID_MODE}, IDC_ID_OK, IDCANCEL);
                   });
        ExpectUntouchedUnlessAccepted(accepted, entry.IDRecord(), before);
    }
}

TEST_F(BadEntry, TheWatermarkDialogTakesAnyRecord) {
    using Mode = CSecurityWmarkPropertiesDlg::Mode;
    for (int round = 0; round < kRounds; ++round) {
        CSPKGSettings entry(&driver, MarkKind::Watermark);
        SecurityWatermarkRecord record = AnyRecord<SecurityWatermarkRecord>();
        FillText(record.name);
        FillText(record.color.name);
        FillText(record.imagePath);
        for (auto& text : record.lineTexts) FillText(text);
        SetFieldText(record.face, OneIn(2) ? "Liberation Sans" : "No such face");
        entry.Keep(record);
        const ByteView view = BytesOf(record);
        const Bytes before(view.begin(), view.end());
        CSecurityWmarkPropertiesDlg dialog(host, owner.Get(), OneIn(2) ? Mode::Edit : Mode::Add,
                                           driver.Settings(), entry);
        bool accepted = false;
        WithDialog([&] { accepted = dialog.DoModal(); },
                   [](HWND window) {
                       Close(window, {IDC_WMARK_COLOR, IDC_WMARK_PATTERN}, IDOK, IDCANCEL);
                   });
        ExpectUntouchedUnlessAccepted(accepted, entry.Watermark(), before);
    }
}

class BadPreviewInput : public PreviewTest, protected RandomInput {};

// The job's papers, pages, order, shift and zoom, and the host's custom papers, may be anything: the
// tracking preview still lays its sheet on the desk, which covers whatever reaches past the sheet's
// right and bottom edges.
TEST_F(BadPreviewInput, TheTrackingPreviewEndsOnItsDeskWhateverTheJobAndThePapers) {
    constexpr COLORREF kDesk = RGB(128, 128, 128);
    const PrivateDevMode job = driver.Settings();
    for (int round = 0; round < kRounds; ++round) {
        job.DocumentPaper().Set(static_cast<uint16_t>(Below(kFirstCustomPaper + 4)));
        job.OutputPaper().Set(static_cast<uint16_t>(Below(kFirstCustomPaper + 4)));
        job.PagesPerSheet().Set(static_cast<uint16_t>(OneIn(2) ? Below(26) : AnyNumber()));
        job.PageOrder().Set(static_cast<uint16_t>(AnyNumber()));
        job.ZoomPercent().Set(static_cast<uint16_t>(OneIn(2) ? 100 : AnyNumber()));
        job.ShiftX().Set(static_cast<int32_t>(AnyNumber()) / 1e8);
        job.ShiftY().Set(static_cast<int32_t>(AnyNumber()) / 1e8);
        job.FramesPages().Set(OneIn(2));
        job.ShiftKeepsSize().Set(OneIn(2));
        driver.shared.SetDword("ZtCPSCount", AnyNumber());
        driver.shared.Set("ZtCPSData", AnyBytes(Below(4 * sizeof(CustomPaperSize))));
        const auto entry = AnyRecord<IDTrackingRecord>();

        const standin::Picture shown = Paint(CIDTPreview(Host(), &entry));
        EXPECT_EQ(shown.At(size.cx - 2, size.cy - 2), kDesk) << round;
        EXPECT_EQ(shown.At(size.cx - 2, 0), kDesk) << round;
        EXPECT_EQ(shown.At(0, size.cy - 2), kDesk) << round;
        EXPECT_EQ(shown.At(size.cx - 1, size.cy - 1), RGB(0, 0, 0)) << round;
    }
}

}  // namespace
