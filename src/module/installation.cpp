/*
 * Registers the module in the driver's numbered registry entries, removes it again and reports its
 * state. The three commands share one search, which walks the numbers upwards and recognises the
 * module's entry by the id stored in it. Install writes to the number found, Uninstall needs an
 * entry that is already there, and the query changes nothing in the registry.
 */
#include "module/installation.h"

#include <cstdio>

#include "base/debug.h"
#include "formats/text.h"
#include "host/driver_files.h"
#include "host/plugin_data.h"
#include "module/stored_lists.h"

namespace {

constexpr uint32_t kModuleId = 1238;
constexpr char kEntryPrefix[] = "FeatureSet";
constexpr uint32_t kFirstPlugInEntry = 2;

// Made without an allocation, so that the search and the uninstall cannot run out of memory.
struct EntryName {
    explicit EntryName(uint32_t number) { std::snprintf(text, sizeof text, "%s%u", kEntryPrefix, number); }
    const char* c_str() const { return text; }

    // The prefix's size already counts the terminator, and the largest 32-bit number, 4294967295,
    // has 10 digits.
    char text[sizeof kEntryPrefix + 10];
};

struct Entry {
    uint32_t number;
    std::optional<FeatureSetRecord> ours;  // Nothing when the entry is free.
};

// The first number that cannot be read counts as free and ends the search. If 2 belongs to another
// module and 3 is ours, 3 comes back with its record; if 3 cannot be read, it comes back without
// one.
Entry FindOurEntryOrFreeOne(CApiModuleInstaller& installer, uint32_t first) {
    for (uint32_t number = first;; ++number) {
        FeatureSetRecord record{};
        if (!installer.ReadModuleRegistryEntry(EntryName(number).c_str(), &record)) return {number};
        if (record.moduleId == kModuleId) return {number, record};
    }
}

std::wstring ModulePath(CApiModuleInstaller& installer, HMODULE module) {
    wchar_t path[MAX_PATH] = {};
    if (installer.IsAnsi()) {
        // One character longer than the size passed on, and zeroed, so the path is terminated even
        // when it is cut.
        char narrow[MAX_PATH + 1] = {};
        GetModuleFileNameA(module, narrow, MAX_PATH);
        installer.AnsiToWide(path, narrow, 0);
    } else {
        GetModuleFileNameW(module, path, MAX_PATH);
    }
    return std::wstring(FieldText(path));
}

}  // namespace

CommandResult Install(CApiModuleInstaller& installer, HMODULE module) {
    if (!installer.CanInstall()) return CommandResult::Refused;
    const Entry entry = FindOurEntryOrFreeOne(installer, kFirstPlugInEntry);

    // The record is built afresh even over an existing entry, so installing again also sets the
    // enabled flag again.
    FeatureSetRecord record{.size = sizeof record,
                            .moduleId = kModuleId,
                            .flags = FeatureSetRecord::kEnabled,
                            .fileValue = installer.GetFileValue(ModulePath(installer, module).c_str()),
                            .featureId = SecurityPkgPluginData::kId};
    SetFieldText(record.featureSetFile, FormatModuleName(installer, kModulePattern));
    SetFieldText(record.controlsFile, FormatModuleName(installer, kModulePattern));
    SetFieldText(record.featureSetClass, kFeatureSetClass);
    SetFieldText(record.controlsClass, kControlsClass);

    const bool written = installer.SetModuleRegistryEntry(EntryName(entry.number).c_str(), &record);
    DebugPrint("XRPLSWmk, InstallModule(): SetModuleRegistryEntry() %s!\n",
               written ? "successful" : "failed");
    return written ? CommandResult::Done : CommandResult::NotWritten;
}

CommandResult Uninstall(CApiModuleInstaller& installer) {
    // Starts one number below Install, so an entry of ours at 1 is found as well.
    const Entry entry = FindOurEntryOrFreeOne(installer, 1);
    if (!entry.ours) return CommandResult::NotInstalled;
    installer.DeleteModuleRegistryEntry(kEntryPrefix, entry.number);

    const DWORD nothing = 0;
    for (const ListNames& names :
         {StoredList<SecurityWatermarkRecord>::kNames, StoredList<IDTrackingRecord>::kNames}) {
        // A length of 0 empties the value; `nothing` merely supplies a valid pointer.
        installer.SetDriverValue(names.data, REG_BINARY, &nothing, 0);
        installer.SetDriverValue(names.count, REG_BINARY, &nothing, 0);
    }
    return CommandResult::Done;
}

CommandResult QueryInstallation(CApiModuleInstaller& installer, HMODULE module, ModuleQueryRecord& answer) {
    const std::wstring path = ModulePath(installer, module);
    const uint64_t fileValue = installer.GetFileValue(path.c_str());
    const std::optional<FeatureSetRecord> record = FindOurEntryOrFreeOne(installer, kFirstPlugInEntry).ours;

    // The caller's record is written only once nothing can fail.
    SetFieldText(answer.path, path);
    answer.zero = 0;
    answer.fileValue = fileValue;
    answer.status = !record                                      ? ModuleStatus::NotRegistered
                    : record->flags & FeatureSetRecord::kEnabled ? ModuleStatus::Enabled
                                                                 : ModuleStatus::Disabled;
    // This is the value stored at installation, while fileValue above is read from the module's
    // file now. Having no entry is an answer too, with 0 here, and not a failure.
    answer.registeredFileValue = record ? record->fileValue : 0;
    return CommandResult::Done;
}
