// The driver's library that draws one kind of mark. It stays loaded until another kind is asked for.
#pragma once

#include "base/handles.h"
#include "host/driver_objects.h"
#include "host/package_request.h"
#include "host/plugin_data.h"

class PackageLibrary {
public:
    // A library without the export counts as missing.
    bool LoadSiblingDll(CApiDriverObject& driver, MarkKind kind);
    // The same, and tells the user when it fails.
    bool LoadOrReport(CApiDriverObject& driver, MarkKind kind);

    // The library must be loaded.
    void CreateSecurityPackageData(SecurityPackageRecord& request) const { m_create(&request); }

private:
    void FreeSiblingDll();
    bool TryFile(CApiDriverObject& driver, const char* file);

    UniqueLibrary m_library;
    CreatePackageDataFunction* m_create = nullptr;
    MarkKind m_kind = MarkKind::None;
};

// `moduleName` says who is speaking.
void ReportMissingLibrary(MarkKind kind, const char* moduleName);
