// The stand-in libraries by themselves, called as the module calls them.
#include <bit>

#include "formats/pclxl.h"
#include "formats/text.h"
#include "host/driver_files.h"
#include "host/package_request.h"
#include "support/pclxl_job.h"
#include "support/printer_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr int kPatternPeriod = 128;

// The share of the area's pixels that have ink.
double InkShare(const Raster& raster, RECT area) {
    int white = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; x += 8) white += std::popcount(raster.View().Row(y)[x / 8]);
    }
    return 1 - static_cast<double>(white) / (area.right - area.left) / (area.bottom - area.top);
}

// Of the quarter in that column and row.
double InkShare(const Raster& raster, int column, int row) {
    const int width = raster.size.width / 2;
    const int height = raster.size.height / 2;
    return InkShare(raster, {column * width, row * height, (column + 1) * width, (row + 1) * height});
}

class StandInLibrary : public PrinterTest {
protected:
    StandInLibrary() {
        form = {.patternCode = PatternForm::kNoPattern,
                .lines = {L"Copy"},
                .face = "Arial",
                .textSize = 72,
                .style = StyleCode::Bold,
                .shading = 1,
                .contrast = 5,
                .printerShading = 5,
                .firstOutput = true};
    }

    // Both calls. `between` changes the request for the second.
    Bytes Ask(const std::function<void()>& between = [] {}) {
        const bool tracking = request.mode == PackageMode::Tracking;
        const UniqueLibrary library =
            LoadSiblingLibrary(folder.Directory(), tracking ? L"XRPLID01.dll" : L"XRPLSW02.dll");
        const auto create = FindExport<CreatePackageDataFunction>(library.Get(), kCreatePackageDataExport);
        request.output = nullptr;
        request.outputSize = request.result = 0;
        create(&request);
        Bytes output(request.outputSize);
        if (output.empty()) return output;
        request.output = output.data();
        if (!tracking) {
            footer.assign(form.footerOutputSize, 0);
            form.footerOutput = footer.data();
        }
        between();
        create(&request);
        return output;
    }

    Raster AskForMask() {
        request.maskOutput = true;
        const Bytes bits = Ask();
        const Raster mask{{static_cast<int>(request.outputWidth), static_cast<int>(request.outputHeight)},
                          bits};
        EXPECT_TRUE(mask.View().IsWhole());
        return mask;
    }

    SecurityPackageRecord request{.version = 1,
                                  .language = OutputLanguage::PclXl,
                                  .mode = PackageMode::Pattern,
                                  .resolution = 600,
                                  .pageBox = {12, 583, 12, 830}};
    PatternForm& form = request.pattern;
    Bytes footer;
};

TEST_F(StandInLibrary, EveryPatternLooksDifferentAndTilesWithoutASeam) {
    std::set<Bytes> seen;
    form.lines[0][0] = 0;
    for (form.patternCode = 0; form.patternCode <= 20; ++form.patternCode) seen.insert(AskForMask().bits);
    form.patternCode = 0;
    request.mode = PackageMode::GuardPattern;
    seen.insert(AskForMask().bits);
    EXPECT_EQ(seen.size(), 22u);

    SetFieldText(form.lines[0], L"Far too long a line for any page to hold");
    for (form.angle = 0; form.angle <= 90; form.angle += 45) {
        const RasterSize size = AskForMask().size;
        EXPECT_EQ(size.width / 2 % kPatternPeriod, 0);
        EXPECT_EQ(size.height % kPatternPeriod, 0);
        EXPECT_LT(size.width, 4762 - 32);
        EXPECT_LT(size.height, 6817 - 8);
    }
}

TEST_F(StandInLibrary, TextRisesWithItsAngleAndDarkensWithContrastAndShading) {
    SetFieldText(form.lines[0], L"Confidential");
    form.angle = 30;
    const Raster tile = AskForMask();
    EXPECT_GT(std::min(InkShare(tile, 0, 1), InkShare(tile, 1, 0)),
              std::max(InkShare(tile, 0, 0), InkShare(tile, 1, 1)));

    const RECT corner{0, 0, kPatternPeriod, kPatternPeriod};
    form.contrast = 6;
    const Raster stronger = AskForMask();
    EXPECT_GT(InkShare(stronger, 0, 1), InkShare(tile, 0, 1));
    EXPECT_EQ(InkShare(stronger, corner), InkShare(tile, corner));
    form.shading = 2;
    EXPECT_GT(InkShare(AskForMask(), corner), InkShare(tile, corner));
}

TEST_F(StandInLibrary, ImageComesBottomRowFirstAndIsDrawnUpright) {
    Raster image{{512, 512}, Bytes(512 * 64, 0xFF)};
    for (int y = 0; y < 200; ++y) std::fill_n(image.Canvas().Row(y).begin(), 25, 0);
    form.hasImage = true;
    form.imageBits = image.bits.data();
    form.imageSize = image.bits.size();
    form.imageWidth = form.imageHeight = 512;

    const Raster tile = AskForMask();
    EXPECT_GT(InkShare(tile, 0, 1), InkShare(tile, 0, 0));
    EXPECT_EQ(InkShare(tile, 1, 1), InkShare(tile, 0, 0));
}

TEST_F(StandInLibrary, StreamHoldsTheTileAndDefinesItsFontsOnTheFirstOutputOnly) {
    form.patternCode = 15;
    SetFieldText(form.footer, L"Copy");
    const PclXlJob first = PclXlJob::ReadFragment(Ask());
    ASSERT_THAT(first.faults, IsEmpty());
    EXPECT_THAT(first.fonts, UnorderedElementsAre("PCLXLTEXTFONT", "PCLXLPATTERNFONT", "PCLXLFOOTFONT"));
    form.firstOutput = false;
    EXPECT_THAT(PclXlJob::ReadFragment(Ask()).fonts, IsEmpty());

    EXPECT_TRUE(first.pages[0].patterns.at(0).bits == AskForMask().bits);
    const PclXlJob footerAlone = PclXlJob::ReadFragment(footer);
    ASSERT_THAT(footerAlone.faults, IsEmpty());
    EXPECT_THAT(footerAlone.fonts, ElementsAre("PCLXLFOOTFONT"));
    EXPECT_TRUE(footerAlone.pages[0].images.at(0).bits == first.pages[0].images.at(0).bits);
}

TEST_F(StandInLibrary, CustomTileFillsTheSizeThatWasToldForNoPattern) {
    const Bytes solid = Ask();
    EXPECT_TRUE(Ask([&] { form.patternCode = PatternForm::kCustomTile; }) == solid);
    EXPECT_EQ(request.result, 0u);
}

TEST_F(StandInLibrary, RequestWithoutAPageFailsWithoutOutput) {
    request.pageBox = {};
    EXPECT_THAT(Ask(), IsEmpty());
    EXPECT_NE(request.result, 0u);
}

TEST_F(StandInLibrary, TrackingDotsSpellThePayload) {
    request.mode = PackageMode::Tracking;
    request.tracking = {.dotSize = 2, .verify = true, .threshold = 5, .payloadLength = 6};
    std::ranges::copy(Bytes{7, 4, 0, 0, 4, 0xD2}, request.tracking.payload);
    const Raster grid = AskForMask();
    EXPECT_EQ(request.result, 0u);

    // 64 bits make 8 rows of 8 dots, 16 pixels apart, behind the margin and the full row and column.
    Bytes message(8);
    for (int i = 0; i < 64; ++i) {
        const uint8_t pixels = grid.View().Row((3 + i / 8) * 16)[(3 + i % 8) * 2];
        if (pixels == 0x0F) message[i / 8] |= 0x80 >> i % 8;
    }
    EXPECT_THAT(message, ElementsAre(0, 6, 7, 4, 0, 0, 4, 0xD2));

    request.tracking.threshold = request.tracking.embeddedCount + 1;
    EXPECT_THAT(Ask(), testing::Not(IsEmpty()));
    EXPECT_EQ(request.result, SecurityPackageRecord::kCannotEmbedInThisMode);
}

TEST(PclXlChecker, FindsWhatAPrinterWouldComplainOf) {
    using namespace pclxl;
    const std::pair<Bytes, const char*> cases[] = {
        {Writer().RemoveFont("A").Take(), "removed but not defined"},
        {Writer().SInt16(Attr::PatternSelectID, 1).Op(Op::SetBrushSource).Take(), "undefined pattern"},
        {Writer().Op(Op::EndImage).Take(), "out of order"},
        {Writer().Op(Op::PushGS).Take(), "without its PopGS"},
        {Writer().Op(Op::Rectangle).Take(), "lacks an attribute"},
        {Writer().UByte(Attr::ROP3, 0).Op(Op::NewPath).Take(), "stray attribute"},
        {Bytes{0xC1, 0, 0}, "without an attribute"},
        {Writer()
             .UByte(Attr::ColorSpace, ColorSpace::Rgb)
             .UByte(Attr::PaletteDepth, ColorDepth::EightBit)
             .UByteArray(Attr::PaletteData, std::array<uint8_t, 6>{})
             .Op(Op::SetColorSpace)
             .UByte(Attr::ColorSpace, ColorSpace::Rgb)
             .Op(Op::SetColorSpace)
             .UByte(Attr::ColorDepth, ColorDepth::OneBit)
             .UByte(Attr::ColorMapping, ColorMapping::IndexedPixel)
             .UInt16(Attr::SourceWidth, 8)
             .UInt16(Attr::SourceHeight, 1)
             .UInt16Pair(Attr::DestinationSize, 8, 1)
             .Op(Op::BeginImage)
             .Take(),
         "without a palette"},
    };
    for (const auto& [operators, fault] : cases) {
        EXPECT_THAT(PclXlJob::ReadFragment(operators).faults, ElementsAre(HasSubstr(fault)));
    }
}

}  // namespace
