// The files in the driver's directory, its sibling libraries among them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/handles.h"
#include "host/driver_objects.h"

// The installer puts the platform's name in place of the %s.
inline constexpr char kModulePattern[] = "XRSP60_%s.dll";
inline constexpr wchar_t kCustomTileFile[] = L"XRSWCUBG.BGP";

// Ends with a separator. Empty when the host names none.
std::wstring_view DriverDirectory(CApiDriverObject& driver);
std::wstring DriverFile(CApiDriverObject& driver, std::wstring_view name);

// The pattern expanded, or as it stands when the installer is too old to expand it.
std::string FormatModuleName(CApiModuleInstaller& installer, const char* pattern);

// The file that holds the string tables. Nothing when the host gives no installer.
std::optional<std::wstring> ResourceModulePath(CApiDriverObject& driver);

bool HasCustomTile(CApiDriverObject& driver);

// Loads a library from that directory and nowhere else: without a directory nothing is loaded.
UniqueLibrary LoadSiblingLibrary(std::wstring_view directory, std::wstring_view name);
