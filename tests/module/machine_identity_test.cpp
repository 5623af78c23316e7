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
    static bool Fits(ULONG& size, size_t needed) { return std::exchange(size, needed) >= needed; }

    const standin::ImportRedirect m_adapters =
        FAKE(GetAdaptersInfo, [this](IP_ADAPTER_INFO* out, ULONG* size) -> ULONG {
            if (adapters.empty()) return ERROR_NO_DATA;
            if (!Fits(*size, adapters.size() * sizeof *out)) return ERROR_BUFFER_OVERFLOW;
            std::ranges::copy(adapters, out);
            for (size_t i = 1; i < adapters.size(); ++i) out[i - 1].Next = &out[i];
            return NO_ERROR;
        });
    const standin::ImportRedirect m_addresses =
        FAKE(GetIpAddrTable, [this](MIB_IPADDRTABLE* out, ULONG* size, BOOL) -> DWORD {
            if (!Fits(*size, sizeof *out + addresses.size() * sizeof(MIB_IPADDRROW)))
                return ERROR_INSUFFICIENT_BUFFER;
            out->dwNumEntries = addresses.size();
            MIB_IPADDRROW* row = out->table;
            for (const DWORD address : addresses) *row++ = {.dwAddr = address};
            return NO_ERROR;
        });
    const standin::ImportRedirect m_interfaces = FAKE(GetIfTable, [](MIB_IFTABLE* out, ULONG*, BOOL) {
        *out = {1, {{.dwType = MIB_IF_TYPE_ETHERNET, .dwPhysAddrLen = 6, .bPhysAddr = {1, 2, 3, 4, 5, 6}}}};
        return NO_ERROR;
    });
};

TEST_F(MachineIdentity, MacAddressIsThatOfTheFirstRealNetworkCard) {
    EXPECT_EQ(CSPKGSettings::GetMACAddress(), L"01-02-03-04-05-06");

    adapters = {Adapter("WAN Miniport (IP)", 6, 1), Adapter("PPP Adapter.", 6, 2),
                Adapter("Wireless", 71, 3)};
    EXPECT_EQ(CSPKGSettings::GetMACAddress(), L"");

    adapters.push_back(Adapter("Card", 6, 0xC3));
    adapters.push_back(Adapter("Second card", 6, 4));
    EXPECT_EQ(CSPKGSettings::GetMACAddress(), L"00-0A-FF-10-02-C3");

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

TEST_F(MachineIdentity, NamesFallBackToTheRegistry) {
    const std::wstring computer = CSPKGSettings::GetComputerName(false);
    ASSERT_NE(computer, L"");
    EXPECT_EQ(CSPKGSettings::GetComputerName(true), computer);
    EXPECT_EQ(CSPKGSettings::GetUserName(true), CSPKGSettings::GetUserName(false));

    const auto noName = FAKE(GetComputerNameA, [](char*, DWORD*) { return FALSE; });
    const auto noUser = FAKE(GetUserNameA, [](char*, DWORD*) { return FALSE; });
    EXPECT_EQ(CSPKGSettings::GetComputerName(true), computer);
    EXPECT_EQ(CSPKGSettings::GetUserName(true), L"");
}

TEST_F(MachineIdentity, DateAndTimeAreTheUsersPatterns) {
    const auto locale = FAKE(GetLocaleInfoW, [](LCID, LCTYPE kind, wchar_t* out, int) {
        return std::wcslen(std::wcscpy(out, kind == LOCALE_SSHORTDATE ? L"d/M/yyyy" : L"h:mm:ss tt"));
    });
    EXPECT_EQ(CSPKGSettings::GetDateTimeFormat(false), L"d/M/yyyy h:mm:ss tt");
}

}  // namespace
