// The commands of the host's installer, and the records that pass with them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/win32.h"

enum class ModuleCommand : int32_t { Install = 601, Uninstall = 602, Query = 604, Version = 605 };

enum class CommandResult : uint32_t {
    Done = 0,
    Refused = 1,
    NotWritten = 5,
    UnknownCommand = 10,
    NotInstalled = 11,
    NoRecord = 0xFFFF,
};

// One of the host's numbered "FeatureSet" entries.
struct FeatureSetRecord {
    static constexpr uint32_t kEnabled = 0x100;

    uint32_t size;
    char featureSetFile[32];
    char featureSetClass[32];
    char controlsFile[32];
    char controlsClass[32];
    uint32_t moduleId;
    uint32_t flags;
    uint32_t reserved1;
    uint64_t fileValue;
    uint16_t featureId;
    uint16_t reserved2[3];
};
static_assert(sizeof(FeatureSetRecord) == 160 && offsetof(FeatureSetRecord, moduleId) == 132 &&
              offsetof(FeatureSetRecord, featureId) == 152);

enum class ModuleStatus : uint32_t { Enabled = 901, Disabled = 902, NotRegistered = 903 };

// The caller's; the query writes only the fields named here.
struct ModuleQueryRecord {
    wchar_t path[MAX_PATH];
    uint8_t zero;
    uint64_t fileValue;
    ModuleStatus status;
    uint64_t registeredFileValue;
};
static_assert(sizeof(ModuleQueryRecord) == 552 && offsetof(ModuleQueryRecord, fileValue) == 528 &&
              offsetof(ModuleQueryRecord, status) == 536);
