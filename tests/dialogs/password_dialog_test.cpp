#include "dialogs/password_dialog.h"

#include "dialogs/dialog_test.h"
#include "formats/text.h"
#include "resource.h"

namespace {

class PasswordDialog : public DialogTest {
protected:
    int Run(const std::function<void(HWND)>& use) {
        int result = 99;
        WithDialog([&] { result = CIDTrkPsdConfDlg().DoModal(owner.Get(), driver.Settings(), host); }, use);
        return result;
    }

    // Looks at the dialog, and cancels it.
    void Inspect(const std::function<void(HWND)>& look) {
        Run([&](HWND dialog) {
            look(dialog);
            Click(dialog, IDCANCEL);
        });
    }

    std::string Typed() { return std::string(FieldText(driver.UI().TypedPassword())); }
};

TEST_F(PasswordDialog, EnterHandsOverSixteenCharactersWhileTheEditHasTheFocus) {
    const int result = Run([](HWND dialog) {
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_PASSWORD));
        EXPECT_EQ(TextOf(dialog), L"Unlock Password");
        Type(dialog, IDC_PASSWORD, L"0123456789abcdefg");
        SaveScreenshot(standin::Picture::Of(dialog), L"password");
        MSG enter{GetFocus(), WM_KEYDOWN, VK_RETURN};
        IsDialogMessageW(dialog, &enter);
    });
    EXPECT_EQ(result, BaseDlg::kAccepted);
    EXPECT_EQ(Typed(), "0123456789abcdef");
}

TEST_F(PasswordDialog, CancelAndTheCloseBoxLeaveNothingInTheField) {
    for (const UINT message : {WM_COMMAND, WM_CLOSE}) {
        SetFieldText(driver.UI().TypedPassword(), "an earlier attempt");
        const int result = Run([&](HWND dialog) {
            Type(dialog, IDC_PASSWORD, L"secret");
            SendMessageW(dialog, message, IDCANCEL, 0);
        });
        EXPECT_EQ(result, BaseDlg::kCancelled);
        EXPECT_EQ(std::ranges::count(driver.UI().TypedPassword(), '\0'), 32);
    }
}

}  // namespace
