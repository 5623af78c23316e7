#include "ui/help.h"

#include "base/code_page.h"
#include "support/printer_test.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

constexpr LANGID kFrench = 0x040C;

// Neither HTML Help nor the viewer really runs.
class Help : public PrinterTest {
protected:
    bool Show(LANGID language = kEnglishUnitedStates) {
        return ShowHtmlHelp(driver, language, 1252, "1.html");
    }

    static std::wstring Folder(UINT(WINAPI* query)(wchar_t*, UINT)) {
        wchar_t path[MAX_PATH];
        return {path, query(path, MAX_PATH)};
    }

    std::vector<std::wstring> libraries;
    std::vector<std::pair<std::wstring, std::wstring>> started;
    bool hasHtmlHelp = false;
    bool hasViewer = true;

private:
    standin::ImportRedirect m_loader = FAKE(LoadLibraryW, [this](const wchar_t* path) {
        libraries.emplace_back(path);
        return hasHtmlHelp ? GetModuleHandleW(nullptr) : nullptr;
    });
    standin::ImportRedirect m_starter =
        FAKE(CreateProcessW, [this](const wchar_t* program, wchar_t* command, auto...) {
            started.emplace_back(program, command);
            return hasViewer;
        });
};

TEST_F(Help, MissingLanguageFallsBackToEnglishInTheSameFamily) {
    folder.Write(L"XRGKFR84.CHM", AsBytes("help"));
    EXPECT_TRUE(Show(kFrench));
    driver.Device().UsesSecondHelpFamily().Set(true);
    EXPECT_TRUE(Show(kFrench));
    const std::string directory = Narrow(folder.Directory(), 1252);
    EXPECT_THAT(driver.helpShown,
                ElementsAre(directory + "XRGKFR84.CHM::1.html", directory + "XRGOEN84.CHM::1.html"));
    EXPECT_THAT(libraries, IsEmpty());
}

TEST_F(Help, HtmlHelpFromTheSystemDirectoryTakesWhatTheHostDeclines) {
    static std::string asked;
    driver.showsHelp = false;
    hasHtmlHelp = true;
    const auto exports = FAKE(GetProcAddress, [](HMODULE, const char*) {
        const auto htmlHelp = +[](HWND, const char* path, UINT, const char* topic) {
            asked = std::string(path) + '|' + topic;
            return GetDesktopWindow();
        };
        return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(htmlHelp));
    });
    EXPECT_TRUE(Show());
    EXPECT_THAT(libraries, ElementsAre(Folder(GetSystemDirectoryW) + L"\\hhctrl.ocx"));
    EXPECT_THAT(asked, EndsWith("XRGKEN84.CHM|1.html"));
    EXPECT_THAT(started, IsEmpty());
}

TEST_F(Help, ViewerGetsThePathAsOneArgumentOrIsNotStarted) {
    driver.showsHelp = false;
    driver.directory = L"C:\\Printer -decompile \u5370\\";
    EXPECT_TRUE(Show());
    const std::wstring viewer = Folder(GetSystemWindowsDirectoryW) + L"\\hh.exe";
    EXPECT_THAT(started, ElementsAre(std::pair(viewer, L'"' + viewer + L"\" \"" + driver.directory +
                                                           L"XRGKEN84.CHM::1.html\"")));

    hasViewer = false;
    EXPECT_FALSE(Show());

    started.clear();
    driver.directory = L"C:\\a\" -decompile \"\\";
    EXPECT_FALSE(Show());
    EXPECT_THAT(started, IsEmpty());
}

}  // namespace
