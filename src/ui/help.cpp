#include "ui/help.h"

#include "base/code_page.h"
#include "base/files.h"
#include "host/driver_files.h"
#include "host/language.h"
#include "host/records.h"

namespace {

const wchar_t* HelpSuffix(LANGID language) {
    using enum Language;
    static constexpr std::pair<Language, const wchar_t*> kSuffixes[] = {{Arabic, L"AR"},
                                                                        {Czech, L"CZ"},
                                                                        {Danish, L"DA"},
                                                                        {German, L"DE"},
                                                                        {Greek, L"GR"},
                                                                        {Spanish, L"ES"},
                                                                        {Finnish, L"FI"},
                                                                        {French, L"FR"},
                                                                        {Hebrew, L"HE"},
                                                                        {Hungarian, L"HU"},
                                                                        {Italian, L"IT"},
                                                                        {Japanese, L"JP"},
                                                                        {Korean, L"KO"},
                                                                        {Dutch, L"NL"},
                                                                        {Norwegian, L"NO"},
                                                                        {Polish, L"PO"},
                                                                        {Portuguese, L"PT"},
                                                                        {Romanian, L"RO"},
                                                                        {Russian, L"RU"},
                                                                        {Swedish, L"SW"},
                                                                        {Turkish, L"TU"},
                                                                        {SimplifiedChinese, L"CS"},
                                                                        {TraditionalChinese, L"CT"}};
    for (const auto& [primary, suffix] : kSuffixes) {
        if (primary == PrimaryLanguage(language)) return suffix;
    }
    return L"EN";
}

// With its separator. Empty when Windows does not answer.
std::wstring SystemFolder(UINT(WINAPI* query)(wchar_t*, UINT)) {
    wchar_t path[MAX_PATH];
    const UINT length = query(path, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::wstring(path) + L'\\' : std::wstring();
}

bool ShowInHelpControl(const std::string& path, const char* topic) {
    constexpr UINT kDisplayTopic = 0;
    // The help window outlives this call, and may outlive the module, so the library stays loaded.
    const HMODULE control = LoadSiblingLibrary(SystemFolder(GetSystemDirectoryW), L"hhctrl.ocx").Release();
    const auto htmlHelp = FindExport<HWND(HWND, const char*, UINT, DWORD_PTR)>(control, "HtmlHelpA");
    return htmlHelp && htmlHelp(nullptr, path.c_str(), kDisplayTopic, reinterpret_cast<DWORD_PTR>(topic));
}

bool StartHelpViewer(const std::wstring& path, const char* topic) {
    const std::wstring windows = SystemFolder(GetSystemWindowsDirectoryW);
    // A quote is part of no file name, and would end the argument.
    if (windows.empty() || path.find(L'"') != path.npos) return false;
    const std::wstring viewer = windows + L"hh.exe";
    std::wstring command = L'"' + viewer + L"\" \"" + path + L"::" + Widen(topic, kByteMapping) + L'"';

    STARTUPINFOW startup{.cb = sizeof startup, .dwFlags = STARTF_USESHOWWINDOW, .wShowWindow = SW_SHOWNORMAL};
    PROCESS_INFORMATION started{};
    const bool isRunning = CreateProcessW(viewer.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                          nullptr, &startup, &started);
    const UniqueKernelHandle process(started.hProcess);
    const UniqueKernelHandle thread(started.hThread);
    return isRunning;
}

}  // namespace

std::wstring GetHelpFileName(CApiDriverObject& driver, LANGID language) {
    const std::wstring family =
        DeviceEntry::CapabilitiesOf(driver).UsesSecondHelpFamily() ? L"XRGO" : L"XRGK";
    return family + HelpSuffix(language) + L"84.CHM";
}

bool ShowHtmlHelp(CApiDriverObject& driver, LANGID language, UINT codePage, const char* topic) {
    if (!topic) return false;
    std::wstring path = DriverFile(driver, GetHelpFileName(driver, language));
    if (!CanReadFile(path)) path = DriverFile(driver, GetHelpFileName(driver, kEnglishUnitedStates));
    const std::string narrowPath = Narrow(path, codePage);
    return driver.ShowHelp(language, topic, narrowPath.c_str()) || ShowInHelpControl(narrowPath, topic) ||
           StartHelpViewer(path, topic);
}
