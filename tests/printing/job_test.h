// The fixture of the tests that print: a job of the stand-in driver, and the module's feature set for it.
#pragma once

#include "driver/job.h"
#include "formats/text.h"
#include "host/print_records.h"
#include "module/default_records.h"
#include "module/settings.h"
#include "module/stored_lists.h"
#include "printing/recording_library.h"
#include "resource.h"
#include "support/bytes.h"

class JobTest : public PrinterTest {
protected:
    using PageList = std::vector<uint32_t>;

    // What the host says of a page beside its number.
    struct Page {
        uint32_t number = 1;
        std::vector<HostFlag (PageFlags::*)() const> flags = {};
        std::optional<uint32_t> recordNumber = {};  // When it is not the running number.

        HostPageRecord Record() const {
            HostPageRecord record{recordNumber.value_or(number), 0};
            for (const auto flag : flags) (PageFlags::Of(record).*flag)().Set(true);
            return record;
        }
    };

    // In a driver directory whose name starts with `folderName`.
    explicit JobTest(std::wstring_view folderName = L"driver") : PrinterTest(folderName) {
        SetFieldText(watermark.name, L"Mine");
        watermark.type = WatermarkType::Text;
        watermark.overprint = false;
        SetFieldText(watermark.lineTexts[0], L"Secret");
        SetFieldText(tracking.name, L"Mine");
        std::ranges::fill(tracking.itemKinds, InfoItemKind::None);
        tracking.mode = TrackingMode::Fast;
    }

    // Stores `watermark` and `tracking` behind the built-in entries, and chooses one of them for the job.
    void Choose(MarkKind option) {
        const auto watermarks = MakeDefaultWatermarks(driver, strings.get());
        const auto entries = MakeDefaultIDRecords(strings.get());
        WriteRecords(driver, {watermarks.begin(), watermarks.end()}, std::vector<SecurityWatermarkRecord>());
        WriteRecords(driver, {}, std::vector{watermark});
        WriteRecords(driver, {entries.begin(), entries.end()}, std::vector<IDTrackingRecord>());
        WriteRecords(driver, {}, std::vector{tracking});

        block.on = true;
        block.option = option;
        block.watermarkIndex = kBuiltInWatermarks;
        block.idTrackingIndex = kBuiltInIDRecords;
        SetFieldText(block.entryName, L"Mine");
        driver.SetBlock(block);
    }

    // With a new feature set. Answers as its Attach does.
    bool StartJob() {
        package = plugin.Create<CApiSecurityPkg>("CSecurityPkg");
        library.calls.clear();
        package->SetJobObject(&job);
        package->ResetJob();
        return package->Attach(0, nullptr, &job);
    }
    bool StartJob(MarkKind option) {
        Choose(option);
        return StartJob();
    }

    // A host asks this before each sheet, which makes the module look at its settings at once.
    void Reload() { package->IsPageReduced(&job, 1, nullptr); }

    standin::JobOutput Pass(int32_t pass, const Page& page) {
        const HostPageRecord record = page.Record();
        const RECT rectangle{};
        EXPECT_TRUE(package->OnPage(pageDescription, &job.page, &job, pass, &rectangle, nullptr, page.number,
                                    &record));
        standin::JobOutput output = job.TakeOutput();
        EXPECT_EQ(output.bracketsOpened, output.bracketsClosed);
        EXPECT_EQ(output.outsideBrackets, 0);
        return output;
    }

    // Both passes, of which only one may put anything out.
    standin::JobOutput Print(const Page& page) {
        standin::JobOutput before = Pass(kPassBeforeContent, page);
        standin::JobOutput after = Pass(kPassAfterContent, page);
        EXPECT_LE(before.bracketsOpened + after.bracketsOpened, 1);
        return before.bracketsOpened ? std::move(before) : std::move(after);
    }
    standin::JobOutput Print(uint32_t number = 1) { return Print(Page{number}); }

    static bool HasMark(const standin::JobOutput& output) {
        return !output.writes.empty() || !output.masks.empty();
    }

    PageList MarkedPages(uint32_t first, uint32_t last) {
        PageList marked;
        for (uint32_t number = first; number <= last; ++number) {
            if (HasMark(Print(number))) marked.push_back(number);
        }
        return marked;
    }

    // What the library is asked for the first page of a new job.
    SecurityPackageRecord FirstRequest(MarkKind option) {
        StartJob(option);
        Print();
        return library.calls.at(0).record;
    }

    void SetPlaceInRun(bool first, bool last) {
        job.Flags().RunStart().Set(first);
        job.Flags().RunEnd().Set(last);
    }

    // Margins of 120 pixels around a printable area of 4800 x 6600.
    void UseRoundPage() {
        const PaperEntry paper = PaperEntry::CurrentOf(driver);
        paper.LeftMargin().Set(51);
        paper.TopMargin().Set(51);
        paper.Width().Set(2032 + 2 * 51);
        paper.Height().Set(2794 + 2 * 51);
    }

    PrintSettings Settings() { return PrintSettings(driver); }

    std::unique_ptr<CResourceHandler> strings = CResourceHandler::For(driver);
    SecurityWatermarkRecord watermark = MakeNewWatermark(driver, strings.get());
    IDTrackingRecord tracking = MakeNewIDRecord(strings.get());
    SecurityPkgPluginData block;
    uint32_t pageDescription = kPclXlPage;

    RecordingLibrary library{folder, plugin.Module()};
    standin::Job job{driver};
    UniqueInterface<CApiSecurityPkg> package;
};
