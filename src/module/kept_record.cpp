/*
 * Holds two byte copies of a record, one as stored and one as last shown, and compares them field
 * by field to tell a user's change from a repair. TakeChanges must run before a repair and
 * Repaired after it, or the repair would pass for a change.
 */
#include "module/kept_record.h"

#include <algorithm>

void KeptRecord::Keep(View record) {
    std::ranges::copy(record, m_kept.begin());
    std::ranges::copy(record, m_shown.begin());
}

void KeptRecord::TakeChanges(View record, std::span<const RecordField> fields) {
    for (const RecordField& field : fields) {
        if (!Holds(record, m_shown, field)) Copy(record, m_kept, field);
    }
}

void KeptRecord::Repaired(View record) { std::ranges::copy(record, m_shown.begin()); }

void KeptRecord::Take(View record, const RecordField& field) { Copy(record, m_kept, field); }

void KeptRecord::Restore(std::span<std::byte> record, std::span<const RecordField> fields) const {
    for (const RecordField& field : fields) {
        // A field that differs from what was shown was changed by the user and stays.
        if (Holds(record, m_shown, field)) Copy(m_kept, record, field);
    }
}

bool KeptRecord::Holds(View record, const Room& room, const RecordField& field) {
    return std::ranges::equal(record.subspan(field.offset, field.size),
                              View(room).subspan(field.offset, field.size));
}

void KeptRecord::Copy(View from, std::span<std::byte> to, const RecordField& field) {
    std::ranges::copy(from.subspan(field.offset, field.size), to.begin() + field.offset);
}
