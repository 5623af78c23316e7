// The present date and time, as the user writes them.
#pragma once

#include "base/code_page.h"
#include "formats/text.h"

// `format` is GetDateFormatA or GetTimeFormatA. Empty when Windows cannot tell in fewer than `size` bytes.
inline std::wstring FormatNow(decltype(GetDateFormatA)* format, int size) {
    std::string text(size, '\0');
    if (!format(LOCALE_USER_DEFAULT, 0, nullptr, nullptr, text.data(), size)) return {};
    return Widen(FieldText(std::span(text)), ScriptCodePage());
}

// The date, a blank and the time in `size` bytes, the last of which ends the text. The time has what the
// date leaves; when it does not fit there, or fails, the date stands alone. Empty when the date fails.
inline std::wstring FormatNowWithTime(int size) {
    std::string text(size, '\0');
    if (!GetDateFormatA(LOCALE_USER_DEFAULT, 0, nullptr, nullptr, text.data(), size)) return {};
    const size_t blank = FieldText(std::span(text)).size();
    const int left = size - static_cast<int>(blank) - 1;
    if (left > 1) {
        text[blank] = ' ';
        if (!GetTimeFormatA(LOCALE_USER_DEFAULT, 0, nullptr, nullptr, &text[blank + 1], left))
            text[blank] = '\0';
    }
    text[size - 1] = '\0';
    return Widen(FieldText(std::span(text)), ScriptCodePage());
}
