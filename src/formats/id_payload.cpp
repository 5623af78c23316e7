#include "formats/id_payload.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr size_t kItemHeaderSize = 2;
// Even, so that no character is split between two items.
constexpr size_t kTextPieceSize = 254;

constexpr uint8_t ByteOf(uint32_t value, int index) { return static_cast<uint8_t>(value >> 8 * index); }

template <size_t N>
std::array<uint8_t, N> ParseAddress(std::string_view text, char separator, int base) {
    std::array<uint8_t, N> address{};
    const char* next = text.data();
    const char* const end = next + text.size();
    for (size_t i = 0; i < N; ++i) {
        if (i > 0 && (next == end || *next++ != separator)) return {};
        const std::from_chars_result parsed = std::from_chars(next, end, address[i], base);
        if (parsed.ec != std::errc()) return {};
        next = parsed.ptr;
    }
    return address;
}

}  // namespace

IDTData::IDTData(std::span<uint8_t, kCapacity> buffer) : m_buffer(buffer) { std::ranges::fill(m_buffer, 0); }

bool IDTData::AddDate(uint16_t year, uint8_t month, uint8_t day) {
    return PutBytes(IDTDataTag::Date, std::array{ByteOf(year, 1), ByteOf(year, 0), month, day});
}

bool IDTData::AddTime(uint8_t hour, uint8_t minute, uint8_t second) {
    return PutBytes(IDTDataTag::Time, std::array{hour, minute, second});
}

bool IDTData::PutU32(IDTDataTag tag, uint32_t value) {
    return PutBytes(tag, std::array{ByteOf(value, 3), ByteOf(value, 2), ByteOf(value, 1), ByteOf(value, 0)});
}

bool IDTData::PutWideString(IDTDataTag tag, std::u16string_view text) {
    Bytes value;
    for (const char16_t unit : text) {
        value.push_back(ByteOf(unit, 1));
        value.push_back(ByteOf(unit, 0));
    }
    return Put(tag, value, kTextPieceSize);
}

bool IDTData::Put(IDTDataTag tag, ByteView value, size_t pieceSize) {
    const size_t pieces = (value.size() + pieceSize - 1) / pieceSize;
    if (m_length + value.size() + pieces * kItemHeaderSize >= kCapacity) return false;
    while (!value.empty()) {
        const ByteView piece = value.first(std::min(value.size(), pieceSize));
        m_buffer[m_length++] = static_cast<uint8_t>(tag);
        m_buffer[m_length++] = static_cast<uint8_t>(piece.size());
        std::ranges::copy(piece, &m_buffer[m_length]);
        m_length += piece.size();
        value = value.subspan(piece.size());
        tag = IDTDataTag::Continuation;
    }
    return true;
}

std::array<uint8_t, 6> ParseMACAddress(std::string_view text) { return ParseAddress<6>(text, '-', 16); }

std::array<uint8_t, 4> ParseIPv4Address(std::string_view text) { return ParseAddress<4>(text, '.', 10); }
