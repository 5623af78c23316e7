// The shipped file itself: what it exports, needs and promises the loader.
#include "support/printer_test.h"

namespace {

class LibraryFile : public PrinterTest {
protected:
    template <class T>
    const T* At(size_t offset) const {
        return reinterpret_cast<const T*>(reinterpret_cast<const char*>(plugin.Module()) + offset);
    }

    const IMAGE_OPTIONAL_HEADER& header =
        At<IMAGE_NT_HEADERS>(At<IMAGE_DOS_HEADER>(0)->e_lfanew)->OptionalHeader;
};

TEST_F(LibraryFile, ExportsItsFourEntriesAndNothingElse) {
    const auto& exports =
        *At<IMAGE_EXPORT_DIRECTORY>(header.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT].VirtualAddress);
    std::vector<std::string> names;
    for (DWORD i = 0; i < exports.NumberOfNames; ++i)
        names.emplace_back(At<char>(At<DWORD>(exports.AddressOfNames)[i]));
    EXPECT_THAT(names, testing::ElementsAre("DllMain", "GetClass", "InstallModule", "RunQZModuleCmd"));
    EXPECT_EQ(exports.NumberOfFunctions, 4U);
}

TEST_F(LibraryFile, ImportsOnlyWindowsOwnLibraries) {
    const std::string allowed[] = {"advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll",
                                   "iphlpapi.dll", "kernel32.dll", "msimg32.dll",  "msvcrt.dll",
                                   "user32.dll",   "uxtheme.dll",  "version.dll",  "windowscodecs.dll",
                                   "winspool.drv"};
    const auto* library =
        At<IMAGE_IMPORT_DESCRIPTOR>(header.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress);
    ASSERT_NE(library->Name, 0U);
    for (; library->Name; ++library)
        EXPECT_THAT(allowed, testing::Contains(testing::StrCaseEq(At<char>(library->Name))));
}

TEST_F(LibraryFile, AllowsAddressRandomisationAndExecutionPrevention) {
    constexpr WORD kWanted = IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE |
                             IMAGE_DLLCHARACTERISTICS_HIGH_ENTROPY_VA | IMAGE_DLLCHARACTERISTICS_NX_COMPAT;
    EXPECT_EQ(header.DllCharacteristics & kWanted, kWanted);
    EXPECT_NE(header.DataDirectory[IMAGE_DIRECTORY_ENTRY_BASERELOC].Size, 0U);
}

TEST_F(LibraryFile, CarriesTheVersionThatItReportsToTheInstaller) {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(plugin.Module(), path, MAX_PATH);
    std::vector<uint8_t> info(GetFileVersionInfoSizeW(path, nullptr));
    ASSERT_FALSE(info.empty());
    ASSERT_TRUE(GetFileVersionInfoW(path, 0, info.size(), info.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT size = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &size));
    EXPECT_EQ(fixed->dwFileType, DWORD{VFT_DLL});

    uint32_t reported = 0;
    EXPECT_EQ(plugin.Run(ModuleCommand::Version, driver.installer, &reported), CommandResult::Done);
    const DWORD major = HIWORD(fixed->dwFileVersionMS);
    const DWORD minor = LOWORD(fixed->dwFileVersionMS);
    const DWORD build = HIWORD(fixed->dwFileVersionLS);
    EXPECT_EQ(major * 100 + minor * 10 + build, reported);
    wchar_t* text = nullptr;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\StringFileInfo\\040904b0\\FileVersion",
                               reinterpret_cast<void**>(&text), &size));
    const DWORD revision = LOWORD(fixed->dwFileVersionLS);
    EXPECT_EQ(std::wstring(text), std::to_wstring(major) + L'.' + std::to_wstring(minor) + L'.' +
                                      std::to_wstring(build) + L'.' + std::to_wstring(revision));

    wchar_t* name = nullptr;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\StringFileInfo\\040904b0\\OriginalFilename",
                               reinterpret_cast<void**>(&name), &size));
    EXPECT_STREQ(name, L"XRSP60_X64.dll");
}

}  // namespace
