#include "printing/user_values.h"

#include <algorithm>
#include <vector>

#include "base/code_page.h"
#include "base/debug.h"
#include "base/registry.h"
#include "host/job_control_records.h"

namespace {

constexpr wchar_t kBaseKey[] = L"SOFTWARE\\Voltaro Pell";
constexpr wchar_t kNotedPrinterValue[] = L"PrinterName";

// The host rewrites a name in place and is told no size, so it gets room for twice the name.
using KeyName = char[2 * MAX_PATH];

const wchar_t* OrEmpty(const wchar_t* text) { return text ? text : L""; }

std::optional<std::wstring> NotedPrinter(const UniqueKey& base) {
    wchar_t name[MAX_PATH] = L"";
    DWORD size = sizeof name;
    if (!base || RegQueryValueExW(base.Get(), kNotedPrinterValue, nullptr, nullptr,
                                  reinterpret_cast<BYTE*>(name), &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return std::wstring(FieldText(name));
}

// The process that prints for 32-bit programs, where the host's printer name is not the user's.
bool IsPrintThunk() {
    wchar_t path[MAX_PATH] = L"";
    CharLowerBuffW(path, GetModuleFileNameW(nullptr, path, MAX_PATH));
    return FieldText(path).find(L"splwow64.exe") != std::wstring_view::npos;
}

// The other writers of these keys replace the backslashes in the 8-bit name, so a byte 0x5C that ends a
// double-byte character becomes a comma too.
std::wstring PrinterKeyPath(CApiDriverObject& driver, std::span<char> name) {
    driver.ToKeyName(name.data());
    std::ranges::replace(name, '\\', ',');
    return kBaseKey + (L'\\' + Widen(FieldText(name), GetACP()));
}

// The whole name, however long: the registry takes up to 255 characters in a key's name, which is more
// than 260 bytes of double-byte text.
std::wstring KeyPathOf(CApiDriverObject& driver, std::wstring_view printer) {
    const std::string narrow = Narrow(printer, GetACP());
    std::vector<char> name(std::max(sizeof(KeyName), 2 * narrow.size() + 1));
    std::ranges::copy(narrow, name.begin());
    return PrinterKeyPath(driver, name);
}

std::optional<std::wstring> AlternativeKeyPath(CApiDriverObject& driver) {
    const wchar_t* const printer = driver.GetAltPrinterName();
    if (!printer || std::wstring_view(printer) == OrEmpty(driver.GetKeyPrinterName())) return std::nullopt;
    KeyName name = "";
    driver.CopyName(name, printer, MAX_PATH);
    return PrinterKeyPath(driver, name);
}

// Nothing when the key or the value cannot be read.
std::optional<Secret> ReadBytes(const UniqueKey& key, const char* name) {
    const std::wstring wideName = Widen(name, GetACP());
    DWORD size = 0;
    const auto query = [&](char* buffer) {
        return RegQueryValueExW(key.Get(), wideName.c_str(), nullptr, nullptr,
                                reinterpret_cast<BYTE*>(buffer), &size) == ERROR_SUCCESS;
    };
    if (!key || !query(nullptr)) return std::nullopt;
    Secret value(size);
    if (size > 0 && !query(value.Buffer().data())) return std::nullopt;
    return value;
}

struct StoredValue {
    std::wstring keyPath;
    Secret bytes;
};

// From the printer's key, or else from that of its other name.
std::optional<StoredValue> FindUserValue(CApiDriverObject& driver, const char* name) {
    const UniqueKey base = OpenKey(HKEY_CURRENT_USER, kBaseKey);
    if (!base) return std::nullopt;
    const std::optional<std::wstring> noted = IsPrintThunk() ? NotedPrinter(base) : std::nullopt;
    std::vector<std::wstring> keyPaths{
        KeyPathOf(driver, noted.value_or(OrEmpty(driver.GetKeyPrinterName())))};
    if (std::optional<std::wstring> other = AlternativeKeyPath(driver)) keyPaths.push_back(std::move(*other));

    for (std::wstring& keyPath : keyPaths) {
        if (std::optional<Secret> bytes = ReadBytes(OpenKey(HKEY_CURRENT_USER, keyPath), name))
            return StoredValue{std::move(keyPath), std::move(*bytes)};
    }
    return std::nullopt;
}

// The module deletes a value only while the print thunk has noted a printer; otherwise the host's deletion
// takes over. It deletes under the key that the value was read from, so that what one job used up is gone
// for the next and the noted printer's own values stay.
bool DeleteUserReg(const std::optional<StoredValue>& found, const char* name) {
    DebugPrint("Enter CPrinterData::DeleteUserReg\n");
    if (!NotedPrinter(OpenKey(HKEY_CURRENT_USER, kBaseKey))) return false;
    const UniqueKey key = found ? OpenKey(HKEY_CURRENT_USER, found->keyPath, KEY_ALL_ACCESS) : UniqueKey();
    const bool deleted = key && RegDeleteValueW(key.Get(), Widen(name, GetACP()).c_str()) == ERROR_SUCCESS;
    DebugPrint("Out CPrinterData::DeleteUserReg\n");
    return deleted;
}

// Whatever the module does not delete itself, it asks the host to.
void Delete(CApiDriverObject& driver, const std::optional<StoredValue>& found, const char* name) {
    if (!DeleteUserReg(found, name)) driver.DeleteUserValue(name);
}

bool DeleteRegValue(const wchar_t* path, const wchar_t* name) {
    HKEY opened = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                        &opened, nullptr) != ERROR_SUCCESS) {
        return false;
    }
    const UniqueKey key(opened);
    return RegDeleteValueW(key.Get(), name) == ERROR_SUCCESS;
}

}  // namespace

std::optional<Secret> ReadUserValue(CApiDriverObject& driver, const char* name) {
    std::optional<StoredValue> found = FindUserValue(driver, name);
    if (!found || found->bytes.Buffer().empty()) return std::nullopt;
    return std::move(found->bytes);
}

std::optional<Secret> TakeUserValue(CApiDriverObject& driver, const char* name) {
    std::optional<StoredValue> found = FindUserValue(driver, name);
    if (!found || found->bytes.Buffer().empty()) return std::nullopt;
    Delete(driver, found, name);
    return std::move(found->bytes);
}

void DeleteUserValue(CApiDriverObject& driver, const char* name) {
    Delete(driver, FindUserValue(driver, name), name);
}

bool UseUserLogin(CApiDriverObject& driver) {
    const JobControlUI ui(driver);
    return ui.Login() && !ui.JobAccounting() && TakeUserValue(driver, kUserLoginSwitch);
}

bool UseJobAccount(CApiDriverObject& driver) {
    return JobControlUI(driver).JobAccounting() && ReadUserValue(driver, kJobAccountSwitch);
}

void ForgetNotedPrinter() { DeleteRegValue(kBaseKey, kNotedPrinterValue); }
