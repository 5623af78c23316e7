/*
 * Drives the password dialog with window messages and checks what it returns, shows and leaves in
 * the driver's field for the typed password. Run opens the dialog modally and passes its window to
 * a callback, which closes the dialog itself; Inspect adds the cancel for tests that only look.
 * The dialog works on the fixture's driver and host, so a test sets language, flags and fakes
 * before it opens the dialog, and measures what it wants to compare with before it changes them.
 * Tests of help, fonts and missing strings also swap or strip parts of the driver.
 */
#include "dialogs/password_dialog.h"

#include "dialogs/dialog_test.h"
#include "dialogs/looks.h"
#include "formats/text.h"
#include "resource.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;

constexpr LANGID kGerman = 0x0407;
constexpr LANGID kGreek = 0x0408;
constexpr LANGID kJapanese = 0x0411;
constexpr LANGID kKorean = 0x0412;

// WM_GETFONT answers null for a control that uses the system font. GetObjectW then fills in
// nothing, and the zeroed LOGFONTW yields an empty name.
std::wstring FaceOf(HWND dialog, int id) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendDlgItemMessageW(dialog, id, WM_GETFONT, 0, 0)), sizeof font,
               &font);
    return font.lfFaceName;
}

// Sends the message that Windows makes of the F1 key, so no keyboard input is needed. Its
// signature lets Inspect take it directly as the callback.
void PressF1(HWND dialog) {
    HELPINFO request{.cbSize = sizeof request, .iCtrlId = IDC_PASSWORD};
    SendMessageW(dialog, WM_HELP, 0, reinterpret_cast<LPARAM>(&request));
}

// It also stands for what every dialog has from its base.
class PasswordDialog : public DialogTest {
protected:
    // Each call makes a new dialog object, so nothing but the driver and the host carries over
    // from one run to the next. The 99 stands until DoModal has returned a result.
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

    // Opens and cancels a dialog of its own, so the rectangle belongs to the language and flags in
    // force at the time of the call.
    RECT RectOf(int id) {
        RECT rectangle{};
        Inspect([&](HWND dialog) { rectangle = GetControlRect(dialog, id); });
        return rectangle;
    }

    // The flag and the value belong together: the test of the mirrored template clears the flag
    // and stores 0 for a case without a fixed language.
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
        // Seventeen characters, ten digits and the letters a to g. The edit may keep sixteen, so
        // the g is the one that has to be missing from the field below.
        Type(dialog, IDC_PASSWORD, L"0123456789abcdefg");
        SaveScreenshot(standin::Picture::Of(dialog), L"password");
        // IsDialogMessageW is what turns Enter into the default button's command. Sent straight to
        // the edit, the key would not pass through that step.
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
        // Changes the text without typing, after the focus has gone to Cancel. A dialog that
        // collected the text when the edit lost the focus would hand over "first".
        SetDlgItemTextW(dialog, IDC_PASSWORD, L"second");
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(result, BaseDlg::kAccepted);
    EXPECT_EQ(Typed(), "second");
}

TEST_F(PasswordDialog, ATemplateThatCannotBeLoadedIsNoAnswer) {
    SetFieldText(driver.UI().TypedPassword(), "an earlier attempt");
    // The owner comes from the test program's own module instead of being the fixture's window,
    // which is all that sets this call apart from one that works. The earlier text shows that a
    // failed call does not clear the field, as a cancelled one does.
    const UniqueWindow stranger = MakeOwnerWindow(GetModuleHandleW(nullptr));
    EXPECT_EQ(CIDTrkPsdConfDlg().DoModal(stranger.Get(), driver.Settings(), host), BaseDlg::kNotCreated);
    EXPECT_EQ(Typed(), "an earlier attempt");
}

TEST_F(PasswordDialog, CancelAndTheCloseBoxLeaveNothingInTheField) {
    // WM_CLOSE makes no use of its wParam, so both messages can carry IDCANCEL.
    for (const UINT message : {WM_COMMAND, WM_CLOSE}) {
        SetFieldText(driver.UI().TypedPassword(), "an earlier attempt");
        const int result = Run([&](HWND dialog) {
            Type(dialog, IDC_PASSWORD, L"secret");
            SendMessageW(dialog, message, IDCANCEL, 0);
        });
        EXPECT_EQ(result, BaseDlg::kCancelled);
        // Counts zeros over the whole field. A comparison as text would stop at the first
        // terminator and miss characters left behind it.
        EXPECT_EQ(std::ranges::count(driver.UI().TypedPassword(), '\0'), 32);
    }
}

TEST_F(PasswordDialog, LongLabelPushesTheOtherControlsAside) {
    // Both places are measured before the Spanish texts are chosen. Taken afterwards, they would
    // already include the shift of 100 pixels.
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
        // The client area has to grow as well: Cancel's new right edge must still lie inside it,
        // or the button would be cut off.
        EXPECT_GT(client.right, cancel.right + 100);
    });
}

// A fixed language that is not English or East Asian leaves the dialog in the host's own language.
TEST_F(PasswordDialog, TheHostsOwnLanguageDecidesTheMirroredTemplate) {
    constexpr LANGID kArabic = 0x0401;
    constexpr LANGID kHebrew = 0x040D;
    constexpr LANGID kFarsi = 0x0429;
    // A fixed value of 0 stands for no fixed language. Hebrew fixed on a German host changes
    // nothing, so the dialog stays unmirrored, and German fixed on a Farsi host leaves it
    // mirrored. English, 0x0409, does take over from Farsi, and the mirroring goes.
    const struct {
        LANGID host, fixed;
        bool mirrored;
    } cases[] = {
        {kArabic, 0, true}, {kGerman, kHebrew, false}, {kFarsi, kGerman, true}, {kFarsi, 0x0409, false}};
    for (const auto& one : cases) {
        UseLanguage(one.host);
        driver.UI().UsesFixedLanguage().Set(one.fixed != 0);
        driver.UI().FixedLanguage().Set(one.fixed);
        Inspect([&](HWND dialog) {
            if (one.host == kArabic) SaveScreenshot(standin::Picture::Of(dialog), L"password_arabic");
            // The label's left edge has to lie beyond the edit's right edge, so two controls that
            // overlap do not count as mirrored.
            const bool labelRight =
                GetControlRect(dialog, IDC_PASSWORD_LABEL).left > GetControlRect(dialog, IDC_PASSWORD).right;
            EXPECT_EQ(labelRight, one.mirrored) << std::hex << one.host << ' ' << one.fixed;
        });
    }
}

// The mirrored twin only moves the controls; neither template changes how their texts read.
TEST_F(PasswordDialog, BothTwinsHaveTheTemplatesOwnStylesAndPlaces) {
    constexpr LONG kLabel = 0x50020000;
    constexpr LONG kPassword = 0x508100A0;
    constexpr LONG kOk = 0x50030001;
    constexpr LONG kCancel = 0x50010000;
    // Builds the same tuple as controlsOf, with an extended style of 0 for each control, so the
    // two can be compared whole.
    const auto control = [](int id, LONG style, LONG x, LONG y, LONG width, LONG height) {
        return std::tuple(id, style, LONG{0}, std::array{x, y, width, height});
    };
    const auto controlsOf = [&](UINT id) {
        std::vector<std::tuple<int, LONG, LONG, std::array<LONG, 4>>> found;
        for (const auto& one : TemplateControls(plugin.Module(), id)) {
            // Here right and bottom hold a width and a height: the first label has top 10 and
            // "bottom" 8. The array is needed because RECT has no comparison of its own.
            const RECT& at = one.place;
            found.emplace_back(one.id, one.style, one.extendedStyle,
                               std::array{at.left, at.top, at.right, at.bottom});
        }
        return found;
    };
    EXPECT_THAT(controlsOf(IDD_PASSWORD),
                ElementsAre(control(IDC_PASSWORD_LABEL, kLabel, 7, 10, 76, 8),
                            control(IDC_PASSWORD, kPassword, 90, 7, 83, 14),
                            control(IDOK, kOk, 69, 29, 50, 14), control(IDCANCEL, kCancel, 123, 29, 50, 14)));
    // These places are no exact reflection, so they can't be computed from the other list. The
    // edit at 90 to 173 moves to 7 to 90, which fits a width of 180, but OK at 69 to 119 would
    // then start at 61 and starts at 60. The label's top changes from 10 to 7.
    EXPECT_THAT(controlsOf(IDD_PASSWORD_RTL),
                ElementsAre(control(IDC_PASSWORD_LABEL, kLabel, 97, 7, 76, 8),
                            control(IDC_PASSWORD, kPassword, 7, 7, 83, 14),
                            control(IDOK, kOk, 60, 29, 50, 14), control(IDCANCEL, kCancel, 7, 29, 50, 14)));
}

TEST_F(PasswordDialog, EastAsianFontsMakeTheLabelsTallerAndOnlyKoreanReachesTheEdit) {
    // Measured in the fixture's language, before UseLanguage. The labels keep their top and grow
    // downwards by 2 pixels.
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

TEST_F(PasswordDialog, LabelsWhoseFontCannotBeMadeTakeTheSystemsInsteadOfTheTemplates) {
    int attempts = 0;
    const auto fails = FAKE(CreateFontW,
                            [&](int, int, int, int, int, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD,
                                DWORD, LPCWSTR) -> HFONT {
                                ++attempts;
                                return nullptr;
                            });
    Inspect([](HWND dialog) {
        for (const int id : {IDOK, IDCANCEL, IDC_PASSWORD_LABEL}) {
            // An answer of 0 means the system font. The dialog has to open and work even though no
            // font could be made for it.
            EXPECT_EQ(SendDlgItemMessageW(dialog, id, WM_GETFONT, 0, 0), 0) << id;
        }
    });
    EXPECT_GE(attempts, 4) << "once for each label and the title";
}

TEST_F(PasswordDialog, ShowsItselfBeforeItsTextsAreSet) {
    static std::vector<std::pair<HWND, int>> shown;
    static bool hadTitle = false;
    // The list is static and outlives the test body, so a repeated run in the same process would
    // still hold the earlier calls.
    shown.clear();
    const auto real = FindExport<decltype(ShowWindow)>(GetModuleHandleW(L"user32"), "ShowWindow");
    const auto watch = FAKE(ShowWindow, [real](HWND window, int how) {
        shown.emplace_back(window, how);
        // Reads the title before the real call. Without any call hadTitle would be false too, so
        // the check of the list, with its single entry for the dialog, is what gives the last
        // expectation its meaning.
        hadTitle = TextOf(window) == L"Unlock Password";
        return real(window, how);
    });
    Inspect([](HWND dialog) { EXPECT_THAT(shown, ElementsAre(std::pair(dialog, SW_SHOW))); });
    EXPECT_FALSE(hadTitle);
}

TEST_F(PasswordDialog, AsksTheCollectionForTheHostsObjectsEachTime) {
    standin::Driver other{driver.name + L" again", folder.Directory()};
    const int result = Run([&](HWND dialog) {
        // Swaps the driver while the dialog is open. Help and password must both reach the new
        // one, which a dialog that remembered its driver from the start would miss.
        host.driver = &other;
        PressF1(dialog);
        Type(dialog, IDC_PASSWORD, L"secret");
        Click(dialog, IDOK);
    });
    EXPECT_EQ(result, BaseDlg::kAccepted);
    EXPECT_THAT(other.helpShown, ElementsAre(EndsWith("::64879.html")));
    EXPECT_THAT(driver.helpShown, testing::IsEmpty());
    EXPECT_EQ(FieldText(other.UI().TypedPassword()), "secret");
}

TEST_F(PasswordDialog, OnAnAnsiHostWesternLabelsKeepTheTemplatesFont) {
    driver.BecomeAnsi();
    // German keeps the template's face while Greek gets another. The window itself stays Unicode
    // on this host in both cases.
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
    // With the record gone there is no field to look at, so the result is all that is checked at
    // the end. The texts with an asterisk are what shows when no strings replace them.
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
    // The second F1 must add nothing: the list below holds exactly one topic, from the first.
    driver.platform = Platform::Ansi;
    Inspect(PressF1);
    EXPECT_THAT(driver.helpShown, ElementsAre(EndsWith("XRGKEN84.CHM::64879.html")));
}

TEST_F(PasswordDialog, ContextMenuAsksTheHostForItsSmallHelpIfItHasAny) {
    // Static, because the fake export has to be a plain function pointer, and a lambda that
    // captures can't become one.
    static std::tuple<HWND, UINT, void*> asked;
    Inspect([&](HWND dialog) {
        const HWND edit = GetDlgItem(dialog, IDC_PASSWORD);
        // Sent before the fake is in place, so the dialog has to cope with a host that lacks the
        // export.
        SendMessageW(dialog, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(edit), 0);

        const auto exports = FAKE(GetProcAddress, [](HMODULE, const char* name) -> FARPROC {
            const auto smallHelp = +[](HWND window, UINT context, void* collection) {
                asked = {window, context, collection};
            };
            if (std::string_view(name) != "CallSmallHelp") return nullptr;
            // The step through void (*)() keeps compilers from warning about a cast between unlike
            // function types.
            return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(smallHelp));
        });
        SendMessageW(dialog, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(edit), 0);
        EXPECT_EQ(asked, std::tuple(edit, 2717u, &host));
    });
}

}  // namespace
