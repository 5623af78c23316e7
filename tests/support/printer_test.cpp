#include "support/printer_test.h"

#include <fstream>

#include "base/code_page.h"

namespace fs = std::filesystem;

namespace {

fs::path DirectoryFromEnvironment(const wchar_t* variable) {
    const wchar_t* const directory = _wgetenv(variable);
    if (!directory) throw std::runtime_error(Narrow(variable, CP_UTF8) + " is not set; use scripts/test");
    return directory;
}

}  // namespace

DriverFolder::DriverFolder(std::wstring_view name, size_t modulePathLength) {
    static int count = 0;
    m_path = fs::temp_directory_path() /
             (std::wstring(name) + L'-' + std::to_wstring(GetTickCount()) + L'-' + std::to_wstring(++count));
    if (modulePathLength) {
        const size_t length = Directory().size() + std::wstring_view(standin::kModuleFile).size();
        if (length + 1 >= modulePathLength) throw std::length_error("the temporary folder is too deep");
        m_path += L'-' + std::wstring(modulePathLength - length - 1, L'd');
    }
    fs::create_directories(m_path);
    for (const auto& file : fs::directory_iterator(DirectoryFromEnvironment(L"SECPKG_DRIVER_DIR"))) {
        if (file.path().extension() == ".exe") continue;
        CopyFileW(file.path().c_str(), (m_path / file.path().filename()).c_str(), FALSE);
    }
}

DriverFolder::~DriverFolder() {
    for (const auto& file : std::vector(fs::directory_iterator(m_path), {})) {
        EXPECT_TRUE(DeleteFileW(file.path().c_str())) << file.path().filename() << " was left open or loaded";
    }
    RemoveDirectoryW(m_path.c_str());
}

std::wstring DriverFolder::Write(const std::wstring& name, ByteView content) const {
    std::ofstream(m_path / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(content.data()), content.size());
    return Directory() + name;
}

void DriverFolder::Remove(const std::wstring& name) const { EXPECT_TRUE(fs::remove(m_path / name)) << name; }

MessageBoxes::MessageBoxes(const standin::Modules& modules)
    : m_wide(REDIRECT_IMPORT(modules, MessageBoxW,
                             [this](HWND owner, const wchar_t* text, const wchar_t* caption, UINT flags) {
                                 return Answer({text, caption, flags, owner, false});
                             })),
      m_ansi(REDIRECT_IMPORT(
          modules, MessageBoxA, [this](HWND owner, const char* text, const char* caption, UINT flags) {
              return Answer({Widen(text, GetACP()), Widen(caption, GetACP()), flags, owner, true});
          })) {}

MessageBoxes::~MessageBoxes() {
    for (const auto& [part, answer] : m_expected) ADD_FAILURE() << "no message box said: " << part;
}

int MessageBoxes::Answer(const ShownMessage& message) {
    shown.push_back(message);
    if (m_expected.empty() && acceptAny) return IDOK;
    if (m_expected.empty()) {
        ADD_FAILURE() << "unexpected message box: " << message.caption << ": " << message.text;
        return IDCANCEL;
    }
    const auto [part, answer] = m_expected.front();
    m_expected.pop_front();
    EXPECT_NE(message.text.find(part), std::wstring::npos) << message.text << " lacks " << part;
    return answer;
}

PrinterTest::~PrinterTest() { standin::ValueStore::DeleteAll(m_printer); }

standin::ImportRedirect PrinterTest::GrowOnce(std::vector<StoredValueName> values) const {
    const auto real =
        FindExport<decltype(RegQueryValueExA)>(GetModuleHandleW(L"advapi32"), "RegQueryValueExA");
    return FAKE(RegQueryValueExA,
                [=](HKEY key, const char* name, DWORD* reserved, DWORD* type, BYTE* data,
                    DWORD* size) mutable -> LSTATUS {
                    const auto growing = std::ranges::find_if(values, [&](const StoredValueName& value) {
                        return value.store.get().Key() == key && name && value.name == std::string_view(name);
                    });
                    if (!data || growing == values.end()) return real(key, name, reserved, type, data, size);
                    values.erase(growing);
                    return ERROR_MORE_DATA;
                });
}

standin::ImportRedirect PrinterTest::WithoutJapaneseFonts() const {
    const auto real =
        FindExport<decltype(EnumFontFamiliesExW)>(GetModuleHandleW(L"gdi32"), "EnumFontFamiliesExW");
    return FAKE(EnumFontFamiliesExW,
                [=](HDC dc, LOGFONTW* wanted, FONTENUMPROCW found, LPARAM data, DWORD flags) {
                    return wanted->lfCharSet == SHIFTJIS_CHARSET ? 1 : real(dc, wanted, found, data, flags);
                });
}

void PrinterTest::UseLanguage(LANGID language) {
    driver.language = language;
    m_language.reset();
    m_language.emplace(standin::PretendUserLanguage(Modules(), language));
}

void PrinterTest::UseLanguages(const Languages& languages) {
    UseLanguage(languages.windows);
    driver.language = languages.host;
    driver.UI().FixedLanguageSwitch().Set(languages.fixedSwitch);
    driver.UI().FixedLanguage().Set(languages.fixed);
}

void PrinterTest::ListImages(std::wstring_view list) {
    driver.shared.Set("QIEData", REG_BINARY, list.data(), list.size() * sizeof(wchar_t));
}

std::ostream& operator<<(std::ostream& out, const Languages& languages) {
    return out << "switch " << int{languages.fixedSwitch} << ", fixed " << languages.fixed << ", host "
               << languages.host << ", Windows " << languages.windows;
}

void SaveScreenshot(const standin::Picture& picture, const std::wstring& name) {
    const fs::path directory = DirectoryFromEnvironment(L"SECPKG_SCREENSHOT_DIR");
    fs::create_directories(directory);
    picture.SavePng((directory / (name + L".png")).wstring());
}
