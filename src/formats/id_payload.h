// What a tracking mark embeds: items of a tag, a length byte and a value, with nothing around them.
// Numbers and UTF-16 texts are big-endian. A long value goes on in items with the continuation tag.
#pragma once

#include <array>
#include <string_view>

#include "formats/bytes.h"

enum class IDTDataTag : uint8_t {
    Password = 1,
    Date = 2,
    Time = 3,
    UserName = 4,
    JobName = 6,
    JobId = 7,
    IpAddress = 10,
    MacAddress = 12,
    ComputerName = 13,
    UserText = 14,
    Continuation = 254,
};

// Writes into the buffer of whoever sends the payload, so that the password is in one place only.
// A writer answers false, and writes nothing, when its item does not fit. An empty value adds no item.
class IDTData {
public:
    // The last byte is never used.
    static constexpr size_t kCapacity = 3200;

    explicit IDTData(std::span<uint8_t, kCapacity> buffer);

    ByteView GetBuffer() const { return m_buffer.first(m_length); }

    bool AddDate(uint16_t year, uint8_t month, uint8_t day);
    bool AddTime(uint8_t hour, uint8_t minute, uint8_t second);
    bool PutU32(IDTDataTag tag, uint32_t value);
    bool PutWideString(IDTDataTag tag, std::u16string_view text);
    bool PutBytes(IDTDataTag tag, ByteView value) { return Put(tag, value, 255); }

private:
    bool Put(IDTDataTag tag, ByteView value, size_t pieceSize);

    std::span<uint8_t, kCapacity> m_buffer;
    size_t m_length = 0;
};

// From "00-1A-2B-3C-4D-5E" and "192.168.1.20". Any other text gives zeros.
std::array<uint8_t, 6> ParseMACAddress(std::string_view text);
std::array<uint8_t, 4> ParseIPv4Address(std::string_view text);
