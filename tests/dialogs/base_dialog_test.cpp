#include "dialogs/base_dialog.h"

#include "base/code_page.h"
#include "dialogs/dialog_test.h"
#include "resource.h"

namespace {

// The least of a dialog: it reads one edit at OK, as the entry dialogs read what the user typed.
class EditReader final : public BaseDlg {
public:
    EditReader() : BaseDlg(HelpContext::Password) {}

    std::wstring read;

private:
    UINT GetTemplateId() const override { return IDD_PASSWORD; }
    void OnInitDialog() override {}
    void OnCommand(int id, int) override {
        if (id == IDOK) read = m_text.GetText(m_window, IDC_PASSWORD);
        if (id == IDOK || id == IDCANCEL) End(id == IDOK);
    }
};

using BaseDialog = DialogTest;

// An ANSI window hands over its text in the system's code page, which for these is the Central European one.
TEST_F(BaseDialog, AnAnsiHostsCentralEuropeanTextComesBackWhole) {
    driver.BecomeAnsi();
    constexpr std::wstring_view kTyped = L"čučoriedka";
    for (const LANGID language : {0x0405, 0x041B}) {
        UseLanguage(language);
        EditReader dialog;
        int result = 99;
        WithDialog([&] { result = dialog.DoModal(owner.Get(), driver.Settings(), host); },
                   [&](HWND window) {
                       EXPECT_FALSE(IsWindowUnicode(window));
                       SetDlgItemTextA(window, IDC_PASSWORD, Narrow(kTyped, 1250).c_str());
                       Click(window, IDOK);
                   });
        EXPECT_EQ(result, BaseDlg::kAccepted);
        EXPECT_EQ(dialog.read, kTyped) << std::hex << language;
    }
}

}  // namespace
