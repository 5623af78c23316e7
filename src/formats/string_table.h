// A plain-text string table, in ISO 8859-1 or, behind a byte-order mark, little-endian UTF-16:
//
//     // A comment; it must hold an even number of double quotes.
//     [0009]
//     8000 "A text"
//     8001 "A text in "
//          "two parts"
#pragma once

#include <optional>

#include "formats/bytes.h"

class StringTable {
public:
    static constexpr size_t kMaxTextLength = 400;

    StringTable() = default;
    // Only views the data. Big-endian UTF-16 is refused and gives an empty table.
    explicit StringTable(ByteView data);

    bool IsUnicode() const { return m_unicode; }

    // Makes the section of the language, or else of its primary language, the current one.
    bool SeekLanguage(uint16_t language);

    // Copies as much of the id's text in the current section as fits, without a terminator.
    // Returns the number of characters, or nothing when the id is missing.
    std::optional<size_t> GetString(uint32_t id, std::span<char16_t> out) const;

private:
    ByteView m_data;
    bool m_unicode = false;
    std::optional<size_t> m_section;  // The first character behind its header.
};
