// driver.exe as a user or a script runs it: what it says, and how it exits.
#include "support/driver_program.h"
#include "base/code_page.h"
#include "formats/text.h"
#include "support/printer_test.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

class DriverProgram : public PrinterTest {
protected:
    using Outcome = ProgramOutcome;

    // For this test's printer.
    Outcome Run(const std::wstring& arguments) {
        return RunDriverProgram(arguments + L" --printer \"" + driver.name + L'"', folder.Directory());
    }

    bool IsRegistered() { return driver.installer.entries.Has("FeatureSet2"); }

    // A picture is taken so that the command presses OK rather than wait for a user.
    Outcome RunProperties(const std::wstring& options) {
        return Run(L"properties " + options + L" --picture \"" + folder.Directory() + L"sheet.png\"");
    }
    std::wstring ChosenEntry() {
        driver.LoadDevMode();
        return driver.Block() ? std::wstring(FieldText(driver.Block()->entryName)) : L"";
    }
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

TEST_F(DriverProgram, RefusesWhatTheDriverWouldNotPrintAsAsked) {
    ASSERT_EQ(Run(L"install").exitCode, 0U);
    const std::pair<const wchar_t*, const char*> cases[] = {
        {L"--watermark Copy --color yellow",
         "driver: --color yellow is for a tracking mark: a watermark prints in black, cyan or magenta"},
        {L"--color yellow", "driver: --color yellow is for a tracking mark"},  // The stored choice is Copy.
        {L"--pages-per-sheet 3",
         "driver: --pages-per-sheet needs one of the driver's choices: 1, 2, 4, 6, 8, 9, 12, 16 or 25"},
        {L"--pages-per-sheet 32", "driver: --pages-per-sheet needs one of the driver's choices"},
    };
    ASSERT_EQ(RunProperties(L"--choose Copy").exitCode, 0U);
    for (const auto& [options, message] : cases) {
        SCOPED_TRACE(Narrow(options, CP_UTF8));
        const Outcome outcome = Run(L"print --to \"" + folder.Directory() + L"job.pxl\" " + options);
        EXPECT_EQ(outcome.exitCode, 2U);
        EXPECT_THAT(outcome.output, testing::StartsWith(message));
    }
    for (const wchar_t* options :
         {L"--tracking \"Sample 2\" --color yellow", L"--pages 2 --pages-per-sheet 25"}) {
        SCOPED_TRACE(Narrow(options, CP_UTF8));
        EXPECT_EQ(Run(L"print --to \"" + folder.Directory() + L"job.pxl\" " + options).exitCode, 0U);
    }
}

TEST_F(DriverProgram, ALockedPageStaysLockedInLaterRunsUntilItsPasswordIsGiven) {
    ASSERT_EQ(Run(L"install").exitCode, 0U);
    ASSERT_EQ(RunProperties(L"--lock sesame").exitCode, 0U);
    EXPECT_THAT(RunProperties(L"--choose Copy").output, HasSubstr("nothing can be chosen on a locked page"));

    const Outcome wrong = RunProperties(L"--unlock barley --choose Copy");
    EXPECT_EQ(wrong.exitCode, 1U);
    EXPECT_EQ(wrong.output, "The password is incorrect. Please try again.\ndriver: the page stays locked\n");
    EXPECT_NE(ChosenEntry(), L"Copy");

    EXPECT_EQ(RunProperties(L"--unlock sesame --choose Copy").exitCode, 0U);
    EXPECT_EQ(ChosenEntry(), L"Copy");
    EXPECT_EQ(RunProperties(L"--choose Sample").exitCode, 0U) << "the unlocked page stays unlocked";
    EXPECT_EQ(ChosenEntry(), L"Sample");
    EXPECT_THAT(RunProperties(L"--unlock sesame").output, HasSubstr("the page is not locked"));
}

// print names the entries as the page lists them, and --choose counts in that order.
TEST_F(DriverProgram, ChoosesByPositionInTheOrderThatPrintNamesTheEntries) {
    ASSERT_EQ(Run(L"install").exitCode, 0U);
    const Outcome refused = Run(L"print --to \"" + folder.Directory() + L"job.pxl\" --watermark Nothing");
    const std::string list = refused.output.substr(refused.output.find("there are:\n") + 11);
    std::vector<std::wstring> names;
    for (size_t at = 0; at + 2 < list.size(); at = list.find('\n', at) + 1) {
        names.push_back(Widen(list.substr(at + 2, list.find('\n', at) - at - 2), CP_UTF8));
    }
    ASSERT_EQ(names.size(), 6U) << refused.output;
    EXPECT_EQ(names.back(), L"Confidential 1");
    for (const size_t position : {1U, 2U, 6U}) {
        ASSERT_EQ(RunProperties(L"--choose " + std::to_wstring(position)).exitCode, 0U);
        EXPECT_EQ(ChosenEntry(), names[position - 1]) << position;
    }
}

}  // namespace
