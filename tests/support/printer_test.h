// The fixture of every test that needs the module: a new printer of the stand-in driver, with a driver
// directory of its own from which the module is loaded.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <ostream>

#include "driver/driver.h"
#include "driver/import_redirect.h"
#include "driver/picture.h"
#include "driver/plugin.h"

// Until the end of the scope, Windows answers the module, and the code under test here, with the lambda:
//     const auto fake = FAKE(GetACP, [] { return 932; });
#define FAKE(function, ...) REDIRECT_IMPORT(Modules(), function, __VA_ARGS__)

// A copy of the built driver directory, in which a test may add, replace and remove files. Its name
// starts with `name`; with a `modulePathLength`, it is long enough for the module's path to be that long.
class DriverFolder {
public:
    explicit DriverFolder(std::wstring_view name = L"driver", size_t modulePathLength = 0);
    ~DriverFolder();

    // With its separator.
    std::wstring Directory() const { return m_path.wstring() + L'\\'; }
    // Returns the file's path.
    std::wstring Write(const std::wstring& name, ByteView content) const;
    void Remove(const std::wstring& name) const;

private:
    std::filesystem::path m_path;
};

struct ShownMessage {
    std::wstring text;
    std::wstring caption;
    UINT flags;
    HWND owner;
    bool ansi;
};

// Takes the place of message boxes. One that was not expected fails the test, and so does an expected
// one that never came.
class MessageBoxes {
public:
    explicit MessageBoxes(const standin::Modules& modules);
    ~MessageBoxes();

    // The next box is to have `part` in its text, and gets that answer.
    void Expect(std::wstring part, int answer = IDOK) { m_expected.emplace_back(std::move(part), answer); }

    std::vector<ShownMessage> shown;
    // Any box is answered with OK, as a user who clicks through them would.
    bool acceptAny = false;

private:
    int Answer(const ShownMessage& message);

    std::deque<std::pair<std::wstring, int>> m_expected;
    standin::ImportRedirect m_wide;
    standin::ImportRedirect m_ansi;
};

// Every language that decides which table the module's texts come from: the printer's fixed one and its
// switch, the host's, and the user's in Windows.
struct Languages {
    uint8_t fixedSwitch;
    LANGID fixed, host, windows;
};
std::ostream& operator<<(std::ostream& out, const Languages& languages);

struct StoredValueName {
    std::reference_wrapper<const standin::ValueStore> store;
    const char* name;
};

class PrinterTest : public testing::Test {
protected:
    PrinterTest() = default;
    // In a driver directory whose name starts with `folderName`.
    explicit PrinterTest(std::wstring_view folderName) : folder(folderName) {}
    ~PrinterTest() override;

    standin::Modules Modules() const { return {GetModuleHandleW(nullptr), plugin.Module()}; }

    // Until the end of the scope, the first read of each value answers that it has grown since its size was
    // asked, as when another sheet stores a longer list meanwhile. Later reads find it as it is. One at a
    // time.
    standin::ImportRedirect GrowOnce(std::vector<StoredValueName> values) const;

    // Until the end of the scope, Windows has no font for Japanese, as on a machine where none is installed.
    standin::ImportRedirect WithoutJapaneseFonts() const;

    // The language of both the host and the user's Windows.
    void UseLanguage(LANGID language);
    void UseLanguages(const Languages& languages);

    // The editor's list of its images as it stores it: names apart by commas, with no terminator.
    void ListImages(std::wstring_view list);

    DriverFolder folder;
    standin::Driver driver{L"Test Printer " + std::to_wstring(GetTickCount64()), folder.Directory()};
    standin::PlugIn plugin{folder.Directory()};
    MessageBoxes messages{Modules()};

private:
    const std::wstring m_printer = driver.name;
    std::optional<standin::ImportRedirect> m_language;
};

template <class T>
ByteView BytesOf(const T& object) {
    return {reinterpret_cast<const uint8_t*>(&object), sizeof object};
}

// Leaves build/screenshots/NAME.png.
void SaveScreenshot(const standin::Picture& picture, const std::wstring& name);
