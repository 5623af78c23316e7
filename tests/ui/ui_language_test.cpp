#include "ui/ui_language.h"

#include "support/printer_test.h"

namespace {

using InterfaceLanguage = PrinterTest;

TEST_F(InterfaceLanguage, FixedLanguageHoldsUnlessTheHostHasAScriptOfItsOwn) {
    constexpr LANGID kSlovak = 0x041B;
    const struct {
        LANGID host;
        LANGID settled;
        UINT codePage;
    } cases[] = {{0x0407, kSlovak, 1250}, {0x0429, kSlovak, 1250}, {0x0411, 0x0411, 932},
                 {192, 192, 936},         {0x042A, 0x042A, 1258},  {0x0401, 0x0401, 1256}};
    for (const auto& test : cases) {
        driver.language = test.host;
        driver.UI().UsesFixedLanguage().Set(true);
        driver.UI().FixedLanguage().Set(kSlovak);
        EXPECT_EQ(SettleUiLanguage(driver), test.settled);
        EXPECT_EQ(driver.UI().UsesFixedLanguage(), test.settled == kSlovak);
        EXPECT_EQ(DialogCodePage(test.settled), test.codePage);
    }
}

TEST_F(InterfaceLanguage, FacesFollowLanguagePlatformAndWindows) {
    using enum Platform;
    const struct {
        LANGID language;
        Platform platform;
        DWORD windows;
        const wchar_t* page;
        const wchar_t* dialog;
    } cases[] = {{0x0409, NT5, 6, L"Segoe UI", L"Segoe UI"},
                 {0x0409, NT5, 5, L"Microsoft Sans Serif", L"Microsoft Sans Serif"},
                 {0x0409, NT4, 6, L"Segoe UI", L"MS Sans Serif"},
                 {0x0408, NT4, 6, L"MS Sans Serif", L"Microsoft Sans Serif"},
                 {0x040C, NT5, 6, L"Segoe UI", L"Segoe UI"},
                 {kFrenchCanada, NT5, 6, L"Microsoft Sans Serif", L"Microsoft Sans Serif"},
                 {kPortuguesePortugal, NT5, 6, L"Microsoft Sans Serif", L"Microsoft Sans Serif"},
                 {0x0407, Ansi, 6, L"Segoe UI", L""},
                 {0x041E, Ansi, 6, L"Microsoft Sans Serif", L"Ms Sans Serif"},
                 {0x0411, Ansi, 6, L"Ms UI Gothic", L"MS PGothic"}};
    const auto strings = CResourceHandler::For(driver);
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        const auto version = FAKE(GetVersionExA, [&](OSVERSIONINFOA* answer) {
            answer->dwMajorVersion = test.windows;
            return TRUE;
        });
        driver.language = test.language;
        driver.platform = test.platform;
        EXPECT_EQ(PageFont(driver).face, test.page);
        EXPECT_EQ(DialogFont(test.language, test.language, test.platform, strings.get()).face, test.dialog);
    }
}

}  // namespace
