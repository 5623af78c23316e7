/*
 * Checks how the module finds the machine's MAC address, IP address, computer and user names, and
 * the date pattern, with the Windows calls behind them replaced. The fixture's network answers
 * come from two vectors that the tests fill, and its replacements last as long as the fixture. The
 * checks within a test build on one another, since adapters and addresses are added and not reset.
 */
#include "module/settings.h"

#include <iphlpapi.h>

#include <cstring>

#include "formats/text.h"
#include "support/printer_test.h"

namespace {

IP_ADAPTER_INFO Adapter(const char* description, UINT type, BYTE lastByte, const char* address = "0.0.0.0") {
    IP_ADAPTER_INFO adapter{
        .AddressLength = 6, .Address = {0x00, 0x0A, 0xFF, 0x10, 0x02, lastByte}, .Type = type};
    SetFieldText(adapter.Description, description);
    SetFieldText(adapter.IpAddressList.IpAddress.String, address);
    return adapter;
}

// A machine whose network the test describes. Without adapters, their list cannot be read.
class MachineIdentity : public PrinterTest {
protected:
    std::vector<IP_ADAPTER_INFO> adapters;
    std::vector<DWORD> addresses;
    CSPKGSettings settings{&driver, MarkKind::Watermark};

private:
    // Stores the needed size and compares the caller's old one with it, as the Windows calls do: a
    // caller offering 0 bytes is refused but learns what to allocate for its second call.
    static bool Fits(ULONG& size, size_t needed) { return std::exchange(size, needed) >= needed; }

    const standin::ImportRedirect m_adapters =
        FAKE(GetAdaptersInfo, [this](IP_ADAPTER_INFO* out, ULONG* size) -> ULONG {
            if (adapters.empty()) return ERROR_NO_DATA;
            if (!Fits(*size, adapters.size() * sizeof *out)) return ERROR_BUFFER_OVERFLOW;
            std::ranges::copy(adapters, out);
            // The links must point into the caller's buffer, not into the vector the adapters were
            // copied from. The last adapter keeps its null link, which ends the list.
            for (size_t i = 1; i < adapters.size(); ++i) out[i - 1].Next = &out[i];
            return NO_ERROR;
        });
    const standin::ImportRedirect m_addresses =
        FAKE(GetIpAddrTable, [this](MIB_IPADDRTABLE* out, ULONG* size, BOOL) -> DWORD {
            // The table structure already includes one row, so the size asked for has room for one
            // more than is filled.
            if (!Fits(*size, sizeof *out + addresses.size() * sizeof(MIB_IPADDRROW)))
                return ERROR_INSUFFICIENT_BUFFER;
            out->dwNumEntries = addresses.size();
            MIB_IPADDRROW* row = out->table;
            for (const DWORD address : addresses) *row++ = {.dwAddr = address};
            return NO_ERROR;
        });
    // Always offers the same single card, whatever the adapters are, so 01-02-03-04-05-06 in a
    // result means that the interface table was used.
    const standin::ImportRedirect m_interfaces = FAKE(GetIfTable, [](MIB_IFTABLE* out, ULONG*, BOOL) {
        *out = {1, {{.dwType = MIB_IF_TYPE_ETHERNET, .dwPhysAddrLen = 6, .bPhysAddr = {1, 2, 3, 4, 5, 6}}}};
        return NO_ERROR;
    });
};

TEST_F(MachineIdentity, MacAddressIsThatOfTheFirstRealNetworkCard) {
    EXPECT_EQ(CSPKGSettings::GetMACAddress(), L"01-02-03-04-05-06");

    // None of these counts: two are Ethernet by type but are ruled out by their descriptions, and
    // type 71 is wireless. The list itself could be read, so the result is empty and does not fall
    // back to the interface table.
    adapters = {Adapter("WAN Miniport (IP)", 6, 1), Adapter("PPP Adapter.", 6, 2),
                Adapter("Wireless", 71, 3)};
    EXPECT_EQ(CSPKGSettings::GetMACAddress(), L"");

    adapters.push_back(Adapter("Card", 6, 0xC3));
    adapters.push_back(Adapter("Second card", 6, 4));
    EXPECT_EQ(CSPKGSettings::GetMACAddress(), L"00-0A-FF-10-02-C3");

    // The assignment gives 5, which also serves as the call's successful result. With major
    // version 5 the interface table is used even though the adapters could be read.
    const auto windowsXP =
        FAKE(GetVersionExA, [](OSVERSIONINFOA* version) { return version->dwMajorVersion = 5; });
    EXPECT_EQ(CSPKGSettings::GetMACAddress(), L"01-02-03-04-05-06");
}

TEST_F(MachineIdentity, IpAddressComesFromTheBestSourceThatHasOne) {
    addresses = {0, 0x0100007F};
    EXPECT_EQ(CSPKGSettings().GetIPAddress(), L"0.0.0.0");
    EXPECT_EQ(settings.GetIPAddress(), L"2001:db8::1");

    adapters = {Adapter("A", 6, 1, "10.0.0.5"), Adapter("B", 6, 2, "192.168.1.7"),
                Adapter("C", 71, 3, "1.1.1.1")};
    EXPECT_EQ(settings.GetIPAddress(), L"192.168.1.7");

    addresses.push_back(0x1401A8C0);
    addresses.push_back(0x01010101);
    EXPECT_EQ(settings.GetIPAddress(), L"192.168.1.20");
}

TEST_F(MachineIdentity, NamesAreWindowsOwnInBothForms) {
    const std::wstring computer = CSPKGSettings::GetComputerName(false);
    // Two empty names would be equal too, so the name has to be there before the forms are
    // compared.
    ASSERT_NE(computer, L"");
    EXPECT_EQ(CSPKGSettings::GetComputerName(true), computer);
    EXPECT_EQ(CSPKGSettings::GetUserName(true), CSPKGSettings::GetUserName(false));
}

// Where Windows gives no name, each form of the call reads it from a place of its own in the registry.
TEST_F(MachineIdentity, NamesFallBackToTheRegistry) {
    struct Value {
        std::string key, name, text;
    };
    std::vector<Value> machine = {
        {R"(SYSTEM\CurrentControlSet\Control\ComputerName\ComputerName)", "ComputerName", "STORED-PC"},
        {R"(SYSTEM\CurrentControlSet\Control\ComputerName\ActiveComputerName)", "ComputerName", "ACTIVE-PC"},
        {R"(SYSTEM\CurrentControlSet\Control)", "Current User", "current.user"},
        {R"(SOFTWARE\Microsoft\Windows NT\CurrentVersion\Winlogon)", "DefaultUserName", "default.user"}};
    // One key at a time is open, under this handle.
    const HKEY kOpen = reinterpret_cast<HKEY>(0x5EC);
    std::string opened;
    const auto open =
        FAKE(RegOpenKeyExA, [&](HKEY root, const char* path, DWORD, REGSAM, HKEY* key) -> LSTATUS {
            if (root != HKEY_LOCAL_MACHINE ||
                !std::ranges::count(machine, std::string_view(path), &Value::key))
                return ERROR_FILE_NOT_FOUND;
            opened = path;
            *key = kOpen;
            return ERROR_SUCCESS;
        });
    const auto read =
        FAKE(RegQueryValueExA,
             [&](HKEY key, const char* name, DWORD*, DWORD*, BYTE* data, DWORD* size) -> LSTATUS {
                 const auto value = std::ranges::find_if(machine, [&](const Value& one) {
                     return key == kOpen && one.key == opened && one.name == name;
                 });
                 // The text needs room for its terminator as well: "STORED-PC" has 9 characters
                 // and takes 10 bytes, so a buffer of 9 is refused.
                 if (value == machine.end() || *size <= value->text.size()) return ERROR_FILE_NOT_FOUND;
                 *size = static_cast<DWORD>(value->text.size() + 1);
                 std::memcpy(data, value->text.c_str(), *size);
                 return ERROR_SUCCESS;
             });
    // The handle is made up, so it must not reach the real function.
    const auto close = FAKE(RegCloseKey, [](HKEY) -> LSTATUS { return ERROR_SUCCESS; });
    const auto noName = FAKE(GetComputerNameA, [](char*, DWORD*) { return FALSE; });
    const auto noWideName = FAKE(GetComputerNameW, [](wchar_t*, DWORD*) { return FALSE; });
    const auto noUser = FAKE(GetUserNameA, [](char*, DWORD*) { return FALSE; });
    const auto noWideUser = FAKE(GetUserNameW, [](wchar_t*, DWORD*) { return FALSE; });

    EXPECT_EQ(CSPKGSettings::GetComputerName(true), L"STORED-PC");
    EXPECT_EQ(CSPKGSettings::GetComputerName(false), L"ACTIVE-PC");
    EXPECT_EQ(CSPKGSettings::GetUserName(true), L"current.user");
    EXPECT_EQ(CSPKGSettings::GetUserName(false), L"default.user");

    // With no key left to open, the names come back empty.
    machine.clear();
    for (const bool ansi : {true, false}) {
        EXPECT_EQ(CSPKGSettings::GetComputerName(ansi), L"") << ansi;
        EXPECT_EQ(CSPKGSettings::GetUserName(ansi), L"") << ansi;
    }
}

TEST_F(MachineIdentity, DateAndTimeAreTheUsersPatterns) {
    // Returns distinct patterns for date and time, so the result shows both the order and the
    // single space between them.
    const auto locale = FAKE(GetLocaleInfoW, [](LCID, LCTYPE kind, wchar_t* out, int) {
        return std::wcslen(std::wcscpy(out, kind == LOCALE_SSHORTDATE ? L"d/M/yyyy" : L"h:mm:ss tt"));
    });
    EXPECT_EQ(CSPKGSettings::GetDateTimeFormat(false), L"d/M/yyyy h:mm:ss tt");
}

}  // namespace
