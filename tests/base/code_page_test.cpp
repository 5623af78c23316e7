/*
 * Checks conversion between bytes and wide text: the code page chosen from the system's ANSI one,
 * the cut at a byte limit, and failure.
 */
#include "base/code_page.h"

#include "support/printer_test.h"

namespace {

using CodePage = PrinterTest;

TEST_F(CodePage, WesternSystemsMapBytesAndOthersConvert) {
    UINT system = 1252;
    const auto fake = FAKE(GetACP, [&] { return system; });
    EXPECT_EQ(Widen("\xE9\x80", ScriptCodePage()), L"é\u0080");
    // The euro sign is U+20AC, and only its low byte AC remains.
    EXPECT_EQ(Narrow(L"€", ScriptCodePage()), "\xAC");
    system = 1254;
    EXPECT_EQ(Widen("\xFE\x80", ScriptCodePage()), L"ş€");
    EXPECT_EQ(Narrow(L"ş€", ScriptCodePage()), "\xFE\x80");
}

TEST_F(CodePage, CuttingNeverSplitsACharacter) {
    // The a takes one byte and each kanji two, so 3 of the 4 bytes are used rather than half of
    // the last character.
    EXPECT_EQ(NarrowToFit(L"a機密", 932, 4), "a\x8B\x40");
    EXPECT_EQ(NarrowToFit(L"a\U0001F512", CP_UTF8, 4), "a");
    EXPECT_EQ(NarrowToFit(L"機", 932, 1), "");
}

TEST_F(CodePage, AFailedConversionGivesAnEmptyText) {
    constexpr UINT kNoSuchCodePage = 12345;
    EXPECT_EQ(Widen("text", kNoSuchCodePage), L"");
    EXPECT_EQ(Narrow(L"text", kNoSuchCodePage), "");
}

}  // namespace
