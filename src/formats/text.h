// Text rules that need no code page: fixed-width fields, ASCII case folding, printf into a string.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// The text in a field, up to its terminator or, when it has none, its end.
template <class Char, size_t N>
std::basic_string_view<std::remove_const_t<Char>> FieldText(std::span<Char, N> field) {
    const auto end = std::find(field.begin(), field.end(), Char{});
    return {field.data(), static_cast<size_t>(end - field.begin())};
}

template <class Char, size_t N>
std::basic_string_view<Char> FieldText(const Char (&field)[N]) {
    return FieldText(std::span(field));
}

// At most `length` units from the start of the text. UTF-16 is never cut inside a surrogate pair.
template <class Char>
std::basic_string_view<Char> CutText(std::basic_string_view<Char> text, size_t length) {
    if (text.size() <= length) return text;
    if constexpr (sizeof(Char) == 2) {
        if (length > 0 && (text[length - 1] & 0xFC00) == 0xD800) --length;
    }
    return text.substr(0, length);
}

// At most `length` units from the end of UTF-16 text, again without half a pair.
template <class Char>
std::basic_string_view<Char> TextTail(std::basic_string_view<Char> text, size_t length) {
    if (text.size() <= length) return text;
    text.remove_prefix(text.size() - length);
    if (!text.empty() && (text.front() & 0xFC00) == 0xDC00) text.remove_prefix(1);
    return text;
}

// At most `length` bytes from the start of UTF-8 text, in whole characters.
std::string_view CutUtf8(std::string_view text, size_t length);

// Stores as much of the text as leaves room for a terminator, and zeros behind it.
// The text may lie in the field itself.
template <class Char, size_t N>
void SetFieldText(std::span<Char, N> field, std::type_identity_t<std::basic_string_view<Char>> text) {
    if (field.empty()) return;
    text = CutText(text, field.size() - 1);
    std::char_traits<Char>::move(field.data(), text.data(), text.size());
    std::fill(field.begin() + text.size(), field.end(), Char{});
}

template <class Char, size_t N>
void SetFieldText(Char (&field)[N], std::type_identity_t<std::basic_string_view<Char>> text) {
    SetFieldText(std::span(field), text);
}

// Only the letters A to Z are folded.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool EqualsIgnoringCase(std::wstring_view a, std::wstring_view b);

[[gnu::format(printf, 1, 2)]] std::string Printf(const char* format, ...);
