// Stands in for the driver's IPv6 library: every machine has the same address, one set aside for examples.
#include <cwchar>

extern "C" __declspec(dllexport) int GetIPv6AddrStr(wchar_t* out) {
    std::wcscpy(out, L"2001:db8::1");
    return 1;
}
