#include "host/driver_files.h"

#include "base/code_page.h"
#include "base/files.h"

std::wstring_view DriverDirectory(CApiDriverObject& driver) {
    const wchar_t* const directory = driver.GetDriverDirectory();
    return directory ? directory : L"";
}

std::wstring DriverFile(CApiDriverObject& driver, std::wstring_view name) {
    return std::wstring(DriverDirectory(driver)).append(name);
}

std::string FormatModuleName(CApiModuleInstaller& installer, const char* pattern) {
    const bool canFormat = installer.tag == CApiModuleInstaller::kTag && installer.version >= 1;
    const char* const name = canFormat ? installer.FormatModuleNameA(pattern) : nullptr;
    return name ? name : pattern;
}

std::optional<std::wstring> ResourceModulePath(CApiDriverObject& driver) {
    // The host expects to be asked for the directory before the installer.
    std::wstring path(DriverDirectory(driver));
    CApiModuleInstaller* const installer = driver.GetInstaller();
    if (!installer) return std::nullopt;
    const std::wstring pattern = Widen(kModulePattern, kByteMapping);
    const wchar_t* const name = installer->FormatModuleNameW(pattern.c_str());
    return path.append(name ? name : L"");
}

bool HasCustomTile(CApiDriverObject& driver) { return CanReadFile(DriverFile(driver, kCustomTileFile)); }

UniqueLibrary LoadSiblingLibrary(std::wstring_view directory, std::wstring_view name) {
    const std::wstring path = std::wstring(directory).append(name);
    if (directory.empty() || path.size() >= MAX_PATH) return {};
    return UniqueLibrary(LoadLibraryW(path.c_str()));
}
