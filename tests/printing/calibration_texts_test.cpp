/*
 * Builds the texts, boxes and lines of the calibration page from a driver, a paper and a watermark
 * record, and checks their wording and places. Places are in points with y counted from the bottom
 * of the page, so elements further down have smaller values. Show turns an element into a short
 * string, so a failed comparison prints its fields together. Each Build replaces the sheet that
 * the fixture holds, and with it the block that the call before returned.
 */
#include "printing/calibration_texts.h"

#include "base/code_page.h"
#include "formats/text.h"
#include "module/colors.h"
#include "support/printer_test.h"

namespace {

// Positions in the driver's paper table, not paper codes.
constexpr int kA4 = 0;
constexpr int kLetter = 1;

class SampleTexts : public PrinterTest {
protected:
    SampleTexts() { UseLanguage(kEnglishUnitedStates); }

    // The fixture owns the sheet. The reference is good until the next Build, which frees the
    // sheet behind it.
    const CalibrationTextBlock& Build(int paper = kLetter) {
        m_sheet = BuildCalibrationTexts(driver, PaperEntry::At(driver, paper), watermark);
        return m_sheet->block;
    }

    SecurityWatermarkRecord watermark{
        .color = {kCyan.value}, .pattern = Pattern::Gear, .shading = Shading::Dark, .contrast = 5};

private:
    std::unique_ptr<CalibrationTexts> m_sheet;
};

// The text, then x, y, size, style and alignment.
std::string Show(const CalibrationTextBlock::Text& text) {
    return Narrow(text.text, CP_UTF8) + Printf("|%d %d %d %d %d", text.x, text.y, text.size,
                                               static_cast<int>(text.style),
                                               static_cast<int>(text.alignment));
}
std::string Show(const PackageBox& box) {
    return Printf("%d %d %d %d", box.left, box.right, box.top, box.bottom);
}
std::string Show(const CalibrationTextBlock::Line& line) {
    return Printf("%d %d %d %d", line.x1, line.y1, line.x2, line.y2);
}

// The margins are 12 points, and on a screen of 96 dpi the header starts 19 below the top one.
TEST_F(SampleTexts, EverythingHasItsPlaceOnLetterPaper) {
    driver.name = L"Office 3";
    const auto today =
        FAKE(GetDateFormatA, [](LCID, DWORD, const SYSTEMTIME*, const char*, char* out, int size) {
            // GetDateFormatA's result counts the terminating zero, which snprintf's leaves out,
            // hence the + 1.
            return std::snprintf(out, size, "2/3/2031") + 1;
        });
    const CalibrationTextBlock& block = Build();

    // The squares stand in three columns 207 apart and three rows 171 apart. Contrast 5 counts
    // from zero, so its frame lies in the second row and third column: left 12 + 2 x 207 = 426,
    // top 643 - 171 = 472.
    const std::pair<std::string, const char*> elements[] = {
        {Show(block.product), "Security Watermark|12 747 14 3 0"},
        {Show(block.printerName), "Office 3|552 747 14 2 2"},
        {Show(block.title), "TEXT CONTRAST SAMPLE|282 720 21 3 1"},
        {Show(block.titleBar), "12 552 743 716"},
        {Show(block.date), "Date: 2/3/2031|12 703 9 3 0"},
        {Show(block.version), "Plug-in version: 2.0.4.0|552 703 9 3 2"},
        {Show(block.explanation[0]),
         "Use this page to compare how different text contrast settings will appear on your printing system."
         "|12 679 11 3 0"},
        {Show(block.explanation[1]), "|12 666 11 3 0"},
        {Show(block.squares[0].box), "12 138 643 517"},
        {Show(block.squares[7].box), "219 345 301 175"},
        {Show(block.selectionFrame), "426 552 472 346"},
        {Show(block.selectionLabel), "Current Selection|426 316 11 3 0"},
        {Show(block.lineAboveHeading), "12 130 282 130"},
        {Show(block.settingsHeading), "Current Settings|12 117 11 0 0"},
        {Show(block.lineBelowHeading), "12 115 282 115"},
        {Show(block.color.label), "Watermark color:|12 102 11 3 0"},
        {Show(block.color.value), "Cyan|192 102 11 3 0"},
        {Show(block.pattern.label), "Background pattern:|12 89 11 3 0"},
        {Show(block.pattern.value), "Gear|192 89 11 3 0"},
        {Show(block.shading.label), "Pattern shading:|12 76 11 3 0"},
        {Show(block.shading.value), "Dark|192 76 11 3 0"},
        {Show(block.closingLine), "12 49 552 49"},
    };
    for (const auto& [built, expected] : elements) EXPECT_EQ(built, expected);

    const CalibrationTextBlock::Square& last = block.squares[8];
    // Five values can only make a Text, as boxes and lines have four. The alignment left out shows
    // as 0.
    EXPECT_EQ(Show({last.label, last.labelX, last.labelY, last.labelSize, last.labelStyle}),
              "9|426 160 11 3 0");
    EXPECT_EQ(last.contrast, 9);
    EXPECT_EQ(block.titleBarKind, 1);
    EXPECT_EQ(block.one, 1);
    // Stands last because it frees `block`. A4 is 842 points high and Letter 792, so the product
    // name moves up by 50, from 747 to 797.
    EXPECT_EQ(Build(kA4).product.y, 797);
}

TEST_F(SampleTexts, NamesTheSettingsHoweverOddTheyAre) {
    // Adding 1 to this contrast would wrap to 0, yet the frame must land on the last square.
    watermark = {
        .color = {RGB(255, 0, 0)}, .pattern = Pattern::Custom, .shading = Shading{77}, .contrast = ~0u};
    const CalibrationTextBlock& odd = Build();
    EXPECT_STREQ(odd.color.value.text, L"Yellow");
    EXPECT_STREQ(odd.pattern.value.text, L"Custom");
    EXPECT_EQ(Show(odd.selectionFrame), Show(odd.squares[8].box));

    watermark.pattern = Pattern::Guard;
    // The lock outweighs the record's colour, which is still red.
    driver.UI().ColorLock().Set(true);
    const CalibrationTextBlock& locked = Build();
    EXPECT_STREQ(locked.color.value.text, L"Black");
    EXPECT_STREQ(locked.pattern.value.text, L"Guard pattern");
}

TEST_F(SampleTexts, TheFaceSuitsTheLanguageAndTheWindows) {
    const std::tuple<LANGID, DWORD, DWORD, const char*> cases[] = {
        {0x0409, VER_PLATFORM_WIN32_NT, 10, "Arial"},
        {0x0412, VER_PLATFORM_WIN32_NT, 5, "Microsoft Sans Serif"},
        {0x0409, VER_PLATFORM_WIN32_WINDOWS, 5, "Arial"},
        {0x0411, VER_PLATFORM_WIN32_NT, 10, "Ms UI Gothic"},
        // The face's own name, in the code page of a Japanese Windows.
        {0x0411, VER_PLATFORM_WIN32_WINDOWS, 4, "\x82\x6C\x82\x72 \x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E"},
    };
    // The fake reads this by reference, so the loop must fill it before each Build.
    OSVERSIONINFOA answer{};
    const auto windows = FAKE(GetVersionExA, [&](OSVERSIONINFOA* version) {
        *version = answer;
        return TRUE;
    });
    // Reports each font asked for as installed, so the face depends on the language and the
    // Windows version alone.
    const auto fonts = FAKE(EnumFontFamiliesExW, [](HDC, LOGFONTW* wanted, FONTENUMPROCW found, LPARAM data,
                                                    DWORD) { return found(wanted, nullptr, 0, data); });
    // 932 is the Japanese code page. It holds for the other languages' rows too, which shows that
    // it does not choose the face by itself.
    const auto shiftJis = FAKE(GetACP, [] { return 932; });
    for (const auto& [language, platform, major, face] : cases) {
        UseLanguage(language);
        answer = {.dwMajorVersion = major, .dwPlatformId = platform};
        EXPECT_STREQ(Build().face, face);
    }
}

TEST_F(SampleTexts, WhatTheInstallerCannotNameStaysEmpty) {
    driver.installer.version = 0;
    // Without a version number the label stays, with nothing after it.
    EXPECT_STREQ(Build().version.text, L"Plug-in version: ");
    driver.hasInstaller = false;
    // With no installer the block is zero throughout, even in fields such as titleBarKind that are
    // otherwise 1.
    EXPECT_THAT(BytesOf(Build()), testing::Each(0));
}

}  // namespace
