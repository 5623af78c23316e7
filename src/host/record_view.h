// The host's records are bytes at fixed places. A view gives the places names; it owns nothing.
// A view of a missing record reads as zeros and ignores writes.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>

// A value at any alignment. Reads as a T; write it with Set.
template <class T>
class HostField {
public:
    explicit HostField(uint8_t* place) : m_place(place) {}

    operator T() const { return Get(); }
    T Get() const {
        T value{};
        if (m_place) std::memcpy(&value, m_place, sizeof value);
        return value;
    }
    void Set(T value) const {
        if (m_place) std::memcpy(m_place, &value, sizeof value);
    }

private:
    uint8_t* m_place;
};

// A run of bits in a little-endian word. Only the bytes that hold the run are touched.
template <class T>
class HostBits {
public:
    HostBits(uint8_t* word, unsigned first, unsigned count)
        : m_place(word ? word + first / 8 : nullptr),
          m_shift(first % 8),
          m_byteCount((m_shift + count + 7) / 8),
          m_mask(((uint64_t{1} << count) - 1) << m_shift) {}

    operator T() const { return Get(); }
    T Get() const { return static_cast<T>((Load() & m_mask) >> m_shift); }
    void Set(T value) const {
        const uint64_t bytes = (Load() & ~m_mask) | (static_cast<uint64_t>(value) << m_shift & m_mask);
        if (m_place) std::memcpy(m_place, &bytes, m_byteCount);
    }

private:
    uint64_t Load() const {
        uint64_t bytes = 0;
        if (m_place) std::memcpy(&bytes, m_place, m_byteCount);
        return bytes;
    }

    uint8_t* m_place;
    unsigned m_shift;
    unsigned m_byteCount;
    uint64_t m_mask;
};

using HostFlag = HostBits<bool>;

class RecordView {
public:
    RecordView() = default;
    explicit RecordView(void* record) : m_record(static_cast<uint8_t*>(record)) {}

    bool Exists() const { return m_record != nullptr; }
    void* Address() const { return m_record; }

protected:
    template <class T>
    HostField<T> Value(size_t offset) const {
        return HostField<T>(Place(offset));
    }
    template <class T = unsigned>
    HostBits<T> Bits(size_t offset, unsigned first, unsigned count) const {
        return {Place(offset), first, count};
    }
    HostFlag Bit(size_t offset, unsigned bit) const { return {Place(offset), bit, 1}; }
    // A byte that is true when it is not zero.
    HostFlag ByteFlag(size_t offset) const { return {Place(offset), 0, 8}; }
    // For FieldText and SetFieldText.
    template <class Char>
    std::span<Char> Text(size_t offset, size_t length) const {
        return {reinterpret_cast<Char*>(Place(offset)), m_record ? length : 0};
    }

private:
    uint8_t* Place(size_t offset) const { return m_record ? m_record + offset : nullptr; }

    uint8_t* m_record = nullptr;
};
