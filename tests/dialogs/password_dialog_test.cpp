#include "dialogs/password_dialog.h"

#include "dialogs/dialog_test.h"
#include "formats/text.h"
#include "resource.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;

constexpr LANGID kGerman = 0x0407;
constexpr LANGID kGreek = 0x0408;
constexpr LANGID kJapanese = 0x0411;
constexpr LANGID kKorean = 0x0412;

std::wstring FaceOf(HWND dialog, int id) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendDlgItemMessageW(dialog, id, WM_GETFONT, 0, 0)), sizeof font,
               &font);
    return font.lfFaceName;
}

void PressF1(HWND dialog) {
    HELPINFO request{.cbSize = sizeof request, .iCtrlId = IDC_PASSWORD};
    SendMessageW(dialog, WM_HELP, 0, reinterpret_cast<LPARAM>(&request));
}

// It also stands for what every dialog has from its base.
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

    RECT RectOf(int id) {
        RECT rectangle{};
        Inspect([&](HWND dialog) { rectangle = GetControlRect(dialog, id); });
        return rectangle;
    }

    void FixLanguage(LANGID language) {
        driver.UI().UsesFixedLanguage().Set(true);
        driver.UI().FixedLanguage().Set(language);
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

TEST_F(PasswordDialog, OkTakesTheTextThatTheEditHoldsThenWhereverTheFocusIs) {
    const int result = Run([](HWND dialog) {
        Type(dialog, IDC_PASSWORD, L"first");
        SetFocus(GetDlgItem(dialog, IDCANCEL));
        SetDlgItemTextW(dialog, IDC_PASSWORD, L"second");
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(result, BaseDlg::kAccepted);
    EXPECT_EQ(Typed(), "second");
}

TEST_F(PasswordDialog, ATemplateThatCannotBeLoadedIsNoAnswer) {
    SetFieldText(driver.UI().TypedPassword(), "an earlier attempt");
    const UniqueWindow stranger = MakeOwnerWindow(GetModuleHandleW(nullptr));
    EXPECT_EQ(CIDTrkPsdConfDlg().DoModal(stranger.Get(), driver.Settings(), host), BaseDlg::kNotCreated);
    EXPECT_EQ(Typed(), "an earlier attempt");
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

TEST_F(PasswordDialog, LongLabelPushesTheOtherControlsAside) {
    const RECT edit = RectOf(IDC_PASSWORD);
    const RECT cancel = RectOf(IDCANCEL);
    FixLanguage(0x0C0A);
    Inspect([&](HWND dialog) {
        SaveScreenshot(standin::Picture::Of(dialog), L"password_spanish");
        EXPECT_EQ(TextOf(dialog, IDCANCEL), L"Cancelar");
        EXPECT_EQ(GetControlRect(dialog, IDC_PASSWORD).left, edit.left + 100);
        EXPECT_EQ(GetControlRect(dialog, IDCANCEL).right, cancel.right + 100);
        RECT client;
        GetClientRect(dialog, &client);
        EXPECT_GT(client.right, cancel.right + 100);
    });
}

TEST_F(PasswordDialog, HostThatReadsRightToLeftGetsTheMirroredTemplate) {
    UseLanguage(0x0401);
    Inspect([](HWND dialog) {
        SaveScreenshot(standin::Picture::Of(dialog), L"password_arabic");
        EXPECT_GT(GetControlRect(dialog, IDC_PASSWORD_LABEL).left,
                  GetControlRect(dialog, IDC_PASSWORD).right);
        EXPECT_TRUE(GetWindowLongW(GetDlgItem(dialog, IDC_PASSWORD_LABEL), GWL_EXSTYLE) & WS_EX_RTLREADING);
    });
    UseLanguage(kGerman);
    FixLanguage(0x040D);
    EXPECT_LT(RectOf(IDC_PASSWORD_LABEL).left, RectOf(IDC_PASSWORD).left);
}

TEST_F(PasswordDialog, EastAsianFontsMakeTheLabelsTallerAndOnlyKoreanReachesTheEdit) {
    const RECT label = RectOf(IDC_PASSWORD_LABEL);
    for (const LANGID language : {kJapanese, kKorean}) {
        UseLanguage(language);
        Inspect([&](HWND dialog) {
            EXPECT_EQ(GetControlRect(dialog, IDC_PASSWORD_LABEL).top, label.top);
            EXPECT_EQ(GetControlRect(dialog, IDC_PASSWORD_LABEL).bottom, label.bottom + 2);
            EXPECT_EQ(FaceOf(dialog, IDOK), language == kKorean ? L"Gulim" : L"Ms UI Gothic");
            EXPECT_EQ(FaceOf(dialog, IDC_PASSWORD), language == kKorean ? L"Gulim" : L"Segoe UI");
        });
    }
}

TEST_F(PasswordDialog, OnAnAnsiHostWesternLabelsKeepTheTemplatesFont) {
    driver.BecomeAnsi();
    for (const LANGID language : {kGerman, kGreek}) {
        UseLanguage(language);
        Inspect([&](HWND dialog) {
            EXPECT_TRUE(IsWindowUnicode(dialog));
            EXPECT_EQ(FaceOf(dialog, IDOK), language == kGerman ? L"MS Sans Serif" : L"Sans Serif");
        });
    }
}

TEST_F(PasswordDialog, WorksWithoutStringsAndWithoutAUIRecord) {
    driver.hasInstaller = false;
    driver.uiRecord.clear();
    const int result = Run([](HWND dialog) {
        EXPECT_EQ(TextOf(dialog), L"Enter Password*");
        EXPECT_EQ(TextOf(dialog, IDOK), L"OK*");
        Type(dialog, IDC_PASSWORD, L"secret");
        Click(dialog, IDOK);
    });
    EXPECT_EQ(result, BaseDlg::kAccepted);
}

TEST_F(PasswordDialog, F1ShowsItsTopicExceptOnTheAnsiPlatform) {
    Inspect(PressF1);
    driver.platform = Platform::Ansi;
    Inspect(PressF1);
    EXPECT_THAT(driver.helpShown, ElementsAre(EndsWith("XRGKEN84.CHM::64879.html")));
}

TEST_F(PasswordDialog, ContextMenuAsksTheHostForItsSmallHelpIfItHasAny) {
    static std::tuple<HWND, UINT, void*> asked;
    Inspect([&](HWND dialog) {
        const HWND edit = GetDlgItem(dialog, IDC_PASSWORD);
        SendMessageW(dialog, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(edit), 0);

        const auto exports = FAKE(GetProcAddress, [](HMODULE, const char* name) -> FARPROC {
            const auto smallHelp = +[](HWND window, UINT context, void* collection) {
                asked = {window, context, collection};
            };
            if (std::string_view(name) != "CallSmallHelp") return nullptr;
            return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(smallHelp));
        });
        SendMessageW(dialog, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(edit), 0);
        EXPECT_EQ(asked, std::tuple(edit, 2717u, &host));
    });
}

}  // namespace
