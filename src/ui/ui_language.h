// What follows from the language of the user interface: code page and font.
#pragma once

#include <string>

#include "base/handles.h"
#include "host/language.h"
#include "module/resource_handler.h"

// The language in force. A host whose own language has a script of its own takes no fixed language,
// and this switches the fixed one off in its UI record.
LANGID SettleUiLanguage(CApiDriverObject& driver);

// The languages that are shown in Segoe UI. Callers ask this of the host's language, never a fixed one.
bool IsWesternLanguage(LANGID language);

// Some windows read right to left in these two only, and not in Farsi.
constexpr bool IsArabicOrHebrew(LANGID language) {
    return PrimaryLanguage(language) == Language::Arabic || PrimaryLanguage(language) == Language::Hebrew;
}

// The dialogs' code page; the system's for a language that has none.
UINT DialogCodePage(LANGID language);

struct UiFont {
    std::wstring face;
    BYTE charset = DEFAULT_CHARSET;
    int points = 8;
};

// The page goes by the host's own language.
UiFont PageFont(CApiDriverObject& driver);
// `strings` name the East Asian faces on an ANSI host.
UiFont DialogFont(LANGID language, LANGID hostLanguage, Platform stringMode, CResourceHandler* strings);
// The language that a dialog is left in once it has its font. From Windows 6 on, the font of every
// language but English and the East Asian ones is chosen by asking after the host's own language, and
// the dialog then keeps that one, for its reading order too.
LANGID LanguageAfterFont(LANGID language, LANGID hostLanguage);
// The face for Latin text on this Windows.
UiFont LatinFont();

// Sized for the window's screen. Null on failure.
UniqueFont CreateUiFont(HWND window, const UiFont& font);
