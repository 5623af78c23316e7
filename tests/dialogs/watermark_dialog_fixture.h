// Opens the watermark dialog on a text watermark of the user's own, which a test may change first.
#pragma once

#include "dialogs/dialog_test.h"
#include "dialogs/looks.h"
#include "dialogs/watermark_dialog.h"
#include "formats/text.h"
#include "host/driver_values.h"
#include "support/stored_entry.h"

class WatermarkDialog : public DialogTest {
protected:
    using Mode = CSecurityWmarkPropertiesDlg::Mode;

    WatermarkDialog() {
        entry.SetWatermarkDefaults(driver);
        Store([](auto& r) {
            SetFieldText(r.name, L"Board papers");
            SetFieldText(r.lineTexts[0], L"Secret");
            SetFieldText(r.face, "Liberation Sans");
            r.angle = 30;
        });
    }
    void Store(const std::function<void(SecurityWatermarkRecord&)>& change) {
        SetStoredWatermark(entry, change);
    }

    bool Run(const std::function<void(HWND)>& use, Mode mode = Mode::Edit) {
        bool accepted = false;
        CSecurityWmarkPropertiesDlg dialog(host, owner.Get(), mode, driver.Settings(), entry);
        WithDialog([&] { accepted = dialog.DoModal(); }, use);
        return accepted;
    }

    // Uses the dialog, and presses OK.
    void Edit(const std::function<void(HWND)>& use, Mode mode = Mode::Edit) {
        const auto useAndAccept = [&](HWND dialog) {
            use(dialog);
            Click(dialog, IDOK);
        };
        EXPECT_TRUE(Run(useAndAccept, mode));
    }

    // Uses the dialog, and cancels it.
    void Inspect(const std::function<void(HWND)>& look) {
        EXPECT_FALSE(Run([&](HWND dialog) {
            look(dialog);
            Click(dialog, IDCANCEL);
        }));
    }

    void ExpectRefusal(HWND dialog, const std::wstring& message) {
        messages.Expect(message);
        Click(dialog, IDOK);
        EXPECT_TRUE(IsWindowVisible(dialog));
    }

    // Whether the host has been told of a change since this was last asked.
    bool TakeChangeNotice() {
        const bool changed = ReadDword(driver, Store::User, "Qz_IsPluginChanged") == 1u;
        driver.user.Delete("Qz_IsPluginChanged");
        return changed;
    }

    CSPKGSettings entry{&driver, MarkKind::Watermark};
    const SecurityWatermarkRecord& record = entry.Watermark();
};
