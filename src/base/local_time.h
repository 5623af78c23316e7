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
