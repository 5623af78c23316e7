#include "dialogs/calibration_dialog.h"

#include "dialogs/dialog_test.h"
#include "dialogs/looks.h"
#include "dialogs/preview_fixture.h"
#include "driver/spooler.h"
#include "module/colors.h"
#include "module/default_records.h"
#include "printing/security_pkg.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class CalibrationDialog : public DialogTest {
protected:
    // The callback has to close the dialog, by OK, Cancel or a message, as DoModal returns only
    // then. The 99 remains if no result was ever assigned.
    int Run(const std::function<void(HWND)>& use) {
        int result = 99;
        // The dialog writes its outcome to shading and contrast, which is why they belong to the
        // fixture and outlive it.
        CalibrationDlg dialog(shading, contrast, watermark);
        WithDialog([&] { result = dialog.DoModal(owner.Get(), driver.Settings(), host); }, use);
        return result;
    }

    // Looks at the dialog, and cancels it.
    void Inspect(const std::function<void(HWND)>& look) {
        // The click stays outside look: a failed ASSERT in look leaves that function alone, and
        // the dialog is still closed.
        Run([&](HWND dialog) {
            look(dialog);
            Click(dialog, IDCANCEL);
        });
    }

    // Both choices differ from the values that the fixture starts with, so a test can tell kept
    // choices from untouched ones.
    static void ChooseDarkAndEight(HWND dialog) {
        Choose(dialog, IDC_CALIBRATION_SHADING, L"Dark");
        Choose(dialog, IDC_CALIBRATION_CONTRAST, L"8");
    }

    Shading shading = Shading::Normal;
    // Counted from zero, while the list counts from one: 4 is shown as "5", and choosing "8"
    // stores 7.
    uint32_t contrast = 4;
    SecurityWatermarkRecord watermark = MakeNewWatermark(driver, CResourceHandler::For(driver).get());
};

TEST_F(CalibrationDialog, OkKeepsTheChoices) {
    const int result = Run([](HWND dialog) {
        EXPECT_EQ(TextOf(dialog), L"Adjust Calibration");
        EXPECT_THAT(ItemsOf(dialog, IDC_CALIBRATION_SHADING), ElementsAre(L"Light", L"Normal", L"Dark"));
        EXPECT_EQ(TextOf(dialog, IDC_CALIBRATION_SHADING), L"Normal");
        EXPECT_EQ(TextOf(dialog, IDC_CALIBRATION_CONTRAST), L"5");
        SaveScreenshot(standin::Picture::Of(dialog), L"calibration");
        ChooseDarkAndEight(dialog);
        Click(dialog, IDOK);
    });
    EXPECT_EQ(result, BaseDlg::kAccepted);
    EXPECT_EQ(shading, Shading::Dark);
    EXPECT_EQ(contrast, 7u);
}

TEST_F(CalibrationDialog, CancelAndTheCloseBoxPutTheValuesBack) {
    for (const UINT message : {WM_COMMAND, WM_CLOSE}) {
        const int result = Run([&](HWND dialog) {
            ChooseDarkAndEight(dialog);
            // IDCANCEL in wParam is what the Cancel button sends with WM_COMMAND. WM_CLOSE has no
            // use for its wParam, so one call serves both messages.
            SendMessageW(dialog, message, IDCANCEL, 0);
        });
        EXPECT_EQ(result, BaseDlg::kCancelled);
        EXPECT_EQ(shading, Shading::Normal);
        EXPECT_EQ(contrast, 4u);
    }
}

TEST_F(CalibrationDialog, AStoredValueOutsideTheListSelectsNothingAndStays) {
    // The list has entries for three shadings only, so 5 matches none of them and the box stays
    // empty.
    shading = static_cast<Shading>(5);
    Run([](HWND dialog) {
        EXPECT_EQ(TextOf(dialog, IDC_CALIBRATION_SHADING), L"");
        // Reports a change of selection while nothing is selected: the control's id is in the low
        // word, the notification in the high one. The stored 5 must survive both this and OK.
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_CALIBRATION_SHADING, CBN_SELCHANGE), 0);
        Click(dialog, IDOK);
    });
    EXPECT_EQ(shading, static_cast<Shading>(5));
}

TEST_F(CalibrationDialog, TheSampleHasTheChoicesOfTheMoment) {
    const standin::Spooler spooler(Modules());
    messages.Expect(L"A print sample is now being sent");
    Inspect([&](HWND dialog) {
        ChooseDarkAndEight(dialog);
        Click(dialog, IDC_CALIBRATION_PRINT);
        // If this fails, only this callback ends. Inspect still cancels the dialog, and the
        // indexed reads below are skipped.
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].caption, L"Adjust Calibration");
        EXPECT_EQ(messages.shown[0].owner, dialog);
        EXPECT_EQ(messages.shown[0].flags, UINT{MB_OK});
    });
    // Two jobs to compare with the dialog's own. The first has the choices made in the dialog, the
    // second the fixture's values, which Cancel has left at 4 and Normal. Job 0 must equal job 1,
    // so the sample used choices not yet confirmed; it must differ from job 2, so the bytes do
    // depend on them.
    CSecurityPkg().PrintCalibrationPage(driver, watermark, 7, Shading::Dark);
    CSecurityPkg().PrintCalibrationPage(driver, watermark, contrast, shading);
    ASSERT_EQ(spooler.jobs.size(), 3u);
    EXPECT_TRUE(spooler.jobs[0].bytes == spooler.jobs[1].bytes);
    EXPECT_FALSE(spooler.jobs[0].bytes == spooler.jobs[2].bytes);
}

// Unlike the test above, this one sets up no Spooler, and it expects no message after the click.
TEST_F(CalibrationDialog, ASampleThatNoPrinterTakesIsNotAnnounced) {
    Inspect([](HWND dialog) { Click(dialog, IDC_CALIBRATION_PRINT); });
    EXPECT_THAT(messages.shown, IsEmpty());
}

// The ink's tints show when colour is unlocked, grays when it is locked, and the tints again when
// the lock is lifted. The shading list's first item gives the light tint; the contrast list's
// fifth item has its letter on the normal one.
TEST_F(CalibrationDialog, SwatchesShowTheInkUnlessColourIsLocked) {
    const struct {
        MarkColor color;
        bool locked;
        bool lifted;
        COLORREF light;
        COLORREF normal;
        COLORREF fifthLetter;
    } kCases[] = {
        {kCyan, false, false, RGB(213, 255, 255), RGB(149, 255, 255), RGB(176, 255, 255)},
        {kMagenta, true, false, RGB(226, 226, 226), RGB(144, 144, 144), RGB(148, 148, 148)},
        {kMagenta, true, true, RGB(255, 213, 255), RGB(255, 149, 255), RGB(255, 138, 255)},
    };
    for (const auto& ink : kCases) {
        // All three settings are set on every turn, so no case inherits anything from the one
        // before.
        watermark.color = MakeRecordColor(ink.color, L"");
        driver.UI().ColorLock().Set(ink.locked);
        driver.Settings().LiftsColorLock().Set(ink.lifted);
        Inspect([&](HWND dialog) {
            EXPECT_EQ(ColorsOf(DrawnItem(dialog, IDC_CALIBRATION_SHADING, 0))[ink.light], 16 * 16);
            const standin::Picture fifth = DrawnItem(dialog, IDC_CALIBRATION_CONTRAST, 4);
            // The swatch has 16 * 16 = 256 pixels: 44 belong to the letter, and the other 212 let
            // the current shading through.
            EXPECT_EQ(ColorsOf(fifth)[ink.fifthLetter], 44);
            EXPECT_EQ(ColorsOf(fifth)[ink.normal], 16 * 16 - 44);
        });
    }
}

// What lets the shading through is the colour of the glyph's top-left pixel, whichever that is.
TEST_F(CalibrationDialog, TheGlyphsCornerNamesItsTransparentColour) {
    constexpr COLORREF kCorner = RGB(10, 20, 30);
    constexpr COLORREF kLetter = RGB(200, 0, 0);
    constexpr COLORREF kTeal = RGB(0, 128, 128);
    // In the corner's colour, with a block of 4 x 4 pixels in the letter's and one in teal.
    const auto glyph = [=] {
        std::array<uint32_t, 16 * 16> pixels{};
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const bool band = y >= 4 && y < 8;
                COLORREF color = kCorner;
                if (band && x >= 4 && x < 8) color = kLetter;
                if (band && x >= 8 && x < 12) color = kTeal;
                // A 32-bit pixel holds red in bits 16 to 23 and blue in the lowest byte, the
                // reverse of a COLORREF. RGB(10, 20, 30) is 0x1E140A as a COLORREF and 0x0A141E
                // here.
                pixels[y * 16 + x] = GetRValue(color) << 16 | GetGValue(color) << 8 | GetBValue(color);
            }
        }
        return CreateBitmap(16, 16, 1, 32, pixels.data());
    };
    // The system's own function, kept so that the fake can still load every other bitmap.
    const auto real = FindExport<decltype(LoadBitmapW)>(GetModuleHandleW(L"user32"), "LoadBitmapW");
    const auto loads = FAKE(LoadBitmapW, [&](HINSTANCE module, const wchar_t* id) {
        // Each load gets a bitmap of its own, because LoadBitmapW leaves it to the caller to
        // delete what it returns.
        return id == MAKEINTRESOURCEW(IDB_CONTRAST_GRAY_5) ? glyph() : real(module, id);
    });
    Inspect([&](HWND dialog) {
        auto colors = ColorsOf(DrawnItem(dialog, IDC_CALIBRATION_CONTRAST, 4));
        // Nothing is left of the corner's colour. The two blocks keep 4 * 4 = 16 pixels each, and
        // the remaining 224 show the normal shading.
        EXPECT_EQ(colors[kCorner], 0);
        EXPECT_EQ(colors[kLetter], 16);
        EXPECT_EQ(colors[kTeal], 16);
        EXPECT_EQ(colors[RGB(144, 144, 144)], 16 * 16 - 32);
    });
}

TEST_F(CalibrationDialog, TheContrastBoxRepaintsOnTheNewShading) {
    watermark.color = MakeRecordColor(kCyan, L"");
    Inspect([](HWND dialog) {
        constexpr COLORREF kNormalCyan = RGB(149, 255, 255);
        // Shows first that the colour is there, without which its absence after the choice would
        // prove nothing.
        EXPECT_GT(ColorsOf(OnScreen(dialog, IDC_CALIBRATION_CONTRAST))[kNormalCyan], 0);
        Choose(dialog, IDC_CALIBRATION_SHADING, L"Light");
        EXPECT_EQ(ColorsOf(OnScreen(dialog, IDC_CALIBRATION_CONTRAST))[kNormalCyan], 0);
    });
}

TEST_F(CalibrationDialog, ArabicIsMirrored) {
    UseLanguage(0x0401);
    const standin::Spooler spooler(Modules());
    messages.Expect(L"");
    Inspect([](HWND dialog) {
        EXPECT_GT(GetControlRect(dialog, IDC_SHADING_LABEL).left,
                  GetControlRect(dialog, IDC_CALIBRATION_SHADING).right);
        // Column 160 lies within the mirrored picture, which takes up columns 155 to 170.
        EXPECT_EQ(DrawnItem(dialog, IDC_CALIBRATION_SHADING, 0).At(160, 8), RGB(226, 226, 226));
        SaveScreenshot(standin::Picture::Of(dialog), L"calibration-rtl");
        Click(dialog, IDC_CALIBRATION_PRINT);
    });
    // MB_OK is zero, so it leaves no trace in the flags. at() throws if no message was shown,
    // where an index would read past the end.
    EXPECT_EQ(messages.shown.at(0).flags, UINT{MB_RIGHT | MB_RTLREADING});
}

TEST_F(CalibrationDialog, LongerTranslationsGetRoomBelow) {
    struct Layout {
        int dialogHeight, printTop, hintTop, hintHeight, okTop;

        bool operator==(const Layout&) const = default;
    };
    const auto measure = [&](LANGID language) {
        UseLanguage(language);
        Layout layout{};
        Inspect([&](HWND dialog) {
            RECT window, print, hint, ok;
            GetWindowRect(dialog, &window);
            print = GetControlRect(dialog, IDC_CALIBRATION_PRINT);
            hint = GetControlRect(dialog, IDC_CALIBRATION_HINT);
            ok = GetControlRect(dialog, IDOK);
            layout = {window.bottom - window.top, print.top, hint.top, hint.bottom - hint.top, ok.top};
            // The two buttons share a row, so okTop speaks for both.
            EXPECT_EQ(GetControlRect(dialog, IDCANCEL).top, ok.top);
            if (language == 0x0407) SaveScreenshot(standin::Picture::Of(dialog), L"calibration_german");
        });
        return layout;
    };
    const Layout english = measure(0x0409);
    // A hint 20 pixels taller keeps its top and pushes the print button, the OK row and the
    // dialog's bottom edge down by the same 20.
    const Layout lower{english.dialogHeight + 20, english.printTop + 20, english.hintTop,
                       english.hintHeight + 20, english.okTop + 20};
    EXPECT_EQ(measure(0x0407), lower) << "German";
    EXPECT_EQ(measure(0x0402), lower) << "Bulgarian";
    // The Russian hint is also 20 pixels taller but starts 10 higher, so it grows by 10 each way
    // and nothing else moves.
    const Layout russian{english.dialogHeight, english.printTop, english.hintTop - 10,
                         english.hintHeight + 20, english.okTop};
    EXPECT_EQ(measure(0x0419), russian);
    EXPECT_EQ(measure(0x040C), english) << "French";
}

TEST_F(CalibrationDialog, AnAnsiHostGetsAnAnsiDialogAndAnsiMessages) {
    driver.BecomeAnsi();
    watermark.color = MakeRecordColor(kCyan, L"");
    const standin::Spooler spooler(Modules());
    messages.Expect(L"A print sample is now being sent");
    const int result = Run([](HWND dialog) {
        EXPECT_FALSE(IsWindowUnicode(dialog));
        EXPECT_EQ(TextOf(dialog), L"Adjust Calibration");
        EXPECT_EQ(ItemsOf(dialog, IDC_CALIBRATION_CONTRAST).back(), L"9");
        const standin::Picture light = DrawnItem(dialog, IDC_CALIBRATION_SHADING, 0);
        // The swatch has all of its 256 pixels in the light tint of cyan, as in a Unicode dialog.
        EXPECT_EQ(ColorsOf(light)[RGB(213, 255, 255)], 16 * 16);
        EXPECT_GT(ColorsOf(light)[GetSysColor(COLOR_WINDOWTEXT)], 0) << "the item's text";
        Choose(dialog, IDC_CALIBRATION_SHADING, L"Light");
        Click(dialog, IDC_CALIBRATION_PRINT);
        Click(dialog, IDOK);
    });
    EXPECT_EQ(result, BaseDlg::kAccepted);
    EXPECT_EQ(shading, Shading::Light);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].ansi);
    EXPECT_EQ(messages.shown[0].caption, L"Adjust Calibration");
}

TEST_F(CalibrationDialog, F1ShowsTheCalibrationTopicOnEveryControl) {
    Inspect([](HWND dialog) {
        for (const int control : {IDC_CALIBRATION_CONTRAST, IDOK}) {
            HELPINFO request{.cbSize = sizeof request, .iCtrlId = control};
            // WM_HELP is what Windows sends for F1, with the control in question named in the
            // HELPINFO.
            SendMessageW(dialog, WM_HELP, 0, reinterpret_cast<LPARAM>(&request));
        }
    });
    EXPECT_THAT(driver.helpShown,
                ElementsAre(EndsWith("XRGKEN84.CHM::12428.html"), EndsWith("::12428.html")));
}

TEST_F(CalibrationDialog, ATemplateThatCannotBeLoadedLeavesTheValuesAlone) {
    // This owner is made for the test program's module, where the fixture's is made for the
    // plugin's. DoModal is called without WithDialog, since no window opens that would need
    // closing.
    const UniqueWindow stranger = MakeOwnerWindow(GetModuleHandleW(nullptr));
    CalibrationDlg dialog(shading, contrast, watermark);
    EXPECT_EQ(dialog.DoModal(stranger.Get(), driver.Settings(), host), BaseDlg::kNotCreated);
    EXPECT_EQ(shading, Shading::Normal);
    EXPECT_EQ(contrast, 4u);
}

TEST_F(CalibrationDialog, ShowsItselfAsItOpens) {
    CalibrationDlg dialog(shading, contrast, watermark);
    EXPECT_TRUE(IsShownByItsInit([&] { dialog.DoModal(owner.Get(), driver.Settings(), host); }));
}

TEST_F(CalibrationDialog, EveryLanguagesTextsFit) {
    for (const LANGID language : kMeasurableLanguages) {
        UseLanguage(language);
        Inspect([&](HWND dialog) { EXPECT_THAT(FindMisfits(dialog), IsEmpty()) << std::hex << language; });
    }
}

}  // namespace
