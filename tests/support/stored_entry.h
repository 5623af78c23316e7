// A test's way to an entry that the module has loaded: the record is made as `change` says, and is the entry
// as stored, as a list's load leaves it.
#pragma once

#include "module/settings.h"

template <class Change>
void SetStoredWatermark(CSPKGSettings& entry, const Change& change) {
    SecurityWatermarkRecord record = entry.Watermark();
    change(record);
    entry.Keep(record);
}

template <class Change>
void SetStoredIDRecord(CSPKGSettings& entry, const Change& change) {
    IDTrackingRecord record = entry.IDRecord();
    change(record);
    entry.Keep(record);
}
