/*
 * Finds the library for a kind of mark in the driver's directory and keeps it with the export that
 * requests go through. One library is held at a time, and asking for another kind frees it first.
 */
#include "printing/package_library.h"

#include "base/code_page.h"
#include "formats/text.h"
#include "host/driver_files.h"

namespace {

// Null for a kind that has none.
const char* LibraryOf(MarkKind kind) {
    if (kind == MarkKind::Watermark) return kPatternLibrary;
    return kind == MarkKind::IDTracking ? kTrackingLibrary : nullptr;
}

}  // namespace

bool PackageLibrary::LoadSiblingDll(CApiDriverObject& driver, MarkKind kind) {
    // Only a success is remembered, so a failed kind is tried again at the next call.
    if (m_create && kind == m_kind) return true;
    FreeSiblingDll();
    m_kind = kind;
    // The newer pattern library goes first, and the usual one is the fallback.
    if (kind == MarkKind::Watermark && TryFile(driver, kNewerPatternLibrary)) return true;
    return LibraryOf(kind) && TryFile(driver, LibraryOf(kind));
}

bool PackageLibrary::LoadOrReport(CApiDriverObject& driver, MarkKind kind) {
    if (LoadSiblingDll(driver, kind)) return true;
    if (CApiModuleInstaller* const installer = driver.GetInstaller()) {
        ReportMissingLibrary(kind, FormatModuleName(*installer, kModulePattern).c_str());
    }
    return false;
}

void PackageLibrary::FreeSiblingDll() {
    // The pointer leads into the library, so it must not outlast it.
    m_create = nullptr;
    m_library.Reset();
}

bool PackageLibrary::TryFile(CApiDriverObject& driver, const char* file) {
    UniqueLibrary library = LoadSiblingLibrary(DriverDirectory(driver), Widen(file, kByteMapping));
    m_create = FindExport<CreatePackageDataFunction>(library.Get(), kCreatePackageDataExport);
    // Without the export the file is not kept, and the next one can be tried.
    if (m_create) m_library = std::move(library);
    return m_create != nullptr;
}

void ReportMissingLibrary(MarkKind kind, const char* moduleName) {
    if (const char* const library = LibraryOf(kind)) {
        MessageBoxA(GetActiveWindow(), moduleName, Printf("Cannot load %s", library).c_str(), MB_ICONHAND);
    }
}
