// The fonts installed on this machine.
#pragma once

#include <vector>

#include "base/win32.h"

// One font for each TrueType face of the character set, in the system's order. DEFAULT_CHARSET asks for
// all character sets, and then a face comes once for each that it has. Enumerating is slow: keep the result.
std::vector<LOGFONTA> TrueTypeFonts(HDC context, BYTE charset);

// An empty face stands for any.
bool HasFont(BYTE charset, const wchar_t* face);
