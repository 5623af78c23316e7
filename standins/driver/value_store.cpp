/*
 * Keeps values in the current user's registry, in one key per printer and store, so stores made
 * with the same two names share their values. Reads go through Query; Get and GetDword turn a
 * missing value into an empty or zero result.
 */
#include "driver/value_store.h"

#include <algorithm>
#include <stdexcept>

namespace standin {
namespace {

std::wstring PrinterKey(std::wstring printer) {
    // A backslash would start a subkey. `\\server\printer` becomes `,,server,printer`, a single
    // key that DeleteAll can remove with the stores below it.
    std::ranges::replace(printer, L'\\', L',');
    return L"Software\\Stand-in Driver\\" + printer;
}

}  // namespace

ValueStore::ValueStore(const std::wstring& printer, const wchar_t* store) {
    HKEY key = nullptr;
    const std::wstring path = PrinterKey(printer) + L'\\' + store;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                        nullptr)) {
        throw std::runtime_error("cannot make the printer's registry key");
    }
    m_key.Reset(key);
}

void ValueStore::DeleteAll(const std::wstring& printer) {
    RegDeleteTreeW(HKEY_CURRENT_USER, PrinterKey(printer).c_str());
}

bool ValueStore::Query(const char* name, void* buffer, DWORD* size) const {
    // A copy, because Windows writes the needed size here even when the buffer is too small, and
    // the caller's size has to survive that.
    DWORD found = *size;
    if (RegQueryValueExA(m_key.Get(), name, nullptr, nullptr, static_cast<BYTE*>(buffer), &found))
        return false;
    *size = found;
    return true;
}

bool ValueStore::Set(const char* name, DWORD type, const void* data, DWORD size) {
    return RegSetValueExA(m_key.Get(), name, 0, type, static_cast<const BYTE*>(data), size) == ERROR_SUCCESS;
}

void ValueStore::Delete(const char* name) { RegDeleteValueA(m_key.Get(), name); }

bool ValueStore::Has(const char* name) const {
    DWORD size = 0;
    return Query(name, nullptr, &size);
}

// Asks twice, for the size and then for the bytes. A value without data looks like a missing one
// here; Has tells them apart.
Bytes ValueStore::Get(const char* name) const {
    DWORD size = 0;
    Query(name, nullptr, &size);
    Bytes value(size);
    Query(name, value.data(), &size);
    return value;
}

DWORD ValueStore::GetDword(const char* name) const {
    DWORD value = 0;
    DWORD size = sizeof value;
    Query(name, &value, &size);
    return value;
}

}  // namespace standin
