// The files in the driver's directory, its sibling libraries among them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/handles.h"
#include "host/driver_objects.h"

// The installer puts the platform's name in place of the %s.
inline constexpr char kModulePattern[] = "XRSP60_%s.dll";
// How messages name the module, whatever the platform.
inline constexpr char kModuleMessageName[] = "XRSPXXXX.dll";

// The sibling libraries. A watermark takes the newer pattern library where there is one.
inline constexpr char kNewerPatternLibrary[] = "XRPLSW02.dll";
inline constexpr char kPatternLibrary[] = "XRPLSW01.dll";
inline constexpr char kTrackingLibrary[] = "XRPLID01.dll";
inline constexpr wchar_t kIPv6Library[] = L"XRPLSWIP.DLL";
inline constexpr wchar_t kImageEditorLibrary[] = L"XRIEDIT.DLL";
// The manager code is asked for by one library after Windows NT 4, and by another up to it.
inline constexpr char kManagerCodePattern[] = "XRUU60_%s.dll";
inline constexpr char kNT4ManagerCodePattern[] = "XRNC60_%s.dll";

// The custom tile and its icon, and the images of the built-in watermarks.
inline constexpr wchar_t kCustomTileFile[] = L"XRSWCUBG.BGP";
inline constexpr wchar_t kCustomTileIconFile[] = L"XRSWCUIC.BMP";
inline constexpr wchar_t kConfidentialImageFile[] = L"confidential.qie";
inline constexpr wchar_t kNoCopyImageFile[] = L"nocopy.qie";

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
