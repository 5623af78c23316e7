#include "formats/text.h"

#include <cstdarg>
#include <cstdio>

namespace {

template <class Char>
bool EqualsFolded(std::basic_string_view<Char> a, std::basic_string_view<Char> b) {
    const auto fold = [](Char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    return std::ranges::equal(a, b, {}, fold, fold);
}

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return EqualsFolded(a, b); }

bool EqualsIgnoringCase(std::wstring_view a, std::wstring_view b) { return EqualsFolded(a, b); }

std::string Printf(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    std::string text(std::max(length, 0), '\0');
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

std::string_view CutUtf8(std::string_view text, size_t length) {
    if (text.size() <= length) return text;
    while (length > 0 && (text[length] & 0xC0) == 0x80) --length;
    return text.substr(0, length);
}
