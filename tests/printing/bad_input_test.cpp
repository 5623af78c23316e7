// Random and cut-short input from outside the module on the print road, with a fixed seed: the job's
// block, the stored lists, the image list, the driver's files and the libraries' answers. Each must end
// in a refusal or a fall-back, with no crash or hang, and no stored entry lost.
#include "base/code_page.h"
#include "driver/spooler.h"
#include "host/driver_files.h"
#include "host/job_control_records.h"
#include "module/stored_lists.h"
#include "printing/job_control.h"
#include "printing/job_test.h"
#include "printing/security_pkg.h"
#include "printing/user_values.h"
#include "support/pclxl_job.h"
#include "support/random_input.h"

namespace {

using testing::IsEmpty;

constexpr int kRounds = 120;

constexpr ListNames kListValues[] = {
    StoredList<SecurityWatermarkRecord>::kNames, StoredList<SecurityWatermarkRecord>::kTemporaryNames,
    StoredList<IDTrackingRecord>::kNames, StoredList<IDTrackingRecord>::kTemporaryNames};

// Answers of any size and any content, and sizes that change after the fact.
void AnswerAnyhow(RecordingLibrary& library, RandomInput& input) {
    const RasterSize size{static_cast<int32_t>(input.Below(700)), static_cast<int32_t>(input.Below(700))};
    library.raster = {size, input.AnyBytes(input.OneIn(2) ? size.ByteCount() : input.Below(4000))};
    library.stream = input.AnyBytes(input.Below(300));
    library.footer = input.AnyBytes(input.Below(300));
    library.result = input.OneIn(8) ? input.AnyNumber() : 0;
    library.afterAnswer = [&input](SecurityPackageRecord& answer) {
        if (input.OneIn(2)) answer.outputWidth = input.OneIn(2) ? input.AnyNumber() : input.Below(1000);
        if (input.OneIn(2)) answer.outputHeight = input.OneIn(2) ? input.AnyNumber() : input.Below(1000);
        // What the library says it has written, after the fact.
        if (answer.output && input.OneIn(3)) answer.outputSize = input.AnyNumber();
        if (answer.mode == PackageMode::Tracking) {
            if (input.OneIn(2)) answer.tracking.embeddedCount = input.AnyNumber();
        } else if (input.OneIn(3)) {
            answer.pattern.footerOutputSize = answer.output ? input.Below(300) : input.AnyNumber();
        }
    };
}

class BadInput : public JobTest, protected RandomInput {
protected:
    BadInput() { messages.acceptAny = true; }

    template <class Record>
    Bytes DamagedRecords(const std::vector<Record>& records) {
        const ByteView whole{reinterpret_cast<const uint8_t*>(records.data()),
                             records.size() * sizeof(Record)};
        return OneIn(4) ? AnyBytes(Below(3 * sizeof(Record))) : Damaged(whole);
    }

    struct JobResult {
        std::vector<standin::JobOutput> pages;
        bool cancelled = false;

        int MarkedPages() const { return static_cast<int>(std::ranges::count_if(pages, HasMark)); }
    };

    // A job of three pages, in a new feature set.
    JobResult PrintJob() {
        JobResult result;
        StartJob();
        for (uint32_t number = 1; number <= 3; ++number) {
            Reload();
            result.pages.push_back(Print(number));
        }
        result.cancelled = package->IsCancelled();
        package.reset();
        return result;
    }
};

TEST_F(BadInput, JobBlocksGiveAMarkOrNone) {
    Choose(MarkKind::Watermark);
    for (int round = 0; round < kRounds; ++round) {
        SecurityPkgPluginData chosen = block;
        chosen.option = static_cast<MarkKind>(Below(4));
        chosen.pageSelection = static_cast<PageSelection>(Below(5));
        chosen.watermarkIndex = OneIn(2) ? Below(kBuiltInWatermarks + 2) : AnyNumber();
        chosen.idTrackingIndex = OneIn(2) ? Below(kBuiltInIDRecords + 2) : AnyNumber();
        // Texts without an end.
        if (OneIn(2)) std::ranges::fill(chosen.pageRange, "1-3,0,-,x"[Below(9)]);
        if (OneIn(3)) std::ranges::fill(chosen.entryName, static_cast<wchar_t>(AnyNumber()));

        const Bytes bytes = DamagedBlock(chosen);
        const uint32_t size = OneIn(3) ? AnyNumber() : static_cast<uint32_t>(bytes.size());

        driver.devMode.Delete(SecurityPkgPluginData::kId);
        driver.AddPluginData(bytes.data());
        // It is the last block, so its size may point past the DEVMODE's end, or the end may cut it.
        SecurityPkgPluginData* const added = driver.Block();
        added->header.size = size;
        WORD& end = driver.devMode.Public().dmDriverExtra;
        const WORD whole = end;
        if (OneIn(3)) end -= static_cast<WORD>(Below(bytes.size()));
        PrintJob();
        end = whole;
        added->header.size = static_cast<uint32_t>(bytes.size());
    }
}

TEST_F(BadInput, StoredListsLoseNoEntry) {
    Choose(MarkKind::Watermark);
    std::vector<Bytes> whole;
    for (const ListNames names : kListValues) whole.push_back(driver.shared.Get(names.data));
    for (int round = 0; round < kRounds; ++round) {
        block.option = static_cast<MarkKind>(1 + Below(2));
        block.temporaryLists = Below(2);
        block.watermarkIndex = Below(kBuiltInWatermarks + 2);
        driver.SetBlock(block);
        for (size_t i = 0; i < std::size(kListValues); ++i) {
            const ListNames names = kListValues[i];
            standin::ValueStore& store = OneIn(2) ? driver.shared : driver.user;
            if (OneIn(4)) store.Delete(names.data);
            if (OneIn(2)) store.Set(names.data, OneIn(4) ? AnyBytes(Below(4000)) : Damaged(whole[i]));
            if (OneIn(2)) store.SetDword(names.count, AnyNumber());
            if (OneIn(4)) store.Delete(names.count);
            if (OneIn(8)) store.Set(names.count, AnyBytes(Below(6)));
        }
        if (OneIn(3)) driver.shared.Set("QIEData", AnyBytes(Below(8000)));

        const auto user = ReadUserRecords<SecurityWatermarkRecord>(driver).records;
        const auto shared = ReadSharedRecords<SecurityWatermarkRecord>(driver, block.temporaryLists).records;
        const Bytes sharedData = driver.shared.Get(kListValues[0].data);
        PrintJob();

        // A job may drop an editor image that is no longer listed, but what it writes keeps every other
        // entry that it read.
        const auto isKept = [](const SecurityWatermarkRecord& record, const auto& records) {
            return (record.type == WatermarkType::Image && record.predefined) ||
                   std::ranges::any_of(records, [&](const SecurityWatermarkRecord& other) {
                       return FieldText(other.name) == FieldText(record.name);
                   });
        };
        const auto userAfter = ReadUserRecords<SecurityWatermarkRecord>(driver).records;
        for (const SecurityWatermarkRecord& record : user) EXPECT_TRUE(isKept(record, userAfter)) << round;
        if (driver.shared.Get(kListValues[0].data) == sharedData) continue;
        const auto sharedAfter = ReadSharedRecords<SecurityWatermarkRecord>(driver, false).records;
        for (const SecurityWatermarkRecord& record : shared)
            EXPECT_TRUE(isKept(record, sharedAfter)) << round;
    }
}

TEST_F(BadInput, LibraryAnswersAreCheckedBeforeUse) {
    // The fonts that a new request removes first.
    constexpr size_t kFontRemovals = 63;
    constexpr RasterSize kPage{4800, 6600};
    UseRoundPage();
    for (int round = 0; round < kRounds; ++round) {
        pageDescription = OneIn(3) ? kRasterPage : kPclXlPage;
        driver.UI().RendersPageImage().Set(OneIn(2));
        AnswerAnyhow(library, *this);
        const auto option = static_cast<MarkKind>(1 + Below(2));
        Choose(option);
        // A page carries no more of the library's bytes than it gave, whatever size it claims afterwards.
        const bool isStreamed = option == MarkKind::Watermark && !driver.UI().RendersPageImage();
        for (const standin::JobOutput& page : PrintJob().pages) {
            if (isStreamed) {
                EXPECT_LE(page.Stream().size(), kFontRemovals + library.stream.size()) << round;
                continue;
            }
            // A picture goes to the printer as patterns of its rows, in order, or to the host as a mask
            // of the page, whole.
            const PclXlJob painted = PclXlJob::ReadFragment(page.Stream());
            EXPECT_THAT(painted.faults, IsEmpty()) << round;
            Bytes rows;
            for (const Raster& pattern : painted.pages.at(0).patterns)
                rows.insert(rows.end(), pattern.bits.begin(), pattern.bits.end());
            const ByteView given = library.raster.bits;
            EXPECT_TRUE(rows.size() <= given.size() && std::ranges::equal(rows, given.first(rows.size())))
                << round;
            for (const standin::DrawnMask& mask : page.masks) {
                EXPECT_EQ((RasterSize{mask.width, mask.height}), kPage) << round;
                EXPECT_EQ(mask.bits.size(), kPage.ByteCount()) << round;
            }
        }
    }
}

TEST_F(BadInput, DamagedImagesAndTilesAreRefused) {
    Raster picture{{40, 30}, Bytes(RasterSize{40, 30}.ByteCount(), 0xA5)};
    const Bytes bmp = BmpFile(picture, {.infoSize = 108});
    for (int round = 0; round < kRounds; ++round) {
        const Bytes file = OneIn(4) ? AnyBytes(Below(300)) : Damaged(bmp);
        folder.Write(kCustomTileFile, file);
        watermark.type = OneIn(2) ? WatermarkType::Image : WatermarkType::Text;
        watermark.pattern = OneIn(2) ? Pattern::Custom : Pattern::Gear;
        SetFieldText(watermark.imagePath, folder.Write(L"mine.bmp", file));
        pageDescription = OneIn(2) ? kRasterPage : kPclXlPage;
        Choose(MarkKind::Watermark);
        const JobResult printed = PrintJob();

        // An image that cannot be read cancels the job before its first mark; any other job is marked.
        EXPECT_NE(printed.cancelled, printed.MarkedPages() > 0) << round;
        EXPECT_TRUE(!printed.cancelled || watermark.type == WatermarkType::Image) << round;
        // What the library gets is a whole 1-bit image, or none.
        for (const RecordingLibrary::Call& call : library.calls) {
            const PatternForm& form = call.record.pattern;
            if (!form.imageBits) continue;
            const RasterSize size{static_cast<int32_t>(form.imageWidth),
                                  static_cast<int32_t>(form.imageHeight)};
            EXPECT_TRUE(size.IsSound()) << round;
            EXPECT_EQ(form.imageSize, size.ByteCount()) << round;
        }
    }
}

class BadSample : public PrinterTest, protected RandomInput {
protected:
    BadSample() { messages.acceptAny = true; }

    RecordingLibrary library{folder, GetModuleHandleW(nullptr)};
    standin::Spooler spooler{Modules()};
};

// A damaged entry, asked for with any contrast and shading, and printed from any answers.
TEST_F(BadSample, PrintsOrRefusesAndClosesThePrinter) {
    for (int round = 0; round < kRounds; ++round) {
        auto watermark = AnyRecord<SecurityWatermarkRecord>();
        for (auto& text : watermark.lineTexts) FillText(text);
        SetFieldText(watermark.face, OneIn(2) ? "Arial" : "No such face");
        AnswerAnyhow(library, *this);
        spooler.jobs.clear();
        CSecurityPkg().PrintCalibrationPage(driver, watermark, AnyNumber(),
                                            static_cast<Shading>(AnyNumber()));
        EXPECT_FALSE(spooler.IsPrinterOpen()) << round;
        EXPECT_LE(spooler.jobs.size(), 1U) << round;
    }
}

// The per-user values of the login, the accounting code and the notice address, of any size and content.
class BadUserValues : public PrinterTest, protected RandomInput {
protected:
    static constexpr wchar_t kKey[] = L"SOFTWARE\\Voltaro Pell";

    BadUserValues() {
        RegDeleteTreeW(HKEY_CURRENT_USER, kKey);
        ui.Login().Set(true);
        ui.FinishNotice().Set(true);
        SetFieldText(ui.ManagerCode(), "1234");
        device.SendsFinishNotice().Set(true);
        device.KeepsAccounts().Set(true);
        device.TakesManagerCode().Set(true);
    }
    ~BadUserValues() override { RegDeleteTreeW(HKEY_CURRENT_USER, kKey); }

    JobControlUI ui{driver};
    JobControlDevice device{driver};
};

TEST_F(BadUserValues, KeepEveryJobControlLineWhole) {
    const std::wstring key = kKey + (L'\\' + driver.name);
    for (int round = 0; round < kRounds; ++round) {
        // With accounting, the login is not the user's.
        ui.JobAccounting().Set(OneIn(2));
        for (const char* name : {kUserLoginSwitch, kLoginIdValue, kLoginPasswordValue, kJobAccountSwitch,
                                 kJobAccountValue, kEmailValue}) {
            const Bytes value = OneIn(3) ? Bytes{1, 0, 0, 0} : AnyBytes(Below(OneIn(4) ? 3000 : 40));
            RegSetKeyValueA(HKEY_CURRENT_USER, Narrow(key, CP_ACP).c_str(), name, REG_BINARY, value.data(),
                            static_cast<DWORD>(value.size()));
        }
        std::string header;
        CSecPkgPJL(driver, [&](std::string_view piece) { header += piece; }).WriteJobHeader();

        // After the language switch and the universal exit, lines of job control up to the one that enters
        // the printer language, each with no control character and either no string or one that ends.
        constexpr std::string_view kExit = "\x1B%-12345X";
        const size_t exit = header.find(kExit);
        ASSERT_NE(exit, header.npos) << round;
        std::string_view rest = std::string_view(header).substr(exit + kExit.size());
        for (std::string_view line; !line.starts_with("@PJL ENTER LANGUAGE=");) {
            const size_t end = rest.find("\r\n");
            ASSERT_NE(end, rest.npos) << round;
            line = rest.substr(0, end);
            ASSERT_TRUE(line.starts_with("@PJL ")) << round << ": " << line;
            EXPECT_TRUE(std::ranges::none_of(line, [](char c) { return static_cast<uint8_t>(c) < 0x20; }))
                << round << ": " << line;
            // Only the login's values escape their quotes.
            const bool escapes = line.starts_with("@PJL SET QLOGIN") || line.starts_with("@PJL SET USERNAME");
            size_t quotes = 0;
            for (bool escaped = false; const char c : line) {
                quotes += c == '"' && !escaped;
                escaped = escapes && quotes == 1 && c == '\\' && !escaped;
            }
            EXPECT_TRUE(quotes == 0 || quotes == 2) << round << ": " << line;
            rest.remove_prefix(end + 2);
        }
    }
}

}  // namespace
