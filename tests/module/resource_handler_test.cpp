/*
 * Checks which language a handler's texts come out in, and what it gives back when a font, a text
 * or the module cannot be found. Text makes a new handler for each lookup, so a change to the
 * driver or to the user's language shows in the next call. Where a test needs one handler across
 * several steps, it holds on to its own.
 */
#include "module/resource_handler.h"

#include "host/language.h"
#include "resource.h"
#include "support/printer_test.h"

namespace {

class ResourceHandler : public PrinterTest {
protected:
    std::wstring Text(UINT id) { return CResourceHandler::For(driver)->LoadString(id); }

    void Fix(LANGID language, uint8_t fixes = 1) {
        driver.UI().FixedLanguageSwitch().Set(fixes);
        driver.UI().FixedLanguage().Set(language);
    }
};

TEST_F(ResourceHandler, SpeaksTheUsersLanguageUnlessThePrinterFixesOne) {
    UseLanguage(0x0C0A);
    EXPECT_EQ(Text(IDS_COLOR_BLACK), L"Negro");
    Fix(0x0407);
    EXPECT_EQ(Text(IDS_COLOR_BLACK), L"Schwarz");
    Fix(0x0436);
    // No table serves 0x0436, so the text is English and not the user's Spanish.
    EXPECT_EQ(Text(IDS_COLOR_BLACK), L"Black");
    // The tables follow a fixed language only when the host's byte says exactly 1.
    Fix(0x0407, 2);
    EXPECT_EQ(Text(IDS_COLOR_BLACK), L"Negro");
    // UiLanguage does take the byte 2 as fixed, so the two answers differ here.
    EXPECT_EQ(UiLanguage(driver), 0x0407);
}

// A handler keeps the user's language as it was when the handler was made.
TEST_F(ResourceHandler, TakesTheUsersLanguageWhenItIsMade) {
    UseLanguage(0x0C0A);
    const auto handler = CResourceHandler::For(driver);
    UseLanguage(0x0407);
    EXPECT_EQ(handler->LoadString(IDS_COLOR_BLACK), L"Negro");
    EXPECT_EQ(handler->Language(), 0x0C0A);
    EXPECT_EQ(Text(IDS_COLOR_BLACK), L"Schwarz");
}

TEST_F(ResourceHandler, SpeaksAnEastAsianLanguageOnlyWhenAFontCanShowIt) {
    // Captured by reference, so the assignment further down changes what the fake reports.
    BYTE installed = CHINESEBIG5_CHARSET;
    const auto fonts =
        FAKE(EnumFontFamiliesExW, [&](HDC, LOGFONTW* wanted, FONTENUMPROCW found, LPARAM data, DWORD) {
            return wanted->lfCharSet == installed && !*wanted->lfFaceName ? found(wanted, nullptr, 0, data)
                                                                          : 1;
        });
    UseLanguage(0x0C04);
    EXPECT_EQ(Text(IDS_FACE_TRADITIONAL_CHINESE), L"細明體");
    installed = GB2312_CHARSET;
    EXPECT_EQ(Text(IDS_FACE_TRADITIONAL_CHINESE), L"MingLiU");
}

TEST_F(ResourceHandler, FallsBackToEnglishAndSaysWhereATextCameFrom) {
    Fix(0x0411);
    const auto handler = CResourceHandler::For(driver);
    wchar_t text[38];
    bool unicode = false;
    EXPECT_EQ(handler->LoadString(IDS_FACE_JAPANESE, text, &unicode), 8);
    EXPECT_STREQ(text, L"ＭＳ Ｐゴシック");
    EXPECT_TRUE(unicode);

    // The Japanese table may lack this name. The English one then answers, and being Latin-1 it
    // clears the flag that the last call set.
    EXPECT_EQ(handler->LoadString(IDS_FACE_KOREAN, text, &unicode), 5);
    EXPECT_STREQ(text, L"Gulim");
    EXPECT_FALSE(unicode);

    // The array holds 37 characters and a terminator, so the text is cut and the length is that of
    // the part copied.
    EXPECT_EQ(handler->LoadString(IDS_DESCRIPTION, text, nullptr, true), 37);
    EXPECT_STREQ(text, L"Set security watermark text in the do");

    // An unknown id must also empty the array, which still holds the last text.
    EXPECT_EQ(handler->LoadString(1, text), -1);
    EXPECT_STREQ(text, L"");
}

// A module's path may be longer than 255 characters. However deep the driver's folder, the module that the
// host loaded from there finds its texts.
TEST_F(ResourceHandler, FindsItsTextsInAsDeepAFolderAsTheModuleLoadsFrom) {
    const std::wstring title = Text(IDS_TITLE);
    ASSERT_FALSE(title.empty());
    for (const size_t length : {255, 256, 257, 258, 259}) {
        const DriverFolder deep(L"deep", length);
        const standin::PlugIn loaded(deep.Directory());
        driver.directory = deep.Directory();
        ASSERT_EQ((driver.directory + standin::kModuleFile).size(), length);
        EXPECT_EQ(Text(IDS_TITLE), title) << length;
    }
}

TEST_F(ResourceHandler, HasNoTextsWhenTheModuleIsNotLoadedUnderThatName) {
    driver.directory = L"C:\\elsewhere\\";
    EXPECT_EQ(Text(IDS_TITLE), L"");
}

}  // namespace
