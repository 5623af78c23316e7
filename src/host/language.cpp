#include "host/language.h"

#include "host/records.h"
#include "resource.h"

LANGID MapChineseLanguage(LANGID language) {
    switch (language) {
        case 0x0804:  // China
        case 0x1004:  // Singapore
            return static_cast<LANGID>(Language::SimplifiedChinese);
        case 0x0404:  // Taiwan
        case 0x0C04:  // Hong Kong
        case 0x1404:  // Macao
            return static_cast<LANGID>(Language::TraditionalChinese);
        default: return language;
    }
}

LANGID UiLanguage(CApiDriverObject& driver) { return UiLanguage(driver, UIRecord::Of(driver)); }

LANGID UiLanguage(CApiDriverObject& driver, const UIRecord& ui) {
    return ui.UsesFixedLanguage() ? ui.FixedLanguage() : driver.GetUILanguage();
}

const EastAsianFont* FindEastAsianFont(LANGID language) {
    static constexpr EastAsianFont kFonts[] = {
        {Language::Japanese, SHIFTJIS_CHARSET, L"Ms UI Gothic", "MS PGothic", IDS_FACE_JAPANESE},
        {Language::Korean, HANGUL_CHARSET, L"Gulim", "Gulim", IDS_FACE_KOREAN},
        {Language::SimplifiedChinese, GB2312_CHARSET, L"Simsun", "SimSun", IDS_FACE_SIMPLIFIED_CHINESE},
        {Language::TraditionalChinese, CHINESEBIG5_CHARSET, L"PMingliu", "MingLiU",
         IDS_FACE_TRADITIONAL_CHINESE},
    };
    for (const EastAsianFont& font : kFonts) {
        if (font.language == PrimaryLanguage(language)) return &font;
    }
    return nullptr;
}

BYTE FaceCharset(LANGID language) {
    if (PrimaryLanguage(language) == Language::Thai) return THAI_CHARSET;
    const EastAsianFont* const font = FindEastAsianFont(language);
    return font ? font->charset : DEFAULT_CHARSET;
}

std::wstring CaptionFromLabel(std::wstring text, LANGID language) {
    const auto eraseFirst = [&](const wchar_t* start, size_t length) {
        const size_t place = text.find(start);
        if (place != text.npos) text.erase(place, length);
    };
    switch (PrimaryLanguage(language)) {
        case Language::Arabic:
        case Language::Hebrew:
        case Language::Korean:
        case Language::Thai:
        case Language::Farsi:
        case Language::SimplifiedChinese:
        case Language::TraditionalChinese: eraseFirst(L"(&", 4); break;
        case Language::German:
        case Language::English:
        case Language::Japanese: break;
        default:
            if (text.find(L"&&") == text.npos) eraseFirst(L"&", 1);
    }
    return text;
}
