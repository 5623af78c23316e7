// A printer's whole life with the module, through the shipped library alone.
#include "base/files.h"
#include "driver/print_loop.h"
#include "driver/property_sheet.h"
#include "driver/spooler.h"
#include "resource.h"
#include "support/driver_program.h"
#include "support/pclxl_job.h"
#include "support/printer_test.h"
#include "support/request_spy.h"
#include "support/user.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// The steps name no text of the module's, since it speaks the user's language.
class Journey : public PrinterTest {
protected:
    // Runs the steps in order, each on the state the earlier ones left in the driver. A failed
    // EXPECT inside MakeWatermark does not stop the test by itself, so HasFailure is asked before
    // printing, which needs the saved watermark.
    void Travel(const std::wstring& name, const std::wstring& text) {
        EXPECT_EQ(Command(ModuleCommand::Install), ModuleStatus::Enabled);
        MakeWatermark(name, text);
        ASSERT_FALSE(HasFailure());
        PrintInNewProcess(text);
        PrintSample(name);
        LockAndUnlock();

        // Uninstalling must also empty the stored watermark data. A print from a new process then
        // ends with exit code 1 and a message.
        EXPECT_EQ(Command(ModuleCommand::Uninstall), ModuleStatus::NotRegistered);
        EXPECT_THAT(driver.shared.Get("ZtSecurityPkgSWMData"), IsEmpty());
        const ProgramOutcome refused = RunDriver(L"print --to never.pxl");
        EXPECT_EQ(refused.exitCode, 1U);
        EXPECT_EQ(refused.output, "driver: the module is not installed; run \"driver install\" first\n");
    }

private:
    // Returns the status that a following Query reports; the command's own result is only checked.
    // The answer starts zeroed, so a Query that writes nothing leaves no stray value in it.
    ModuleStatus Command(ModuleCommand command) {
        EXPECT_EQ(plugin.Run(command, driver.installer), CommandResult::Done);
        ModuleQueryRecord answer{};
        plugin.Run(ModuleCommand::Query, driver.installer, &answer);
        return answer.status;
    }

    // The settings are loaded before the sheet is built on them. emplace destroys the previous
    // sheet first, so a page handle from here is good only until the next call.
    HWND OpenPage() {
        driver.LoadDevMode();
        m_sheet.emplace(driver, plugin).Open();
        return m_sheet->PageWindow();
    }

    void MakeWatermark(const std::wstring& name, const std::wstring& text) {
        const HWND page = OpenPage();
        EXPECT_EQ(ItemsOf(page, IDC_PAGE_WATERMARKS).size(), 7U);
        EXPECT_FALSE(IsEnabled(page, IDC_PAGE_NAME));

        Click(page, IDC_PAGE_NEW);
        Type(page, IDC_PAGE_LINE_TEXT_1, text);
        // Picked by position, the fourth entry, because its wording changes with the language. The
        // range typed next is what the later steps look for.
        Choose(page, IDC_PAGE_PRINT_ONTO, ItemsOf(page, IDC_PAGE_PRINT_ONTO).at(3));
        Type(page, IDC_PAGE_RANGE, L"2-3");
        Type(page, IDC_PAGE_NAME, name);
        Click(page, IDC_PAGE_SAVE);
        EXPECT_TRUE(m_sheet->Ok());
        driver.SaveDevMode();
    }

    // Both endings close the quotation mark opened before the printer's name, which may contain
    // spaces. The program works in the test's folder, so a relative name such as job.pxl ends up
    // there.
    ProgramOutcome RunDriver(const std::wstring& arguments) {
        return RunDriverProgram(
            arguments + L" --printer \"" + driver.name + (driver.installer.ansi ? L"\" --ansi" : L"\""),
            folder.Directory());
    }

    // What the pattern library makes of that text for the first marked page, seen from this process.
    Bytes MarkOf(const std::wstring& text) {
        // The spy has to be in place before the job prints, or it would miss the request. The
        // range 2-3 leaves the first sheet unmarked, so the mark is taken from index 1, the second
        // sheet.
        const RequestSpy spy(plugin.Module());
        standin::Job job(driver);
        const Bytes mark = standin::PrintJob(plugin, job, 2).sheets.at(1).under.Stream();
        EXPECT_EQ(spy.FirstLine(), text);
        EXPECT_THAT(mark, testing::Not(IsEmpty()));
        return mark;
    }

    void PrintInNewProcess(const std::wstring& text) {
        // Fatal, because the next line throws if there is no file to read.
        ASSERT_EQ(RunDriver(L"print --pages 4 --to job.pxl").exitCode, 0U);
        const Bytes file = ReadWholeFile(folder.Directory() + L"job.pxl", SIZE_MAX).value();
        const PclXlJob job = PclXlJob::Read(file);
        EXPECT_THAT(job.faults, IsEmpty());
        std::vector<bool> marked;
        for (const PclXlJob::Page& page : job.pages) marked.push_back(page.patternFills > 0);
        EXPECT_THAT(marked, testing::ElementsAre(false, true, true, false));

        // MarkOf checks that the mark is not empty: std::search finds an empty sequence in any
        // file, and the comparison would then prove nothing.
        const Bytes mark = MarkOf(text);
        EXPECT_NE(std::search(file.begin(), file.end(), mark.begin(), mark.end()), file.end());
    }

    void PrintSample(const std::wstring& name) {
        const HWND page = OpenPage();
        EXPECT_EQ(TextOf(page, IDC_PAGE_WATERMARKS), name);
        EXPECT_EQ(TextOf(page, IDC_PAGE_RANGE), L"2-3");

        const standin::Spooler spooler({plugin.Module()});
        messages.Expect(L"");
        Click(page, IDC_PAGE_PRINT_SAMPLE);
        ASSERT_EQ(spooler.jobs.size(), 1U);
        EXPECT_THAT(spooler.jobs[0].bytes, HasSubstr("@PJL JOB NAME=\"SecurityWatermarkCalibration\""));
        const PclXlJob sample = PclXlJob::Read(AsBytes(spooler.jobs[0].bytes));
        EXPECT_THAT(sample.faults, IsEmpty());
        EXPECT_EQ(sample.pages.size(), 1U);
        m_sheet->Cancel();
    }

    void LockAndUnlock() {
        driver.Lock("sesame");
        const HWND page = OpenPage();
        const auto unlock = [&](std::wstring_view password) {
            // The lock is a direct child of the sheet's window, not of the page. SendMessageW
            // returns only once the click is handled, so the answers to the password dialog are
            // passed along as a second callback.
            const HWND lock = GetDlgItem(m_sheet->Window(), IDC_PAGE_LOCK);
            WithDialog([&] { SendMessageW(lock, WM_LBUTTONDOWN, MK_LBUTTON, 0); },
                       [&](HWND dialog) {
                           Type(dialog, IDC_PASSWORD, password);
                           Click(dialog, IDOK);
                       });
        };
        messages.Expect(L"");
        // A wrong password must leave the controls disabled, and must not keep the right one from
        // working afterwards.
        unlock(L"barley");
        EXPECT_FALSE(IsEnabled(page, IDC_PAGE_WATERMARKS));
        EXPECT_FALSE(IsEnabled(page, IDC_PAGE_LINE_TEXT_1));
        unlock(L"sesame");
        EXPECT_TRUE(IsEnabled(page, IDC_PAGE_WATERMARKS));
        EXPECT_TRUE(IsEnabled(page, IDC_PAGE_LINE_TEXT_1));
        EXPECT_TRUE(m_sheet->Ok());
    }

    std::optional<standin::PropertySheet> m_sheet;
};

TEST_F(Journey, OnAWideHost) { Travel(L"Board papers", L"Доверительно"); }

// The second byte of 表 is a backslash.
TEST_F(Journey, OnAnAnsiHostUnderCodePage932) {
    // Under another code page the Japanese texts would have other bytes, and the backslash case
    // would go untested.
    ASSERT_EQ(GetACP(), 932U);
    driver.BecomeAnsi();
    driver.language = MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);
    Travel(L"役員会の資料", L"発表前 極秘");
}

}  // namespace
