// Damaged entries in the dialogs that edit them, with a fixed seed: every number of the record may be
// anything. Each dialog opens, shows its previews, and closes by OK or by Cancel.
#include "dialogs/dialog_test.h"
#include "dialogs/id_tracking_dialog.h"
#include "dialogs/watermark_dialog.h"
#include "formats/text.h"
#include "resource.h"
#include "support/random_input.h"

namespace {

constexpr int kRounds = 25;

class BadEntry : public DialogTest, protected RandomInput {
protected:
    BadEntry() { messages.acceptAny = true; }

    // OK, and Cancel when OK refuses the entry.
    static void Close(HWND dialog, int ok, int cancel) {
        Click(dialog, ok);
        if (IsWindow(dialog) && IsWindowVisible(dialog)) Click(dialog, cancel);
    }
};

TEST_F(BadEntry, TheIDTrackingDialogTakesAnyRecord) {
    using Mode = CSecurityIDTrackPropertiesDlg::Mode;
    for (int round = 0; round < kRounds; ++round) {
        CSPKGSettings entry(&driver, MarkKind::IDTracking);
        IDTrackingRecord& record = entry.IDRecord();
        record = AnyRecord<IDTrackingRecord>();
        FillText(record.name);
        FillText(record.color.name);
        for (auto& text : record.itemTexts) FillText(text);
        CSecurityIDTrackPropertiesDlg dialog(host, owner.Get(), OneIn(2) ? Mode::Edit : Mode::Add,
                                             driver.Settings(), entry);
        WithDialog([&] { dialog.DoModal(); }, [](HWND window) { Close(window, IDC_ID_OK, IDCANCEL); });
    }
}

TEST_F(BadEntry, TheWatermarkDialogTakesAnyRecord) {
    using Mode = CSecurityWmarkPropertiesDlg::Mode;
    for (int round = 0; round < kRounds; ++round) {
        CSPKGSettings entry(&driver, MarkKind::Watermark);
        SecurityWatermarkRecord& record = entry.Watermark();
        record = AnyRecord<SecurityWatermarkRecord>();
        FillText(record.name);
        FillText(record.color.name);
        FillText(record.imagePath);
        for (auto& text : record.lineTexts) FillText(text);
        SetFieldText(record.face, OneIn(2) ? "Liberation Sans" : "No such face");
        CSecurityWmarkPropertiesDlg dialog(host, owner.Get(), OneIn(2) ? Mode::Edit : Mode::Add,
                                           driver.Settings(), entry);
        WithDialog([&] { dialog.DoModal(); }, [](HWND window) { Close(window, IDOK, IDCANCEL); });
    }
}

}  // namespace
