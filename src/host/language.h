// The language of the user interface.
#pragma once

#include <string>

#include "host/driver_objects.h"

class UIRecord;

// The low byte of a LANGID. The two Chinese values are the host's own.
enum class Language : uint8_t {
    Arabic = 1,
    Bulgarian = 2,
    Catalan = 3,
    Czech = 5,
    Danish = 6,
    German = 7,
    Greek = 8,
    English = 9,
    Spanish = 10,
    Finnish = 11,
    French = 12,
    Hebrew = 13,
    Hungarian = 14,
    Italian = 16,
    Japanese = 17,
    Korean = 18,
    Dutch = 19,
    Norwegian = 20,
    Polish = 21,
    Portuguese = 22,
    Romanian = 24,
    Russian = 25,
    Slovak = 27,
    Swedish = 29,
    Thai = 30,
    Turkish = 31,
    Lithuanian = 39,
    Farsi = 41,
    Vietnamese = 42,
    SimplifiedChinese = 192,
    TraditionalChinese = 193,
};

inline constexpr LANGID kEnglishUnitedStates = 0x0409;
inline constexpr LANGID kEnglishCanada = 0x1009;
inline constexpr LANGID kFrenchFrance = 0x040C;
inline constexpr LANGID kFrenchCanada = 0x0C0C;
inline constexpr LANGID kPortugueseBrazil = 0x0416;
inline constexpr LANGID kPortuguesePortugal = 0x0816;

constexpr Language PrimaryLanguage(LANGID language) { return static_cast<Language>(language & 0xFF); }

constexpr bool IsRightToLeft(LANGID language) {
    const Language primary = PrimaryLanguage(language);
    return primary == Language::Arabic || primary == Language::Hebrew || primary == Language::Farsi;
}

// What a message box adds to its flags.
constexpr UINT ReadingFlags(bool rightToLeft) { return rightToLeft ? MB_RIGHT | MB_RTLREADING : 0; }

// The host's value for a Chinese LANGID of Windows; any other stays.
LANGID MapChineseLanguage(LANGID language);

// The language in force: the fixed one when the UI record names one, else the host's.
LANGID UiLanguage(CApiDriverObject& driver);
LANGID UiLanguage(CApiDriverObject& driver, const UIRecord& ui);  // With the record already in hand.

// A label as the caption of a message: without the access key, in the form that the language writes it.
std::wstring CaptionFromLabel(std::wstring text, LANGID language);

// What the East Asian languages need of a font.
struct EastAsianFont {
    Language language;
    BYTE charset;
    const wchar_t* dialogFace;
    const char* watermarkFace;
    UINT localFaceId;  // The string that names the watermark face in the language itself.
};

// Null for every other language.
const EastAsianFont* FindEastAsianFont(LANGID language);
// The character set of the language's faces: Thai's, an East Asian font's, or DEFAULT_CHARSET for any.
BYTE FaceCharset(LANGID language);
