// An entry as it was stored, beside what this machine and this job show of it. A repair changes only what
// is shown and printed: the stored form keeps, field by field, the value that the entry was stored with,
// until the user changes the field.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "module/record_fields.h"

class KeptRecord {
public:
    // Room for either record.
    static constexpr size_t kRoom = sizeof(SecurityWatermarkRecord);
    static_assert(kRoom >= sizeof(IDTrackingRecord));
    using View = std::span<const std::byte>;

    // From now on the record is the entry as stored.
    void Keep(View record);
    // Before a repair: a field that no longer holds what the last repair showed has been changed since,
    // and what it holds becomes the entry's own.
    void TakeChanges(View record, std::span<const RecordField> fields);
    // After a repair: what the record holds is what the repair shows.
    void Repaired(View record);
    // The field's value is the entry's own, whatever a repair showed.
    void Take(View record, const RecordField& field);
    // Turns the record into the entry as it is to be stored.
    void Restore(std::span<std::byte> record, std::span<const RecordField> fields) const;

private:
    using Room = std::array<std::byte, kRoom>;

    static bool Holds(View record, const Room& room, const RecordField& field);
    static void Copy(View from, std::span<std::byte> to, const RecordField& field);

    Room m_kept{};
    Room m_shown{};
};
