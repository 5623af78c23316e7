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
struct StoredRecords {
    std::vector<Record> records;
    bool hasData = false;       // Without records: something is stored, but it is of no use.
    bool isUnreadable = false;  // Something is stored, but it could not be read just now.
    bool isTemporary = false;   // The host's working copy, which is the host's to write back.
};

// Every text of the records that these return is terminated.
template <class Record>
StoredRecords<Record> ReadSharedRecords(CApiDriverObject& driver, bool temporaryFirst);
template <class Record>
StoredRecords<Record> ReadUserRecords(CApiDriverObject& driver);

// The lists of one kind that could not be read. What such a list holds is unknown, so it is not written:
// the entries on show are not all of it, or are only the built-in ones.
struct UnreadableLists {
    void Add(UnreadableLists more) {
        shared |= more.shared;
        user |= more.user;
    }

    bool shared = false;
    bool user = false;
};

// Writes the user's entries when there are or were any, and the shared ones where the host allows it,
// but no list that could not be read. False when that leaves a list unwritten.
template <class Record>
bool WriteRecords(CApiDriverObject& driver, const std::vector<Record>& shared,
                  const std::vector<Record>& user, UnreadableLists unreadable = {});
