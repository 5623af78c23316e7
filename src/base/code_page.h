// Conversion between UTF-16 and 8-bit text.
#pragma once

#include <string>
#include <string_view>

#include "base/win32.h"

// In place of a code page: a byte becomes the character of its value, a character becomes its low byte.
// For the system's code page pass GetACP(), not CP_ACP.
inline constexpr UINT kByteMapping = 0;

// The system's code page where its script needs it (East Asian, Thai, Central European, Cyrillic, Greek,
// Turkish, Hebrew, Arabic), else kByteMapping.
UINT ScriptCodePage();

// A text that cannot be converted comes back empty, and a debug line says so in the name of `owner`.
std::wstring Widen(std::string_view text, UINT codePage, const char* owner = "BaseDlg");
std::string Narrow(std::wstring_view text, UINT codePage, const char* owner = "BaseDlg");
void ReportConversionFailure(const char* owner);

// As many whole characters as fit in `maxBytes`.
std::string NarrowToFit(std::wstring_view text, UINT codePage, size_t maxBytes,
                        const char* owner = "BaseDlg");

// src/formats knows UTF-16 as char16_t, since wchar_t is wider on other systems.
inline std::u16string ToUtf16(std::wstring_view text) { return {text.begin(), text.end()}; }
