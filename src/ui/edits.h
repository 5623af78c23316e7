// Checks of what the user types.
#pragma once

#include <optional>

#include "ui/text_mode.h"

// For MessageBeep.
inline constexpr UINT kSimpleBeep = 0xFFFFFFFF;

// Empty, or nothing but spaces. A tab is not blank.
constexpr bool IsBlank(std::wstring_view text) { return text.find_first_not_of(L' ') == text.npos; }

struct LengthRange {
    size_t shortest;
    size_t longest;
};
inline constexpr LengthRange kNameLengths{0, 39};
inline constexpr LengthRange kLineLengths{0, 80};

// The edit's text, when it differs from the stored one. A text of the wrong length is refused instead:
// with a beep the edit gets the stored text back, which raises another change notification.
std::optional<std::wstring> ReadChangedText(HWND dialog, int edit, TextMode mode, std::wstring_view stored,
                                            LengthRange lengths);
