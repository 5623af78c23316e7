// A list as the driver stores it: a count and an array of records, under two names.
// Both are outside input and need not agree.
#pragma once

#include <vector>

#include "host/driver_values.h"
#include "module/records.h"

struct ListNames {
    const char* count;
    const char* data;
};

template <class Record>
struct StoredList;

template <>
struct StoredList<SecurityWatermarkRecord> {
    static constexpr ListNames kNames{"ZtSecurityPkgSWMCount", "ZtSecurityPkgSWMData"};
    static constexpr ListNames kTemporaryNames{"TempZtSecurityPkgSWMCount", "TempZtSecurityPkgSWMData"};
};

template <>
struct StoredList<IDTrackingRecord> {
    static constexpr ListNames kNames{"ZtSecurityPkgIDTCount", "ZtSecurityPkgIDTData"};
    static constexpr ListNames kTemporaryNames{"TempZtSecurityPkgIDTCount", "TempZtSecurityPkgIDTData"};
};

template <class Record>
struct SharedRecords {
    std::vector<Record> records;
    bool hasData;      // Without records: something is stored, but it is of no use.
    bool isTemporary;  // The host's working copy, which is the host's to write back.
};

// Every text of the records that these return is terminated.
template <class Record>
SharedRecords<Record> ReadSharedRecords(CApiDriverObject& driver, bool temporaryFirst);
template <class Record>
std::vector<Record> ReadUserRecords(CApiDriverObject& driver);

// Writes the user's entries when there are or were any, and the shared ones where the host allows it.
template <class Record>
void WriteRecords(CApiDriverObject& driver, const std::vector<Record>& shared,
                  const std::vector<Record>& user);
