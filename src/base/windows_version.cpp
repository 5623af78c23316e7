/*
 * Asks GetVersionExA with the extended record's size, then with the plain one, and returns the
 * first answer, or zeros when both calls fail.
 */
#include "base/windows_version.h"

#include <initializer_list>

WindowsVersion GetWindowsVersion() {
    // The oldest systems refuse the extended record.
    for (const DWORD size : {sizeof(OSVERSIONINFOEXA), sizeof(OSVERSIONINFOA)}) {
        OSVERSIONINFOEXA info{.dwOSVersionInfoSize = size};
        if (!GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&info))) continue;
        return {true, info.dwPlatformId == VER_PLATFORM_WIN32_NT, info.dwMajorVersion, info.dwMinorVersion};
    }
    return {};
}
