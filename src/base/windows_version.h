// The Windows that the host runs on.
#pragma once

#include "base/win32.h"

struct WindowsVersion {
    bool known = false;  // Everything is zero when Windows does not answer.
    bool isNT = false;
    DWORD major = 0;
    DWORD minor = 0;
};

WindowsVersion GetWindowsVersion();

inline bool IsWin2000OrLater() { return GetWindowsVersion().major >= 5; }
inline bool IsVistaOrLater() { return GetWindowsVersion().major >= 6; }
