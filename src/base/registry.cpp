/*
 * Wraps the registry calls so that callers get a null key or false in place of an error code.
 */
#include "base/registry.h"

UniqueKey OpenKey(HKEY root, const std::wstring& path, REGSAM access) {
    HKEY key = nullptr;
    return UniqueKey(RegOpenKeyExW(root, path.c_str(), 0, access, &key) == ERROR_SUCCESS ? key : nullptr);
}

bool ReadMachineValue(const char* path, const char* name, void* buffer, DWORD size) {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) return false;
    const UniqueKey key(opened);
    // The size written back stays in this parameter, so the caller learns only success.
    return RegQueryValueExA(key.Get(), name, nullptr, nullptr, static_cast<BYTE*>(buffer), &size) ==
           ERROR_SUCCESS;
}
