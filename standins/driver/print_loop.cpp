/*
 * Takes the module through a print job. PrintJob creates the feature set and hands over to
 * PrintLoop, which announces the job and then calls the module before and after the content of
 * each document page. The module's output is collected in the Sheet, while the Job carries the
 * flags, scale and page bitmap for the page at hand. Content is not kept: a Sheet records only
 * which page went where, and DrawContent draws it from that whenever it is needed.
 */
#include "driver/print_loop.h"

#include <algorithm>
#include <stdexcept>

#include "base/code_page.h"
#include "driver/sample_document.h"

namespace standin {
namespace {

// The host prints in gray on a printer without colour, and for a job that asks for none in any of its ways.
bool PrintsInColor(Driver& driver) {
    const PrivateDevMode settings = driver.Settings();
    // The lock counts only as long as the job's private settings do not lift it.
    const bool locked = driver.UI().ColorLock() && !settings.LiftsColorLock();
    const bool askedByHost = driver.Device().HonoursMonochromeRequest() && driver.UI().AsksForMonochrome();
    const bool askedByJob = settings.Color() == ColorMode::Monochrome ||
                            (settings.Color() == ColorMode::Automatic && settings.AutomaticIsMonochrome());
    return driver.Device().PrintsColor() && !locked && !askedByHost && !askedByJob;
}

Sheet NewSheet(Job& job) {
    // PrintLoop may have turned this flag away from the document's orientation. All three geometry
    // calls take the same value, so that size, paper and origin describe the same sheet.
    const uint32_t orientation = job.Flags().Orientation();
    Sheet sheet{};
    SIZE printable{};
    job.driver.GetPageGeometry1(&printable, orientation, 0);
    job.driver.GetPageGeometry2(&sheet.paper, orientation);
    job.driver.GetPageGeometry3(&sheet.origin, orientation);
    sheet.printable = {printable.cx, printable.cy};
    sheet.inColor = PrintsInColor(job.driver);
    return sheet;
}

// How the driver puts pages of portrait documents on a sheet; landscape ones exchange columns and rows.
// A grid of other than as many columns as rows turns the sheet, so that each page keeps its size.
struct Grid {
    int columns, rows;
};
// Runs parallel to kPagesPerSheet: six pages are the fourth entry there, and the fourth here is
// three columns by two rows.
constexpr Grid kGrids[] = {{1, 1}, {2, 1}, {2, 2}, {3, 2}, {4, 2}, {3, 3}, {4, 3}, {4, 4}, {5, 5}};
static_assert(std::size(kGrids) == std::size(kPagesPerSheet));

Grid GridFor(int pagesPerSheet, uint32_t documentOrientation) {
    // The number must be in kPagesPerSheet, or the index runs past the grids. PrintLoop replaces
    // other numbers with 1 before it calls.
    const Grid grid = kGrids[std::ranges::find(kPagesPerSheet, pagesPerSheet) - std::begin(kPagesPerSheet)];
    return documentOrientation == DMORIENT_LANDSCAPE ? Grid{grid.rows, grid.columns} : grid;
}

uint32_t Turned(uint32_t orientation) {
    return orientation == DMORIENT_LANDSCAPE ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE;
}

// The page, in the proportions of the document's printable area, as large as its cell allows and in
// its middle. The cells run along the rows, the top row first.
RECT PlaceOnSheet(RasterSize area, SIZE page, Grid grid, int index) {
    // Whole dots only: what the division leaves over stays empty at the right and bottom edges.
    const SIZE cell{area.width / grid.columns, area.height / grid.rows};
    // Compares the two proportions by cross-multiplication, in 64 bits because products of dot
    // counts can outgrow 32.
    const bool fitsWidth = static_cast<int64_t>(page.cx) * cell.cy >= static_cast<int64_t>(page.cy) * cell.cx;
    const SIZE fitted = fitsWidth ? SIZE{cell.cx, MulDiv(page.cy, cell.cx, page.cx)}
                                  : SIZE{MulDiv(page.cx, cell.cy, page.cy), cell.cy};
    // For example, a page of 4800 x 6400 in a 2 x 1 grid on 6400 x 4800 has cells of 3200 x 4800.
    // It fits the width, becomes 3200 x 4267, and index 1 lands at (3200, 266).
    const POINT at{index % grid.columns * cell.cx + (cell.cx - fitted.cx) / 2,
                   index / grid.columns * cell.cy + (cell.cy - fitted.cy) / 2};
    return {at.x, at.y, at.x + fitted.cx, at.y + fitted.cy};
}

// Eight bits a pixel, the bottom row first.
PageBitmap ToPageBitmap(const Raster& content) {
    const auto [width, height] = content.size;
    PageBitmap page(width, height, 8);
    for (int y = 0; y < height; ++y) {
        const uint8_t* const row = content.View().Row(y).data();
        uint8_t* const pixels = &page.bits[static_cast<size_t>(height - 1 - y) * width];
        // The leftmost pixel is the highest bit, so pixel 10 is bit 0x20 of byte 1. A set bit
        // becomes 0xFF, a clear one 0.
        for (int x = 0; x < width; ++x) pixels[x] = row[x / 8] & 0x80 >> x % 8 ? 0xFF : 0;
    }
    return page;
}

// Keeps references to the package, the job and the callback, which must outlive it. For its
// lifetime the job's orientation flag may differ from the document's.
class PrintLoop {
public:
    PrintLoop(CApiSecurityPkg& package, Job& job, uint32_t pageDescription, const BeforePage& beforePage)
        : m_package(package),
          m_job(job),
          m_pageDescription(pageDescription),
          m_beforePage(beforePage),
          m_pagesPerSheet(std::ranges::count(kPagesPerSheet, job.driver.Settings().PagesPerSheet())
                              ? job.driver.Settings().PagesPerSheet()
                              : 1),
          m_documentOrientation(job.Flags().Orientation()),
          m_grid(GridFor(m_pagesPerSheet, m_documentOrientation)) {
        // Asks with the document's own orientation, since the page keeps its proportions even when
        // the sheet is turned below.
        job.driver.GetPageGeometry1(&m_page, m_documentOrientation, 0);
        // The module marks the sheet, so it learns the sheet's orientation while the job prints.
        if (m_grid.columns != m_grid.rows) job.Flags().Orientation().Set(Turned(m_documentOrientation));
    }
    PrintLoop(const PrintLoop&) = delete;
    PrintLoop& operator=(const PrintLoop&) = delete;
    // Gives the job its orientation back however the run ends, by cancellation or exception too.
    // Otherwise the next loop would take the turned value for the document's.
    ~PrintLoop() { m_job.Flags().Orientation().Set(m_documentOrientation); }

    PrintedJob Run(int pageCount) {
        m_package.SetJobObject(&m_job);
        m_package.ResetJob();
        m_package.SetJobName(Narrow(m_job.documentName, CP_UTF8).c_str());
        m_package.Attach(m_pageDescription, nullptr, &m_job);

        PrintedJob printed;
        // Five pages at two a sheet give the runs 1-2, 3-4 and 5, the last cut short by the
        // minimum.
        for (int first = 1; first <= pageCount; first += m_pagesPerSheet) {
            const int last = std::min(first + m_pagesPerSheet - 1, pageCount);
            // Colour is decided here, before the callback for the sheet's first page, so settings
            // changed there affect it from the next sheet on.
            Sheet sheet = NewSheet(m_job);
            for (int number = first; number <= last; ++number) {
                if (m_beforePage) m_beforePage(number);
                // The two flags bracket a sheet, not the job. A sheet with a single page has both
                // set.
                m_job.Flags().RunStart().Set(number == first);
                m_job.Flags().RunEnd().Set(number == last);
                PrintPage(sheet, number);
                printed.cancelled = m_package.IsCancelled();
                if (printed.cancelled) return printed;
            }
            printed.sheets.push_back(std::move(sheet));
        }
        return printed;
    }

private:
    void PrintPage(Sheet& sheet, int number) {
        const HostPageRecord record{static_cast<uint32_t>(number), 0};
        // The page joins the sheet only after the first pass, so the number of pages so far is its
        // index in the grid.
        RECT place = PlaceOnSheet(sheet.printable, m_page, m_grid, static_cast<int>(sheet.pages.size()));
        // Clears what the previous page may have left, before the module is asked about this one.
        m_job.Scaling().HasScale().Set(false);
        if (m_package.IsPageReduced(&m_job, number, &record)) {
            // Changes the place itself, so both passes and the recorded page use the reduced one.
            m_package.ComputeReduction(m_pagesPerSheet > 1, m_job.Flags().RunStart(), &place);
        }

        // The first pass runs without a bitmap, and the one from the previous sheet must not
        // linger.
        m_job.pageBitmap.reset();
        Pass(kPassBeforeContent, record, place, sheet.under);
        sheet.pages.push_back({number, place});
        // DrawContent draws the recorded pages, so this has to follow the push_back. Waiting for
        // the end of the run gives one bitmap with all the sheet's pages.
        if (m_pageDescription == kRasterPage && m_job.Flags().RunEnd()) {
            m_job.pageBitmap = ToPageBitmap(sheet.DrawContent());
        }
        Pass(kPassAfterContent, record, place, sheet.over);
    }

    // The job's output joins what the sheet has from that pass.
    void Pass(int32_t pass, const HostPageRecord& record, const RECT& place, JobOutput& output) {
        // Lends the sheet's output to the job for the call, so that several pages on a sheet add
        // to the same one. The second swap returns it.
        std::swap(m_job.output, output);
        m_package.OnPage(m_pageDescription, &m_job.page, &m_job, pass, &place, nullptr, record.number,
                         &record);
        std::swap(m_job.output, output);
    }

    CApiSecurityPkg& m_package;
    Job& m_job;
    uint32_t m_pageDescription;
    const BeforePage& m_beforePage;
    int m_pagesPerSheet;
    uint32_t m_documentOrientation;
    Grid m_grid;
    SIZE m_page{};  // The document's printable area.
};

}  // namespace

// Draws afresh on each call, so callers that need the result repeatedly should keep it.
Raster Sheet::DrawContent() const {
    Stencil content(printable);
    for (const PlacedPage& page : pages) DrawDocumentPage(content, page.place, page.number);
    return content.Pixels();
}

PrintedJob PrintJob(const PlugIn& plugin, Job& job, int pageCount, uint32_t pageDescription,
                    const BeforePage& beforePage) {
    const auto package = plugin.Create<CApiSecurityPkg>("CSecurityPkg");
    if (!package) throw std::runtime_error("the module has no feature set");
    job.driver.UI().RendersPageImage().Set(pageDescription == kRasterPage);
    // The loop is a temporary: it restores the orientation flag before the package is released.
    return PrintLoop(*package, job, pageDescription, beforePage).Run(pageCount);
}

}  // namespace standin
