// Opening and reading registry keys.
#pragma once

#include <string>

#include "base/handles.h"

// Null when the key is missing or the access is refused.
UniqueKey OpenKey(HKEY root, const std::wstring& path, REGSAM access = KEY_READ);

// Reads a value under HKEY_LOCAL_MACHINE, whatever its type. False when it is missing or does not fit.
bool ReadMachineValue(const char* path, const char* name, void* buffer, DWORD size);
