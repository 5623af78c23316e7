#include "formats/string_table.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace {

bool IsLineBreak(char16_t c) { return c == '\r' || c == '\n'; }
bool IsSpaceOrTab(char16_t c) { return c == ' ' || c == '\t'; }
bool IsDigit(char16_t c) { return c >= '0' && c <= '9'; }

// Reads a table whose characters are `Width` bytes wide.
template <size_t Width>
class Scanner {
public:
    explicit Scanner(ByteView data) : m_data(data.data()), m_length(data.size() / Width) {}

    std::optional<size_t> FindSection(uint16_t language) const {
        char header[7];
        std::snprintf(header, sizeof header, "[%04x]", unsigned{language});
        for (size_t at = 1; at < m_length; ++at) {
            if (OpensSection(at) && Matches(at, header)) return at + 6;
        }
        return std::nullopt;
    }

    std::optional<size_t> GetString(size_t section, uint32_t id, std::span<char16_t> out) const {
        std::optional<size_t> at = FindId(section, id);
        if (!at) return std::nullopt;
        while (*at + 2 < m_length && At(*at) != '"') ++*at;
        if (*at + 2 >= m_length) return std::nullopt;
        return CopyText(*at + 1, out);
    }

private:
    char16_t At(size_t index) const {
        if constexpr (Width == 1) return m_data[index];
        return static_cast<char16_t>(m_data[index * Width] | m_data[index * Width + Width - 1] << 8);
    }

    bool OpensSection(size_t at) const { return At(at) == '[' && IsLineBreak(At(at - 1)); }

    // At least one more character must follow the text.
    bool Matches(size_t at, std::string_view text) const {
        return at + text.size() < m_length &&
               std::ranges::all_of(text, [&](char c) { return At(at++) == c; });
    }

    bool IsFirstOnLine(size_t at) const {
        while (at > 0 && (At(at - 1) == '0' || IsSpaceOrTab(At(at - 1)))) --at;
        return at > 0 && IsLineBreak(At(at - 1));
    }

    std::optional<size_t> FindId(size_t section, uint32_t id) const {
        char buffer[10];
        const std::string_view digits(buffer, std::to_chars(buffer, std::end(buffer), id).ptr);
        bool quoted = false;
        for (size_t at = section; at < m_length && !OpensSection(at); ++at) {
            if (At(at) == '"') quoted = !quoted;
            if (quoted || At(at) != digits[0]) continue;
            if (Matches(at, digits) && !IsDigit(At(at + digits.size())) && IsFirstOnLine(at)) return at;
        }
        return std::nullopt;
    }

    size_t CopyText(size_t at, std::span<char16_t> out) const {
        const size_t limit = std::min(out.size(), StringTable::kMaxTextLength);
        size_t count = 0;
        for (; at + 1 < m_length && count < limit; ++at) {
            if (At(at) != '"') {
                out[count++] = At(at);
                continue;
            }
            do {
                ++at;
            } while (at < m_length && (IsSpaceOrTab(At(at)) || IsLineBreak(At(at))));
            if (at == m_length || At(at) != '"') break;
        }
        return count;
    }

    const uint8_t* m_data;
    size_t m_length;
};

bool StartsWith(ByteView data, uint8_t first, uint8_t second) {
    return data.size() >= 2 && data[0] == first && data[1] == second;
}

}  // namespace

StringTable::StringTable(ByteView data)
    : m_data(StartsWith(data, 0xFE, 0xFF) ? ByteView() : data), m_unicode(StartsWith(data, 0xFF, 0xFE)) {}

bool StringTable::SeekLanguage(uint16_t language) {
    const std::optional<size_t> section =
        m_unicode ? Scanner<2>(m_data).FindSection(language) : Scanner<1>(m_data).FindSection(language);
    if (!section) return language > 0xFF && SeekLanguage(language & 0xFF);
    m_section = section;
    return true;
}

std::optional<size_t> StringTable::GetString(uint32_t id, std::span<char16_t> out) const {
    if (!m_section) return std::nullopt;
    return m_unicode ? Scanner<2>(m_data).GetString(*m_section, id, out)
                     : Scanner<1>(m_data).GetString(*m_section, id, out);
}
