// The names of the two built-in watermarks that share a text, in each table that the texts can come from:
// they are told apart by a number, but in Japanese, which has a word for each. The list, the texts that it
// stores, the printer's first block and a job all follow the table, which need not be the printer's
// language.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "driver/driver.h"
#include "host/language.h"
#include "module/default_records.h"
#include "module/resource_handler.h"
#include "module/stored_lists.h"
#include "support/printer_test.h"

inline constexpr LANGID kJapanese = 0x0411;

struct BuiltInNaming {
    Languages languages;
    std::array<std::wstring_view, 2> names;  // Of the first two built-in entries.
    std::array<std::wstring_view, 2> texts;  // Their first lines.
    Languages earlier;                       // The table of the texts with which the list was stored before.
};

inline constexpr Languages kJapaneseTexts{1, kJapanese, kJapanese, kJapanese};
inline constexpr Languages kEnglishTexts{1, kEnglishUnitedStates, kEnglishUnitedStates, kEnglishUnitedStates};

// In English the two are numbered, and their texts are one word; Japanese has a word for each.
inline constexpr std::array<std::wstring_view, 2> kNumbered{L"Confidential 1", L"Confidential 2"};
inline constexpr std::array<std::wstring_view, 2> kOneWord{L"Confidential", L"Confidential"};
inline constexpr std::array<std::wstring_view, 2> kTwoWords{L"機密", L"社外秘"};

// With Windows lacking a Japanese font, as PrinterTest::WithoutJapaneseFonts makes it, a printer in Japanese
// gets its texts from the English table, and so does one whose fixed language's switch is 2.
inline constexpr BuiltInNaming kBuiltInNamings[] = {
    {{0, 0, kEnglishUnitedStates, kEnglishUnitedStates}, kNumbered, kOneWord, kJapaneseTexts},
    {{0, 0, kJapanese, kJapanese}, kNumbered, kOneWord, kJapaneseTexts},
    {{2, kEnglishUnitedStates, kJapanese, kEnglishUnitedStates}, kNumbered, kOneWord, kJapaneseTexts},
    {{2, kJapanese, kEnglishUnitedStates, kEnglishUnitedStates}, kNumbered, kOneWord, kJapaneseTexts},
    {{1, kJapanese, kEnglishUnitedStates, kEnglishUnitedStates}, kTwoWords, kTwoWords, kEnglishTexts},
};

// The printer's shared watermarks are gone, as on a new printer.
inline void ForgetSharedWatermarks(standin::Driver& driver) {
    for (const char* value : {"ZtSecurityPkgSWMCount", "ZtSecurityPkgSWMData"}) driver.shared.Delete(value);
}

// A shared list of the built-in watermarks alone, with their texts in the languages now in force.
inline void StoreBuiltInWatermarks(standin::Driver& driver) {
    const auto builtIn = MakeDefaultWatermarks(driver, CResourceHandler::For(driver).get());
    WriteRecords(driver, std::vector(builtIn.begin(), builtIn.end()), std::vector<SecurityWatermarkRecord>());
}
