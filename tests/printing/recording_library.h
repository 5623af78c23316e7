// Takes the place of the pattern and tracking libraries: it notes each request and answers as it is told.
#pragma once

#include <functional>
#include <set>

#include "formats/raster.h"
#include "host/package_request.h"
#include "support/printer_test.h"

class RecordingLibrary {
public:
    struct Call {
        bool IsSizeCall() const { return record.output == nullptr; }

        std::wstring file;  // Of the library that was asked.
        SecurityPackageRecord record;
        // Copies of what the record pointed to.
        Bytes image;
        Bytes content;
    };

    // Puts all three library files into the folder. The module really loads them.
    RecordingLibrary(const DriverFolder& folder, HMODULE module);

    // The calls since the last time.
    std::vector<Call> TakeCalls() { return std::exchange(calls, {}); }

    std::vector<Call> calls;
    std::set<std::wstring> withoutExport;

    // The answers.
    Bytes stream{'m', 'a', 'r', 'k'};
    Raster raster{{100, 80}, Bytes(1280, 0x5A)};
    Bytes footer{'f', 'o', 'o', 't'};
    uint32_t result = 0;
    std::function<void(SecurityPackageRecord&)> afterAnswer;

private:
    FARPROC FindExport(HMODULE library, const char* name);
    void Answer(SecurityPackageRecord& request);

    std::wstring m_file;
    // The redirected module may be this program.
    decltype(&GetProcAddress) m_getProcAddress =
        ::FindExport<decltype(GetProcAddress)>(GetModuleHandleW(L"kernel32"), "GetProcAddress");
    standin::ImportRedirect m_redirect;
};
