// Whole jobs, as the stand-in driver prints them with the module and the stand-in libraries.
#include <bit>
#include <functional>

#include "driver/sheet_output.h"
#include "driver/spool_directory.h"
#include "driver/spooler.h"
#include "formats/text.h"
#include "module/colors.h"
#include "module/default_records.h"
#include "module/stored_lists.h"
#include "printing/security_pkg.h"
#include "support/pclxl_job.h"
#include "support/printer_test.h"

namespace {

using namespace standin;
using testing::ElementsAre;
using testing::IsEmpty;

// Prints whole jobs through the plug-in and checks what arrives, either as sheets with their masks
// or as a PCL XL stream that is parsed again. A test edits a record, Choose stores it in the
// driver's settings and points the plug-in's block at it, and Print hands that block to the driver
// before the first page. Tests that change the mark between pages must therefore choose and set
// the block again in a callback. Some tests replace the library function that the plug-in looks
// up, and share its address and the recorded lines through globals.
constexpr int kResolution = 300;

class WholeJob : public PrinterTest {
protected:
    WholeJob() {
        // Both directions must equal the resolution that PrintAndRead passes to the encoder, or
        // the stream would be written for another one than the job was printed at.
        ResolutionRecord::Of(driver).X().Set(kResolution);
        ResolutionRecord::Of(driver).Y().Set(kResolution);
    }

    // Stores the record as the only entry of the list for its type, so a second call replaces the
    // first. The record type also decides at compile time which kind of mark the block switches
    // on.
    template <class Record>
    void Choose(const Record& record) {
        driver.user.SetDword(StoredList<Record>::kNames.count, 1);
        driver.user.Set(StoredList<Record>::kNames.data, BytesOf(record));
        block.on = true;
        block.option = std::is_same_v<Record, IDTrackingRecord> ? MarkKind::IDTracking : MarkKind::Watermark;
        // The built-in watermarks take the indexes below this one, so it names the first stored
        // entry. Both indexes are set, whichever kind was chosen.
        block.watermarkIndex = block.idTrackingIndex = kBuiltInWatermarks;
        SetFieldText(block.entryName, FieldText(record.name));
    }

    // Each call makes a Job of its own, so nothing of the job carries over between two prints in
    // one test. The block is set once, before the first page.
    PrintedJob Print(int pageCount, uint32_t pageDescription = kPclXlPage,
                     const BeforePage& beforePage = {}) {
        driver.SetBlock(block);
        Job job(driver);
        return PrintJob(plugin, job, pageCount, pageDescription, beforePage);
    }

    // Encodes the printed sheets and reads the stream back. Faults are reported without stopping,
    // so the caller's own checks still run and tell more about what went wrong.
    PclXlJob PrintAndRead(int pageCount, const BeforePage& beforePage = {}) {
        PclXlJob job =
            PclXlJob::Read(EncodePclXlJob(Print(pageCount, kPclXlPage, beforePage).sheets, kResolution));
        EXPECT_THAT(job.faults, IsEmpty());
        return job;
    }

    SecurityPkgPluginData block;
    // The default is a text watermark with a footer, which brings three fonts into the stream:
    // text, pattern and footer. Tests that count fonts rely on this.
    SecurityWatermarkRecord watermark{.name = L"Draft",
                                      .color = MakeRecordColor(kCyan, L""),
                                      .contrast = 4,
                                      .type = WatermarkType::Text,
                                      .lineTexts = {L"Draft"},
                                      .lineKinds = {InfoItemKind::UserText},
                                      .face = "Arial",
                                      .size = 48,
                                      .footer = true};
    IDTrackingRecord tracking{.name = L"Who", .itemKinds = {InfoItemKind::JobName}};
};

// Holds the real library function from the moment the plug-in looks it up. It is a global because
// the functions that take its place are plain function pointers and cannot capture anything.
CreatePackageDataFunction* g_library = nullptr;

// A result and an output size of 0 tell the plug-in that there is nothing to put on the page. All
// other requests go on to the real function unchanged.
void AnswerOrNot(SecurityPackageRecord* request) {
    if (request->mode == PackageMode::Tracking || FieldText(request->pattern.lines[0]) == L"Nothing") {
        request->result = 0;
        request->outputSize = 0;
        return;
    }
    g_library(request);
}

// The stand-in libraries, but with nothing to put on a page for a tracking mark or the text "Nothing".
ImportRedirect AnswerNothingForSome(const PlugIn& plugin) {
    // Only the plug-in's import is redirected, so the calls to GetProcAddress inside the lambda
    // reach the real one. The redirect has to be held in a variable while the job prints.
    return REDIRECT_IMPORT({plugin.Module()}, GetProcAddress, [](HMODULE library, const char* name) {
        // An export can also be asked for by number, in which case the name is no readable string.
        // This test must come before the comparison.
        if (IS_INTRESOURCE(name) || std::string_view(name) != kCreatePackageDataExport)
            return GetProcAddress(library, name);
        g_library = FindExport<CreatePackageDataFunction>(library, name);
        return std::bit_cast<FARPROC>(&AnswerOrNot);
    });
}

// A watermark's three lines and its footer.
using Lines = std::vector<std::wstring>;
// Global for the same reason as the library pointer, so it outlives a test and has to be cleared
// before each recording.
std::vector<Lines> g_lines;

void RecordLines(SecurityPackageRecord* request) {
    // A request without an output buffer is passed on but not listed. That way a watermark whose
    // library call is made first without and then with a buffer appears once.
    if (request->output && request->mode != PackageMode::Tracking) {
        const PatternForm& form = request->pattern;
        Lines& lines = g_lines.emplace_back();
        // The texts are copied before the call, so the list shows what the plug-in asked for
        // whatever happens to the request later.
        for (const auto& line : form.lines) lines.emplace_back(FieldText(line));
        lines.emplace_back(FieldText(form.footer));
    }
    g_library(request);
}

// The stand-in libraries, and the lines and footer of each watermark that they put on a page.
ImportRedirect RecordWatermarkLines(const PlugIn& plugin) {
    g_lines.clear();
    return REDIRECT_IMPORT({plugin.Module()}, GetProcAddress, [](HMODULE library, const char* name) {
        if (IS_INTRESOURCE(name) || std::string_view(name) != kCreatePackageDataExport)
            return GetProcAddress(library, name);
        g_library = FindExport<CreatePackageDataFunction>(library, name);
        return std::bit_cast<FARPROC>(&RecordLines);
    });
}

// A sheet counts as marked when it has pattern fills. A mark that reaches the page as an image is
// not seen here and needs a check of its own.
std::vector<bool> MarkedSheets(const PclXlJob& job) {
    std::vector<bool> marked;
    marked.reserve(job.pages.size());
    for (const PclXlJob::Page& page : job.pages) marked.push_back(page.patternFills > 0);
    return marked;
}

TEST_F(WholeJob, PlainWatermarkIsSoundPclXlOnTheSelectedPages) {
    Choose(watermark);
    block.pageSelection = PageSelection::Specified;
    // Of five pages the range takes 1, 3 and 4, so a list, a gap and a span are covered together.
    SetFieldText(block.pageRange, "1,3-4");
    EXPECT_THAT(MarkedSheets(PrintAndRead(5)), ElementsAre(true, false, true, true, false));
}

TEST_F(WholeJob, OverprintDefinesTheFooterFontBeforeEachRemoval) {
    watermark.overprint = true;
    Choose(watermark);
    const PclXlJob job = PrintAndRead(3);
    EXPECT_THAT(MarkedSheets(job), ElementsAre(true, true, true));
    // Three pages give three removals of the footer font and leave no font defined at the end, so
    // each page cleans up after itself.
    EXPECT_EQ(job.removedFonts, std::vector<std::string>(3, "PCLXLFOOTFONT"));
    EXPECT_THAT(job.fonts, IsEmpty());
}

TEST_F(WholeJob, FontsAreRemovedAndDefinedAgainWhenTheWatermarkChanges) {
    // The package is driven by hand here instead of through PrintJob, because the fonts have to be
    // followed from page to page while the chosen entry changes.
    Job job(driver);
    const auto package = plugin.Create<CApiSecurityPkg>("CSecurityPkg");
    package->SetJobObject(&job);
    uint32_t number = 0;
    for (const wchar_t* name : {L"One", L"One", L"Two", L"Two", L"Overprinted"}) {
        SetFieldText(watermark.name, name);
        // The counter goes up first, so it is also the page number passed below, and only the
        // fifth page is overprinted.
        watermark.overprint = ++number == 5;
        Choose(watermark);
        driver.SetBlock(block);
        const RECT place{};
        // Each page is reported twice, before and after its content, with the same number, so
        // either pass can add its part of the mark.
        for (const int32_t pass : {kPassBeforeContent, kPassAfterContent}) {
            package->OnPage(kPclXlPage, &job.page, &job, pass, &place, nullptr, number, nullptr);
        }
    }
    // The stream holds only what the package wrote and no complete job, so it is read as a
    // fragment.
    const PclXlJob pages = PclXlJob::ReadFragment(job.output.Stream());
    EXPECT_THAT(pages.faults, IsEmpty());
    // The text font goes when "One" becomes "Two" and again when "Two" becomes the overprinted
    // entry. A page that repeats its entry keeps the font, and the overprinted one leaves none
    // behind.
    EXPECT_EQ(std::ranges::count(pages.removedFonts, "PCLXLTEXTFONT"), 2);
    EXPECT_THAT(pages.fonts, IsEmpty());
}

// An application may change the settings between pages. A page that gets nothing from its library leaves
// the fonts as they were, whether its own request would have brought other fonts or none.
TEST_F(WholeJob, FontsAreRemovedOnceAcrossAPageThatGotNothing) {
    const ImportRedirect nothing = AnswerNothingForSome(plugin);
    SecurityWatermarkRecord empty = watermark;
    SetFieldText(empty.name, L"Empty");
    SetFieldText(empty.lineTexts[0], L"Nothing");
    // Without a footer this request would need fewer fonts than the page before, which must not
    // make the plug-in remove any while the page gets nothing.
    empty.footer = false;
    SecurityWatermarkRecord other = watermark;
    SetFieldText(other.name, L"Other");
    SetFieldText(other.lineTexts[0], L"Other");

    const std::pair<const char*, std::function<void()>> betweens[] = {
        {"a tracking mark", [&] { Choose(tracking); }},
        {"a watermark without a footer", [&] { Choose(empty); }},
    };
    for (const auto& [name, chooseBetween] : betweens) {
        SCOPED_TRACE(name);
        // Runs before each page. Print has set the block only once, so the new choice needs its
        // own SetBlock to reach the plug-in.
        const PclXlJob job = PrintAndRead(3, [&](int page) {
            if (page == 1) Choose(watermark);
            if (page == 2) chooseBetween();
            if (page == 3) Choose(other);
            driver.SetBlock(block);
        });
        EXPECT_THAT(MarkedSheets(job), ElementsAre(true, false, true));
        // Each font is removed once in three pages. Page two gets nothing and must not touch them,
        // so the removal belongs to page three, where the texts change.
        EXPECT_THAT(job.removedFonts, ElementsAre("PCLXLTEXTFONT", "PCLXLPATTERNFONT", "PCLXLFOOTFONT"));
    }
}

// An entry stored by another version may hold a line of a kind that this one does not know. The page shows
// such a line empty, and so it prints: neither its stored text nor what the entry before had there.
TEST_F(WholeJob, ALineOfAKindThisVersionDoesNotKnowPrintsNothing) {
    const ImportRedirect lines = RecordWatermarkLines(plugin);
    SetFieldText(watermark.lineTexts[0], L"Secret");
    SecurityWatermarkRecord later = watermark;
    SetFieldText(later.name, L"Later");
    // A known line stands between two unknown ones, so both the first line and one behind a text
    // are checked.
    const std::pair<InfoItemKind, const wchar_t*> laterLines[] = {
        {static_cast<InfoItemKind>(255), L"Hidden"},
        {InfoItemKind::UserText, L"Shown"},
        {static_cast<InfoItemKind>(12), L"Hidden too"}};
    for (size_t i = 0; i < kWatermarkLines; ++i) {
        later.lineKinds[i] = laterLines[i].first;
        SetFieldText(later.lineTexts[i], laterLines[i].second);
    }

    const PclXlJob job = PrintAndRead(2, [&](int page) {
        Choose(page == 1 ? watermark : later);
        driver.SetBlock(block);
    });
    EXPECT_THAT(MarkedSheets(job), ElementsAre(true, true));
    // Each entry holds three lines and the footer. On page two the footer skips the unknown first
    // line and repeats "Shown", and nothing of page one's "Secret" is left.
    EXPECT_THAT(g_lines,
                ElementsAre(Lines{L"Secret", L"", L"", L"Secret"}, Lines{L"", L"Shown", L"", L"Shown"}));
}

// The white behind an upper right mark is in the colour space of the page: RGB for a job that prints in
// colour, also once it lifts the colour lock, and gray for one that asks for no colour in any of its ways.
TEST_F(WholeJob, TheWhiteBehindATrackingMarkIsInThePagesColorSpace) {
    tracking.mode = TrackingMode::UpperRight;
    tracking.color = MakeRecordColor(kCyan, L"");
    Choose(tracking);
    // Kept so that the cases below can put the setting back when they are switched off.
    const ColorMode usual = driver.Settings().Color();
    // Each case switches its settings on before the job and off after it, so the cases do not add
    // up.
    const std::pair<const char*, std::function<void(bool)>> jobs[] = {
        {"lifted",
         [&](bool on) {
             driver.UI().ColorLock().Set(on);
             driver.Settings().LiftsColorLock().Set(on);
         }},
        {"locked", [&](bool on) { driver.UI().ColorLock().Set(on); }},
        {"monochrome", [&](bool on) { driver.Settings().Color().Set(on ? ColorMode::Monochrome : usual); }},
        {"found monochrome",
         [&](bool on) {
             driver.Settings().Color().Set(on ? ColorMode::Automatic : usual);
             driver.Settings().AutomaticIsMonochrome().Set(on);
         }},
        {"asked by the host",
         [&](bool on) {
             driver.Device().HonoursMonochromeRequest().Set(on);
             driver.UI().AsksForMonochrome().Set(on);
         }},
    };
    for (const auto& [name, set] : jobs) {
        SCOPED_TRACE(name);
        set(true);
        // The test does not look at the colour space itself. A wrong one can show only as a fault
        // that PrintAndRead finds in the stream, or as a mark that is missing.
        EXPECT_THAT(MarkedSheets(PrintAndRead(1)), ElementsAre(true));
        set(false);
    }
}

TEST_F(WholeJob, EveryKindOfMarkIsSoundOnSheetsOfSeveralPages) {
    // Two pages share a sheet, so five pages make three sheets, the last one half filled, and each
    // must carry the mark.
    driver.Settings().PagesPerSheet().Set(2);
    for (const Pattern pattern : {Pattern::Wave, Pattern::Guard}) {
        for (const bool overprint : {false, true}) {
            watermark.pattern = pattern;
            watermark.overprint = overprint;
            Choose(watermark);
            EXPECT_THAT(MarkedSheets(PrintAndRead(5)), ElementsAre(true, true, true));
        }
    }
    // Without colour the white behind the mark is gray.
    for (const bool inColor : {true, false}) {
        driver.Device().PrintsColor().Set(inColor);
        for (const TrackingMode mode :
             {TrackingMode::Fast, TrackingMode::UpperRight, TrackingMode::Presentation}) {
            tracking.mode = mode;
            Choose(tracking);
            EXPECT_THAT(MarkedSheets(PrintAndRead(5)), ElementsAre(true, true, true));
        }
    }
}

TEST_F(WholeJob, WatermarkTooLargeForAPatternReachesTheJobAsAnImage) {
    watermark.overprint = true;
    watermark.footer = false;
    // At this size the overprinted text is no longer sent as a pattern but as an image. The footer
    // is off, so that it adds nothing to the sheet.
    watermark.size = 400;
    Choose(watermark);
    // The sheets are needed beside the stream, to compare the mask that was drawn with the image
    // that was written, so the encoding is done here.
    const PrintedJob printed = Print(1);
    const PclXlJob job = PclXlJob::Read(EncodePclXlJob(printed.sheets, kResolution));
    ASSERT_THAT(job.faults, IsEmpty());

    const DrawnMask& mask = printed.sheets.at(0).over.masks.at(0);
    const Raster& image = job.pages.at(0).images.at(1);
    EXPECT_EQ(image.size, printed.sheets[0].printable);
    // The mask starts with its bottom row while the image is read from the top. The first row in
    // the mask's memory must therefore equal the image's last one.
    EXPECT_TRUE(std::ranges::equal(image.View().Row(mask.height - 1),
                                   std::span(mask.bits).first(image.size.Stride())));
}

TEST_F(WholeJob, PresentationModeReducesEveryPageOfASheetAlike) {
    tracking.mode = TrackingMode::Presentation;
    Choose(tracking);
    driver.Settings().PagesPerSheet().Set(2);
    const Sheet sheet = Print(2).sheets.at(0);
    ASSERT_EQ(sheet.pages.size(), 2u);
    const RECT first = sheet.pages[0].place;
    const RECT second = sheet.pages[1].place;
    // The reduction shows in the free space that the page leaves at the bottom of the sheet. The
    // second page must have the same width and bottom edge and start no further left than where
    // the first one ends.
    EXPECT_LT(first.bottom, sheet.printable.height);
    EXPECT_EQ(second.bottom, first.bottom);
    EXPECT_EQ(second.right - second.left, first.right - first.left);
    EXPECT_GE(second.left, first.right);
}

// The pages keep the shape of the document's, on a sheet that turns where the grid needs it, and the
// module's mark covers that sheet. Other numbers print a page a sheet.
TEST_F(WholeJob, ASheetOfSeveralPagesKeepsTheirShapeAndCarriesOneMarkOverAll) {
    watermark.overprint = true;
    Choose(watermark);
    SIZE document{};
    driver.GetPageGeometry1(&document, DMORIENT_PORTRAIT, 0);
    // The cast makes this a real division; with whole numbers most of the shape would be lost.
    const auto shape = [](int width, int height) { return static_cast<double>(width) / height; };
    for (const int pages : {1, 2, 4, 6, 8, 9, 12, 16, 25}) {
        SCOPED_TRACE(pages);
        driver.Settings().PagesPerSheet().Set(pages);
        const PrintedJob printed = Print(pages, kRasterPage);
        ASSERT_EQ(printed.sheets.size(), 1U);
        const Sheet& sheet = printed.sheets[0];
        // The square numbers, 1 included, fill an upright sheet with an even grid, while 2, 6, 8
        // and 12 need it turned.
        EXPECT_EQ(sheet.paper.cx > sheet.paper.cy, pages == 2 || pages == 6 || pages == 8 || pages == 12);
        ASSERT_EQ(sheet.pages.size(), static_cast<size_t>(pages));
        for (size_t i = 0; i < sheet.pages.size(); ++i) {
            const RECT& place = sheet.pages[i].place;
            // Page places are whole pixels, so the shape can match only within a small tolerance.
            EXPECT_NEAR(shape(place.right - place.left, place.bottom - place.top),
                        shape(document.cx, document.cy), 0.01);
            EXPECT_TRUE(place.left >= 0 && place.top >= 0 && place.right <= sheet.printable.width &&
                        place.bottom <= sheet.printable.height);
            RECT overlap;
            if (i > 0) {
                // Rectangles that only share an edge do not intersect, so neighbours may touch.
                // Each page is compared with the one before it.
                EXPECT_FALSE(IntersectRect(&overlap, &place, &sheet.pages[i - 1].place));
            }
        }
        ASSERT_EQ(sheet.over.masks.size(), 1U);
        EXPECT_EQ((RasterSize{sheet.over.masks[0].width, sheet.over.masks[0].height}), sheet.printable);
    }
    // There is no grid for 3, so the three pages come out on three sheets.
    driver.Settings().PagesPerSheet().Set(3);
    EXPECT_EQ(Print(3).sheets.size(), 3U);
}

TEST_F(WholeJob, PictureShowsTheMarkInItsInkAndTheDocumentInBlack) {
    Choose(watermark);
    Picture picture = RenderSheet(Print(1, kRasterPage).sheets.at(0), 4);
    const auto share = [&](auto isColor) {
        return static_cast<double>(std::ranges::count_if(picture.Pixels(), isColor)) /
               picture.Pixels().size();
    };
    // Any tint of cyan counts: less red, with green and blue at full. It has to cover more than a
    // tenth of the picture.
    EXPECT_GT(share([](RGBQUAD c) { return c.rgbRed < 255 && c.rgbGreen == 255 && c.rgbBlue == 255; }), 0.1);
    // Cyan keeps its green at full, so a pixel with little green belongs to the document and not
    // to the mark.
    EXPECT_GT(share([](RGBQUAD c) { return c.rgbGreen < 64; }), 0.02);
    EXPECT_EQ(picture.At(5, 5), RGB(255, 255, 255));
}

TEST_F(WholeJob, BuiltInImagePrintsOnceTheSpoolerHasItAndCancelsTheJobBefore) {
    // The assignment replaces the whole block and with it any earlier choice. The index is that of
    // the last built-in entry, which needs an image file.
    block = {.on = true, .option = MarkKind::Watermark, .watermarkIndex = kBuiltInWatermarks - 1};
    messages.Expect(L"was not found");
    const PrintedJob without = Print(2);
    EXPECT_TRUE(without.cancelled);
    EXPECT_THAT(without.sheets, IsEmpty());

    // Has to stay alive while the second job prints, as that job finds the image in this
    // directory.
    const SpoolDirectory spool(Modules(), folder.Directory());
    EXPECT_EQ(Print(2, kRasterPage).sheets.at(1).over.masks.size(), 1u);
}

TEST_F(WholeJob, CalibrationSampleIsSoundPclXlWithNineSquaresThatDarken) {
    // Must exist before the calibration page is printed, because its list of jobs is where the
    // bytes are read from.
    Spooler spooler(Modules());
    ASSERT_TRUE(CSecurityPkg().PrintCalibrationPage(driver, watermark, 0, Shading::Normal));
    const PclXlJob job = PclXlJob::Read(AsBytes(spooler.jobs.at(0).bytes));
    ASSERT_THAT(job.faults, IsEmpty());

    const std::vector<Raster>& images = job.pages.at(0).images;
    // The first image on the page is not one of the squares, so it is counted here and skipped
    // below.
    ASSERT_EQ(images.size(), 1 + kContrastLevels);
    // Starting from the largest value lets the first square pass, as it has nothing to be compared
    // with.
    int whiteBefore = INT_MAX;
    for (const Raster& square : std::span(images).subspan(1)) {
        int white = 0;
        for (const uint8_t pixels : square.bits) white += std::popcount(pixels);
        // exchange returns the count of the square before and keeps the present one for the next
        // round. The comparison is strict, so two equally dark squares fail too.
        EXPECT_LT(white, std::exchange(whiteBefore, white));
    }
}

}  // namespace
