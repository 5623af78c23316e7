// driver.exe as a user or a script runs it: what it says, and how it exits.
#include "base/code_page.h"
#include "base/files.h"
#include "support/printer_test.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

class DriverProgram : public PrinterTest {
protected:
    struct Outcome {
        DWORD exitCode = 1;
        std::string output;  // Both streams.
    };

    // For this test's printer.
    Outcome Run(const std::wstring& arguments) {
        const std::wstring log = folder.Directory() + L"output.txt";
        Outcome outcome;
        {
            SECURITY_ATTRIBUTES inherited{.nLength = sizeof inherited, .bInheritHandle = TRUE};
            const UniqueKernelHandle output(CreateFileW(log.c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                                        &inherited, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                                        nullptr));
            std::wstring command = L'"' + std::wstring(_wgetenv(L"SECPKG_DRIVER_DIR")) + L"/driver.exe\" " +
                                   arguments + L" --printer \"" + driver.name + L'"';
            STARTUPINFOW startup{.cb = sizeof startup,
                                 .dwFlags = STARTF_USESTDHANDLES,
                                 .hStdOutput = output.Get(),
                                 .hStdError = output.Get()};
            PROCESS_INFORMATION started{};
            EXPECT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                       &startup, &started));
            const UniqueKernelHandle process(started.hProcess);
            const UniqueKernelHandle thread(started.hThread);
            WaitForSingleObject(process.Get(), INFINITE);
            GetExitCodeProcess(process.Get(), &outcome.exitCode);
        }
        const Bytes written = ReadWholeFile(log, SIZE_MAX).value_or(Bytes());
        outcome.output.assign(written.begin(), written.end());
        return outcome;
    }

    bool IsRegistered() { return driver.installer.entries.Has("FeatureSet2"); }
};

TEST_F(DriverProgram, InstallsQueriesAndUninstallsTheModule) {
    EXPECT_THAT(Run(L"query").output,
                AllOf(HasSubstr("status  903 (not installed)"), HasSubstr("version 204")));

    const Outcome installed = Run(L"install");
    EXPECT_EQ(installed.exitCode, 0U);
    EXPECT_EQ(installed.output, "Installed.\n");
    EXPECT_TRUE(IsRegistered());
    const Outcome query = Run(L"query");
    EXPECT_EQ(query.exitCode, 0U);
    EXPECT_THAT(query.output, AllOf(HasSubstr("XRSP60_X64.dll\n"), HasSubstr("status  901 (installed)\n"),
                                    HasSubstr("version 204\n")));

    EXPECT_EQ(Run(L"uninstall").exitCode, 0U);
    EXPECT_FALSE(IsRegistered());
    const Outcome again = Run(L"uninstall");
    EXPECT_EQ(again.exitCode, 1U);
    EXPECT_EQ(again.output, "driver: the module is not installed\n");
}

TEST_F(DriverProgram, RefusesAMistakenCommandLineAndPointsToItsHelp) {
    const std::pair<const wchar_t*, const char*> cases[] = {
        {L"", "driver: a command must come first"},
        {L"instal", "driver: instal is not a command"},
        {L"install now", "driver: now is not an option"},
        {L"install --pages 2", "driver: --pages is not an option of this command"},
        {L"query --ansi yes", "driver: --ansi takes no value"},
    };
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(Narrow(arguments, CP_UTF8));
        const Outcome outcome = Run(arguments);
        EXPECT_EQ(outcome.exitCode, 2U);
        EXPECT_EQ(outcome.output, message + std::string("; see \"driver --help\"\n"));
    }
    EXPECT_FALSE(IsRegistered());
}

TEST_F(DriverProgram, HelpNamesEveryCommand) {
    const Outcome help = Run(L"install --help");
    EXPECT_EQ(help.exitCode, 0U);
    for (const char* command : {"install", "query", "print", "properties", "uninstall", "reset"}) {
        EXPECT_THAT(help.output, HasSubstr("\n  " + std::string(command) + ' ')) << command;
    }
    EXPECT_FALSE(IsRegistered());
}

}  // namespace
