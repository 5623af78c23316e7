// Pages driven through the module's slots, against a library that answers at once.
#include "bench.h"

#include <psapi.h>

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "driver/import_redirect.h"
#include "driver/job.h"
#include "formats/raster.h"
#include "host/driver_files.h"
#include "module/default_records.h"
#include "module/stored_lists.h"

namespace {

constexpr int kRuns = 40;
// Half of it is no whole number of bytes, which is the slowest to lay.
constexpr RasterSize kTile{200, 200};

int g_libraryCalls = 0;

void AnswerAtOnce(SecurityPackageRecord* request) {
    ++g_libraryCalls;
    request->outputWidth = kTile.width;
    request->outputHeight = kTile.height;
    request->outputSize = kTile.ByteCount();
}

// The compiler cannot see through this, and so cannot drop a copy that nobody reads.
void* (*volatile g_memcpy)(void*, const void*, size_t) = std::memcpy;

double WarmCopy(size_t size) {
    const Bytes from(size, 1);
    Bytes to(size, 2);
    return BestOf(kRuns, [&] { g_memcpy(to.data(), from.data(), size); });
}

void AllocateAndCopy(ByteView from) {
    g_memcpy(std::make_unique_for_overwrite<uint8_t[]>(from.size()).get(), from.data(), from.size());
}

double Median(std::vector<double> times) {
    std::ranges::sort(times);
    return times[times.size() / 2];
}

class BenchJob {
public:
    BenchJob(const standin::PlugIn& plugin, const std::wstring& directory, MarkKind option,
             uint32_t pageDescription)
        : driver(directory),
          m_pageDescription(pageDescription),
          m_package(plugin.Create<CApiSecurityPkg>("CSecurityPkg")) {
        driver.SetBlock({.on = true, .option = option});
    }

    // Stores the built-in watermarks, overprinted and with that pattern.
    void StoreOverprints(Pattern pattern) {
        auto records = MakeDefaultWatermarks(driver, CResourceHandler::For(driver).get());
        for (SecurityWatermarkRecord& record : records) {
            record.overprint = true;
            record.pattern = pattern;
        }
        const auto store = [&](const char* name, const auto& value) {
            const auto* const bytes = reinterpret_cast<const uint8_t*>(&value);
            driver.values[name].assign(bytes, bytes + sizeof value);
        };
        store(StoredList<SecurityWatermarkRecord>::kNames.count, static_cast<DWORD>(records.size()));
        store(StoredList<SecurityWatermarkRecord>::kNames.data, records);
    }

    // In colours that change from pixel to pixel, white among them.
    void RenderPageImage() {
        driver.UI().RendersPageImage().Set(true);
        std::minstd_rand random;
        for (uint8_t& byte : job.pageBitmap.emplace(Page().width, Page().height, 24).bits)
            byte = random() % 4 ? 0xFF : 0;
    }

    RasterSize Page() {
        SIZE printable{};
        driver.GetPageGeometry1(&printable, DMORIENT_PORTRAIT, 0);
        return {printable.cx, printable.cy};
    }

    // Past the pages on which the library is first asked. Only their output is kept, to see that there is
    // any.
    void Start() {
        m_package->Attach(0, nullptr, &job);
        for (int page = 0; page < 3; ++page) PrintPage();
        const standin::JobOutput& output = job.output;
        const bool hasMasks = output.masks.size() == m_number && !output.masks.back().bits.empty();
        Require(m_pageDescription == kRasterPage ? hasMasks : output.writes.size() >= m_number);
        job.keepsBytes = false;
    }

    void PrintUnchangedPage() { PrintExpectingCalls(0); }
    // A turned page needs new output, and a new mask.
    void PrintTurnedPage() {
        job.Flags().Orientation().Set(job.Flags().Orientation() == DMORIENT_PORTRAIT ? DMORIENT_LANDSCAPE
                                                                                     : DMORIENT_PORTRAIT);
        PrintExpectingCalls(2);
    }
    // Another watermark needs new output, which is fitted to the mask that is there.
    void PrintWithOtherWatermark() {
        driver.Block()->watermarkIndex ^= 1;
        PrintExpectingCalls(2);
    }

    BenchDriver driver;
    standin::Job job{driver};

private:
    static void Require(bool asMeant) {
        if (!asMeant) throw std::runtime_error("a page was not marked in the way that its row is to measure");
    }

    void PrintPage() {
        const HostPageRecord record{++m_number, 0};
        const RECT rectangle{};
        for (const int32_t pass : {kPassBeforeContent, kPassAfterContent}) {
            m_package->OnPage(m_pageDescription, &job.page, &job, pass, &rectangle, nullptr, m_number,
                              &record);
        }
    }

    void PrintExpectingCalls(int calls) {
        g_libraryCalls = 0;
        PrintPage();
        Require(g_libraryCalls == calls && job.output.bracketsClosed == static_cast<int>(m_number));
    }

    uint32_t m_pageDescription;
    uint32_t m_number = 0;
    UniqueInterface<CApiSecurityPkg> m_package;
};

// A tile of an odd width in the driver directory, unless it has a tile of its own.
class CustomTileFile {
public:
    explicit CustomTileFile(const std::wstring& directory) {
        if (std::filesystem::exists(directory + kCustomTileFile)) return;
        m_path = directory + kCustomTileFile;
        const BITMAPINFOHEADER info{sizeof info, 75, 75, 1, 1};
        std::string file(sizeof(BITMAPFILEHEADER), '\0');
        file.append(reinterpret_cast<const char*>(&info), sizeof info);
        file.append(2 * sizeof(RGBQUAD) + RowStride(info.biWidth) * info.biHeight, '\x33');
        std::ofstream(m_path, std::ios::binary) << file;
    }
    ~CustomTileFile() { DeleteFileW(m_path.c_str()); }

private:
    std::filesystem::path m_path;
};

double Megabytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<double>(counters.WorkingSetSize) / (1 << 20);
}

void MeasureUnchangedPages(const standin::PlugIn& plugin, const std::wstring& directory) {
    const struct {
        const char* work;
        MarkKind option;
        uint32_t pageDescription;
        std::function<void(BenchJob&)> prepare;
    } kRows[] = {
        {"Unchanged page: watermark in the stream", MarkKind::Watermark, kPclXlPage, [](BenchJob&) {}},
        {"Unchanged page: overprint as a pattern", MarkKind::Watermark, kPclXlPage,
         [](BenchJob& bench) { bench.StoreOverprints(kDefaultPattern); }},
        {"Unchanged page: overprint as a mask", MarkKind::Watermark, kRasterPage,
         [](BenchJob& bench) { bench.StoreOverprints(kDefaultPattern); }},
        {"Unchanged page: tracking, with a page image", MarkKind::IDTracking, kRasterPage,
         [](BenchJob& bench) { bench.RenderPageImage(); }},
    };
    for (const auto& row : kRows) {
        BenchJob bench(plugin, directory, row.option, row.pageDescription);
        row.prepare(bench);
        bench.Start();
        PrintRow({row.work, BestOf(kRuns, [&] { bench.PrintUnchangedPage(); }), "warm memcpy of a mask",
                  WarmCopy(bench.Page().ByteCount()), 5});
    }
}

// New memory costs a page fault every 4 KB, which is most of both the figure and its floor, and varies
// with the machine's load. So the two take turns, and a second row shows the work without those faults.
void MeasureFreshMask(const standin::PlugIn& plugin, const std::wstring& directory, const char* work,
                      Pattern pattern, double limit) {
    BenchJob bench(plugin, directory, MarkKind::Watermark, kRasterPage);
    bench.StoreOverprints(pattern);
    bench.Start();
    const Bytes mask(bench.Page().ByteCount(), 1);
    double figure = DBL_MAX;
    double floor = DBL_MAX;
    for (int run = 0; run < kRuns; ++run) {
        figure = std::min(figure, TimeOf([&] { bench.PrintTurnedPage(); }));
        floor = std::min(floor, TimeOf([&] { AllocateAndCopy(mask); }));
    }
    PrintRow({work, figure, "allocate and copy a mask", floor, limit});
    PrintRow({"  to a mask that is already in memory",
              BestOf(kRuns, [&] { bench.PrintWithOtherWatermark(); }), "warm memcpy of a mask",
              WarmCopy(mask.size())});
}

void MeasureContentMask(const standin::PlugIn& plugin, const std::wstring& directory) {
    BenchJob bench(plugin, directory, MarkKind::IDTracking, kPclXlPage);
    bench.RenderPageImage();
    bench.Start();
    PrintRow({"Content mask of a 24-bit page", BestOf(kRuns, [&] { bench.PrintTurnedPage(); }),
              "memcpy of that page", WarmCopy(bench.job.pageBitmap->bits.size()), 2});
}

// The limits leave room for the clock's noise and for a few pages of memory.
void MeasureLongJob(const standin::PlugIn& plugin, const std::wstring& directory) {
    BenchJob longJob(plugin, directory, MarkKind::Watermark, kPclXlPage);
    BenchJob newJob(plugin, directory, MarkKind::Watermark, kPclXlPage);
    for (BenchJob* const bench : {&longJob, &newJob}) {
        bench->StoreOverprints(kDefaultPattern);
        bench->Start();
    }
    for (int page = 0; page < 1000; ++page) longJob.PrintUnchangedPage();
    const double firstMemory = Megabytes();
    for (int page = 1000; page < 9000; ++page) longJob.PrintUnchangedPage();

    // The machine's speed drifts, so the last thousand take turns with the first thousand of a like job.
    // Medians, since one quick page says nothing of the others.
    std::vector<double> first(1000);
    std::vector<double> last(1000);
    for (int page = 0; page < 1000; ++page) {
        first[page] = TimeOf([&] { newJob.PrintUnchangedPage(); });
        last[page] = TimeOf([&] { longJob.PrintUnchangedPage(); });
    }
    PrintRow({"10,000 pages: a page of the last thousand", Median(last), "one of the first thousand",
              Median(first), 1.1});
    PrintRow({"10,000 pages: memory at the end", Megabytes(), "after the first thousand", firstMemory, 1.01,
              "MB"});
}

}  // namespace

void MeasurePrinting(const standin::PlugIn& plugin, const std::wstring& directory) {
    const auto library = standin::ReplaceExport({plugin.Module()}, kCreatePackageDataExport, AnswerAtOnce);
    const CustomTileFile tile(directory);

    MeasureUnchangedPages(plugin, directory);
    MeasureFreshMask(plugin, directory, "Fitting a tile to a fresh mask", kDefaultPattern, 3);
    MeasureFreshMask(plugin, directory, "The same with the custom tile", Pattern::Custom, 6);
    MeasureContentMask(plugin, directory);
    MeasureLongJob(plugin, directory);
}
