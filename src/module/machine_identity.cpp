// The machine's names, addresses and date patterns, as marks print and embed them.
#include "module/settings.h"

#include <iphlpapi.h>

#include <optional>

#include "base/code_page.h"
#include "base/debug.h"
#include "base/registry.h"
#include "base/windows_version.h"
#include "formats/text.h"
#include "host/driver_files.h"

namespace {

std::wstring FromAnsi(std::string_view text) { return Widen(text, ScriptCodePage()); }

// A name that Windows gives through a call or, failing that, keeps in the registry.
template <class Char>
std::wstring AskName(BOOL(WINAPI* ask)(Char*, DWORD*), const char* key, const char* value) {
    Char name[MAX_PATH] = {};
    DWORD size = std::size(name);
    if (ask(name, &size)) {
        if constexpr (std::is_same_v<Char, char>) {
            return FromAnsi(FieldText(name));
        } else {
            return std::wstring(FieldText(name));
        }
    }
    char stored[MAX_PATH] = {};
    return ReadMachineValue(key, value, stored, sizeof stored) ? FromAnsi(FieldText(stored)) : L"";
}

// Reads one of IP Helper's tables, growing the buffer once when it asks for more. Empty on failure.
template <class Table, class Read>
std::vector<Table> ReadTable(DWORD tooSmall, Read read) {
    std::vector<Table> buffer(1);
    ULONG size = sizeof(Table);
    DWORD result = read(buffer.data(), &size);
    if (result == tooSmall) {
        buffer = std::vector<Table>(size / sizeof(Table) + 1);
        result = read(buffer.data(), &size);
    }
    if (result != NO_ERROR) buffer.clear();
    return buffer;
}

struct Adapter {
    DWORD type;
    ByteView address;
    std::string_view description;

    bool IsEthernetCard() const {
        return address.size() == 6 && type == MIB_IF_TYPE_ETHERNET &&
               !description.starts_with("PPP Adapter") && !description.starts_with("WAN Miniport");
    }
};

std::wstring FormatMACAddress(const Adapter& adapter, int method) {
    DebugPrint("CSPKGSettings::GetMACAddressMethod%d(): SUCCESS - %s\n", method,
               std::string(adapter.description).c_str());
    const ByteView a = adapter.address;
    return FromAnsi(Printf("%02X-%02X-%02X-%02X-%02X-%02X", a[0], a[1], a[2], a[3], a[4], a[5]));
}

// From the interface table.
std::optional<std::wstring> GetMACAddressMethod1() {
    const auto table = ReadTable<MIB_IFTABLE>(ERROR_INSUFFICIENT_BUFFER, [](MIB_IFTABLE* out, ULONG* size) {
        return GetIfTable(out, size, FALSE);
    });
    if (table.empty()) return std::nullopt;
    for (const MIB_IFROW& row : std::span(&table[0].table[0], table[0].dwNumEntries)) {
        const std::span description(reinterpret_cast<const char*>(row.bDescr), std::size(row.bDescr));
        const Adapter adapter{row.dwType, {row.bPhysAddr, row.dwPhysAddrLen}, FieldText(description)};
        if (adapter.IsEthernetCard()) return FormatMACAddress(adapter, 1);
    }
    return std::nullopt;
}

// From the adapter list. A list without a network card is an answer too: the empty text.
std::optional<std::wstring> GetMACAddressMethod2() {
    const auto list = ReadTable<IP_ADAPTER_INFO>(ERROR_BUFFER_OVERFLOW, GetAdaptersInfo);
    if (list.empty()) return std::nullopt;
    for (const IP_ADAPTER_INFO* info = list.data(); info; info = info->Next) {
        const Adapter adapter{info->Type, {info->Address, info->AddressLength}, FieldText(info->Description)};
        if (adapter.IsEthernetCard()) return FormatMACAddress(adapter, 2);
    }
    return L"";
}

constexpr wchar_t kNoAddress[] = L"0.0.0.0";

std::optional<std::wstring> FirstTableAddress() {
    constexpr DWORD kLoopback = 0x0100007F;  // 127.0.0.1 in network order.
    const auto table = ReadTable<MIB_IPADDRTABLE>(
        ERROR_INSUFFICIENT_BUFFER,
        [](MIB_IPADDRTABLE* out, ULONG* size) { return GetIpAddrTable(out, size, FALSE); });
    if (table.empty()) return std::nullopt;
    for (const MIB_IPADDRROW& row : std::span(&table[0].table[0], table[0].dwNumEntries)) {
        if (row.dwAddr == 0 || row.dwAddr == kLoopback) continue;
        const auto* const a = reinterpret_cast<const uint8_t*>(&row.dwAddr);
        return FromAnsi(Printf("%d.%d.%d.%d", a[0], a[1], a[2], a[3]));
    }
    return std::nullopt;
}

std::optional<std::wstring> LastEthernetAddress() {
    std::vector<IP_ADAPTER_INFO> list(16);
    ULONG size = list.size() * sizeof(IP_ADAPTER_INFO);
    if (GetAdaptersInfo(list.data(), &size) != NO_ERROR) return std::nullopt;
    std::wstring address = kNoAddress;
    for (const IP_ADAPTER_INFO* info = list.data(); info; info = info->Next) {
        if (info->Type == MIB_IF_TYPE_ETHERNET) {
            address = FromAnsi(FieldText(info->IpAddressList.IpAddress.String));
        }
    }
    return address;
}

std::optional<std::wstring> IPv6Address(CApiDriverObject& driver) {
    const WindowsVersion windows = GetWindowsVersion();
    const bool isWindows2000 = windows.isNT && windows.major == 5 && windows.minor == 0;
    if (isWindows2000) return std::nullopt;

    const UniqueLibrary library = LoadSiblingLibrary(DriverDirectory(driver), kIPv6Library);
    const auto getAddress = FindExport<int(wchar_t*)>(library.Get(), "GetIPv6AddrStr");
    wchar_t address[MAX_PATH] = {};
    if (!getAddress || !getAddress(address)) return std::nullopt;
    return std::wstring(FieldText(address));
}

std::wstring LocalePattern(LCTYPE kind, bool ansi) {
    constexpr int kSize = 400;
    if (ansi) {
        char pattern[kSize] = {};
        GetLocaleInfoA(LOCALE_USER_DEFAULT, kind, pattern, kSize);
        return FromAnsi(FieldText(pattern));
    }
    wchar_t pattern[kSize] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, kind, pattern, kSize);
    return std::wstring(FieldText(pattern));
}

}  // namespace

std::wstring CSPKGSettings::GetComputerName(bool ansi) {
    return ansi ? AskName(GetComputerNameA, R"(SYSTEM\CurrentControlSet\Control\ComputerName\ComputerName)",
                          "ComputerName")
                : AskName(GetComputerNameW,
                          R"(SYSTEM\CurrentControlSet\Control\ComputerName\ActiveComputerName)",
                          "ComputerName");
}

std::wstring CSPKGSettings::GetUserName(bool ansi) {
    return ansi ? AskName(GetUserNameA, R"(SYSTEM\CurrentControlSet\Control)", "Current User")
                : AskName(GetUserNameW, R"(SOFTWARE\Microsoft\Windows NT\CurrentVersion\Winlogon)",
                          "DefaultUserName");
}

std::wstring CSPKGSettings::GetMACAddress() {
    auto first = GetMACAddressMethod1;
    auto second = GetMACAddressMethod2;
    if (IsVistaOrLater()) std::swap(first, second);
    if (const auto address = first()) return *address;
    return second().value_or(L"");
}

std::wstring CSPKGSettings::GetIPAddress() const {
    std::optional<std::wstring> address = FirstTableAddress();
    if (!address) address = LastEthernetAddress();
    if (!address && m_driver) address = IPv6Address(*m_driver);
    return address.value_or(kNoAddress);
}

std::wstring CSPKGSettings::GetDateFormat(bool ansi) { return LocalePattern(LOCALE_SSHORTDATE, ansi); }

std::wstring CSPKGSettings::GetTimeFormat(bool ansi) { return LocalePattern(LOCALE_STIMEFORMAT, ansi); }

std::wstring CSPKGSettings::GetDateTimeFormat(bool ansi) {
    return GetDateFormat(ansi) + L' ' + GetTimeFormat(ansi);
}
