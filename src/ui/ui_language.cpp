#include "ui/ui_language.h"

#include "base/windows_version.h"
#include "host/records.h"

namespace {

constexpr wchar_t kSegoe[] = L"Segoe UI";
constexpr wchar_t kSansSerif[] = L"Microsoft Sans Serif";
constexpr wchar_t kBitmapSansSerif[] = L"MS Sans Serif";
constexpr int kEastAsianPoints = 9;

bool TakesFixedLanguage(LANGID hostLanguage) {
    using enum Language;
    switch (PrimaryLanguage(hostLanguage)) {
        case Thai:
        case Vietnamese:
        case Russian:
        case Greek:
        case Arabic:
        case Hebrew: return false;
        default: return !FindEastAsianFont(hostLanguage);
    }
}

bool UsesSegoe(LANGID hostLanguage) { return IsVistaOrLater() && IsWesternLanguage(hostLanguage); }

const wchar_t* DialogFace(Language language, LANGID hostLanguage, Platform stringMode) {
    const bool ansi = stringMode == Platform::Ansi;
    if (language == Language::English) {
        if (ansi) return L"Sans Serif";
        if (stringMode == Platform::NT4) return kBitmapSansSerif;
        return IsVistaOrLater() ? kSegoe : kSansSerif;
    }
    // Without a face, Windows picks one for the character set.
    if (UsesSegoe(hostLanguage)) return ansi ? L"" : kSegoe;
    if (!ansi) return kSansSerif;
    return language == Language::Thai ? L"Ms Sans Serif" : L"Sans Serif";
}

}  // namespace

LANGID SettleUiLanguage(CApiDriverObject& driver) {
    if (!TakesFixedLanguage(driver.GetUILanguage())) UIRecord::Of(driver).UsesFixedLanguage().Set(false);
    return UiLanguage(driver);
}

bool IsWesternLanguage(LANGID language) {
    using enum Language;
    switch (PrimaryLanguage(language)) {
        case German:
        case English:
        case Spanish:
        case Italian:
        case Dutch: return true;
        case French: return language != kFrenchCanada;
        case Portuguese: return language != kPortuguesePortugal;
        default: return false;
    }
}

UINT DialogCodePage(LANGID language) {
    using enum Language;
    // clang-format off
    switch (PrimaryLanguage(language)) {
        case Thai: return 874;
        case Japanese: return 932;
        case SimplifiedChinese: return 936;
        case Korean: return 949;
        case TraditionalChinese: return 950;
        case Czech: case Hungarian: case Polish: case Romanian: case Slovak: return 1250;
        case Bulgarian: case Russian: return 1251;
        case Catalan: case Danish: case German: case English: case Spanish: case Finnish:
        case French: case Italian: case Dutch: case Norwegian: case Portuguese: case Swedish: return 1252;
        case Greek: return 1253;
        case Turkish: return 1254;
        case Hebrew: return 1255;
        case Arabic: case Farsi: return 1256;
        case Lithuanian: return 1257;
        case Vietnamese: return 1258;
    }
    // clang-format on
    return GetACP();
}

UiFont PageFont(CApiDriverObject& driver) {
    const LANGID language = driver.GetUILanguage();
    if (const EastAsianFont* const font = FindEastAsianFont(language)) {
        return {font->dialogFace, font->charset, kEastAsianPoints};
    }
    if (UsesSegoe(language)) return {kSegoe};
    return {driver.GetPlatform() == Platform::NT4 ? kBitmapSansSerif : kSansSerif};
}

UiFont DialogFont(LANGID language, LANGID hostLanguage, Platform stringMode, CResourceHandler* strings) {
    if (const EastAsianFont* const font = FindEastAsianFont(language)) {
        return {stringMode == Platform::Ansi ? LoadText(strings, font->localFaceId) : font->dialogFace,
                font->charset, kEastAsianPoints};
    }
    return {DialogFace(PrimaryLanguage(language), hostLanguage, stringMode), FaceCharset(language)};
}

LANGID LanguageAfterFont(LANGID language, LANGID hostLanguage) {
    const bool asksHost = PrimaryLanguage(language) != Language::English && !FindEastAsianFont(language);
    return asksHost && IsVistaOrLater() ? hostLanguage : language;
}

UiFont LatinFont() { return {IsVistaOrLater() ? kSegoe : kSansSerif}; }

UniqueFont CreateUiFont(HWND window, const UiFont& font) {
    const int height = MulDiv(font.points, GetDeviceCaps(WindowDC(window).Get(), LOGPIXELSY), 72);
    return UniqueFont(CreateFontW(-height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, font.charset,
                                  OUT_TT_PRECIS, CLIP_EMBEDDED, PROOF_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                                  font.face.c_str()));
}
