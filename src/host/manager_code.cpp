#include "host/manager_code.h"

#include "base/code_page.h"
#include "base/windows_version.h"
#include "host/driver_files.h"
#include "host/job_control_records.h"

namespace {

using AskFunction = int(HANDLE printer, CApiDriverObject* driver, char* code);

std::string LibraryName(CApiModuleInstaller& installer, DWORD windowsMajor) {
    if (windowsMajor > 4) return FormatModuleName(installer, kManagerCodePattern);
    const char* const name = installer.FormatModuleNameA(kNT4ManagerCodePattern);
    return name ? name : "";
}

}  // namespace

bool AskForManagerCode(HANDLE printer, CApiDriverObject& driver) {
    const WindowsVersion windows = GetWindowsVersion();
    if (!windows.isNT) return windows.known;
    CApiModuleInstaller* const installer = driver.GetInstaller();
    if (!installer) return false;

    const UniqueLibrary library =
        LoadSiblingLibrary(DriverDirectory(driver), Widen(LibraryName(*installer, windows.major), GetACP()));
    const auto ask = FindExport<AskFunction>(library.Get(), "OnManageCodeDlgForCal");
    char* const code = JobControlUI(driver).ManagerCode().data();
    return !ask || !code || ask(printer, &driver, code) != IDCANCEL;
}
