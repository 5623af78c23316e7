// What becomes of the library's output: bytes for the page stream, a PCL XL pattern, or a page mask.
#include "formats/mask_fitting.h"
#include "host/driver_files.h"
#include "module/colors.h"
#include "printing/job_test.h"
#include "support/pclxl_job.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr RasterSize kPage{4800, 6600};

// Each value becomes two bytes, low byte first, and a negative one keeps its two's complement:
// -100 gives 9C FF. Values beyond 16 bits lose their upper part.
Bytes Words(std::initializer_list<int> values) {
    Bytes bytes;
    for (const int value : values)
        bytes.insert(bytes.end(), {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)});
    return bytes;
}

Bytes RemoveFont(std::string_view name) {
    return Joined({Hex("C8 C1"), Words({static_cast<int>(name.size())}), AsBytes(name), Hex("F8 A8 55")});
}

Bytes Palette(const std::string& ink) {
    return Hex("85 C0 02 F8 03 C0 02 F8 02 C8 C1 06 00 " + ink +
               " FF FF FF F8 06 6A C0 01 F8 2D 7C C0 01 F8 2D 78 C0 A0 F8 2C 7B");
}

// The length covers rows padded to four bytes: 100 pixels need 13 bytes, padded to 16, and 80 rows
// make 1280. It goes out as a low word and a zero word, so it must stay below 65536.
Bytes PatternHeader(int width, int rows, int length) {
    return Joined({Hex("C0 00 F8 62 C0 01 F8 64 C1"), Words({width}), Hex("F8 6C C1"), Words({rows}),
                   Hex("F8 6B D1"), Words({width, rows}),
                   Hex("F8 67 C3 01 00 F8 69 C0 00 F8 68 B3 C0 00 F8 65 C1 00 00 F8 6D C1"), Words({rows}),
                   Hex("F8 63 B4 FA"), Words({length, 0})});
}

Bytes Fill(int originX, int originY, int top, int bottom) {
    return Joined({Hex("C3 01 00 F8 08 D3"), Words({originX, originY}),
                   Hex("F8 0C 63 C0 02 F8 03 6A C0 00 F8 05 79 E3"), Words({0, top, kPage.width, bottom}),
                   Hex("F8 42 A0")});
}

Bytes WhiteFill(bool inColor, std::initializer_list<int> box) {
    return Joined({Hex(inColor ? "85 C8 C1 03 00 FF FF FF F8 0B" : "85 C0 FF F8 09"),
                   Hex("63 C0 00 F8 05 79 C0 F0 F8 2C 7B E3"), Words(box), Hex("F8 42 A0")});
}

const Bytes kClip = Hex("C0 00 F8 53 E3 00 00 00 00 C0 12 C8 19 F8 42 68");
const Bytes kEndPattern = Hex("B5");

class Output : public JobTest {
protected:
    Output() { UseRoundPage(); }

    // The first-output flags of the library's calls for a page.
    std::vector<int> CallsFor(uint32_t number) {
        // Cleared first, so that an empty answer means that the page was served from kept output.
        // A page that does ask makes two calls, one for the size and one for the bytes.
        library.calls.clear();
        last = Print(number);
        std::vector<int> flags;
        for (const auto& call : library.calls) flags.push_back(call.record.pattern.firstOutput);
        return flags;
    }

    // The new name has to be in `watermark` before Choose stores it, and the entry name is set
    // afterwards because Choose writes "Mine" there. Each use lengthens the name by one '+'.
    void ChooseOtherEntry() {
        SetFieldText(watermark.name, std::wstring(watermark.name) + L'+');
        Choose(MarkKind::Watermark);
        SetFieldText(driver.Block()->entryName, watermark.name);
        Reload();
    }

    void TurnPage() {
        job.Flags().Orientation().Set(DMORIENT_LANDSCAPE);
        Reload();
    }

    standin::JobOutput last;
};

using StreamOutput = Output;

// A stream that counts as a first output is not kept. Page 2 therefore asks again with the flag
// cleared, and page 3 repeats that answer although the library would now give 03.
TEST_F(StreamOutput, TheSecondPagesBytesAreRepeatedUntilThePageChanges) {
    StartJob(MarkKind::Watermark);
    EXPECT_THAT(CallsFor(1), ElementsAre(1, 1));
    EXPECT_THAT(last.writes, ElementsAre(library.stream));
    library.stream = Hex("02 02");
    EXPECT_THAT(CallsFor(2), ElementsAre(0, 0));
    library.stream = Hex("03");
    EXPECT_THAT(CallsFor(3), IsEmpty());
    EXPECT_THAT(last.writes, ElementsAre(Hex("02 02")));

    TurnPage();
    // Turning the page calls for new bytes but not for a first output, so page 4's answer can be
    // kept at once and page 5 makes no call.
    EXPECT_THAT(CallsFor(4), ElementsAre(0, 0));
    EXPECT_THAT(last.writes, ElementsAre(Hex("03")));
    EXPECT_THAT(CallsFor(5), IsEmpty());
}

TEST_F(StreamOutput, ASquarePageOfAnotherKindIsAnotherPage) {
    const PaperEntry paper = PaperEntry::CurrentOf(driver);
    // With equal sides and equal margins, turning the paper leaves its size unchanged, so only the
    // orientation can tell the two pages apart.
    paper.Height().Set(paper.Width());
    StartJob(MarkKind::Watermark);
    MarkedPages(1, 3);
    TurnPage();
    EXPECT_THAT(CallsFor(4), SizeIs(2));
}

TEST_F(StreamOutput, NewSettingsFirstRemoveTheFontsOfTheOldOnes) {
    const Bytes fonts = Joined({RemoveFont("PCLXLTEXTFONT"), RemoveFont("PCLXLPATTERNFONT")});
    watermark.footer = true;
    StartJob(MarkKind::Watermark);
    Print(1);

    watermark.footer = false;
    ChooseOtherEntry();
    // The old entry had the footer, so its font is removed too, although the new entry has none.
    // Page 3 shows that the removals are sent once.
    EXPECT_THAT(Print(2).writes, ElementsAre(Joined({fonts, RemoveFont("PCLXLFOOTFONT"), library.stream})));
    EXPECT_THAT(Print(3).writes, ElementsAre(library.stream));

    watermark.overprint = true;
    ChooseOtherEntry();
    const standin::JobOutput overprinted = Print(4);
    EXPECT_EQ(overprinted.writes.at(0), fonts);
    EXPECT_EQ(overprinted.writes.at(1), kClip);

    // Neither a mask nor the guard pattern leaves any.
    for (const uint32_t number : {5, 6}) {
        // Page 5 follows the overprinted entry and page 6 the guard entry of page 5, so each round
        // tests another predecessor.
        watermark.overprint = false;
        watermark.pattern = Pattern::Guard;
        ChooseOtherEntry();
        EXPECT_THAT(Print(number).writes, ElementsAre(library.stream));
    }
}

TEST_F(StreamOutput, ANewJobRemovesNoFontOfTheJobBefore) {
    StartJob(MarkKind::Watermark);
    Print(1);
    package->ResetJob();
    package->Attach(0, nullptr, &job);
    EXPECT_THAT(Print(1).writes, ElementsAre(library.stream));
}

TEST_F(StreamOutput, OutputThatNeedsNoSecondCallIsRepeatedWithoutTheRemovalsBeforeIt) {
    StartJob(MarkKind::Watermark);
    Print(1);
    // This library says that its first output downloaded nothing.
    library.afterAnswer = [](SecurityPackageRecord& request) {
        if (request.output) request.pattern.firstOutput = false;
    };
    ChooseOtherEntry();
    EXPECT_THAT(
        Print(2).writes,
        ElementsAre(Joined({RemoveFont("PCLXLTEXTFONT"), RemoveFont("PCLXLPATTERNFONT"), library.stream})));
    // The cleared flag lets page 2's answer be kept at once. What is kept leaves out the removals
    // sent ahead of it, or page 3 would send them again.
    EXPECT_THAT(CallsFor(3), IsEmpty());
    EXPECT_THAT(last.writes, ElementsAre(library.stream));
}

TEST_F(StreamOutput, AJobMayChangeFormBetweenPages) {
    std::ranges::fill(tracking.itemKinds, InfoItemKind::UserText);
    for (auto& text : tracking.itemTexts) SetFieldText(text, std::wstring(39, 0x0101));
    SetFieldText(watermark.imagePath, folder.Write(L"a.bmp", BmpFile(Noise({8, 8}))));
    watermark.type = WatermarkType::Image;
    const SecurityPackageRecord alone = FirstRequest(MarkKind::IDTracking);
    ASSERT_EQ(alone.tracking.payloadLength, 720);

    Choose(MarkKind::Watermark);
    library.calls.clear();
    Print(2);
    const PatternForm form = library.calls.at(1).record.pattern;
    // After a tracking request with a long payload, none of these fields may carry anything over
    // into the watermark request.
    EXPECT_FALSE(form.calibration || form.calibrationTexts || form.footerOutput || form.footer[0]);

    Choose(MarkKind::IDTracking);
    Reload();
    library.calls.clear();
    Print(3);
    EXPECT_EQ(Joined({library.calls.at(1).record.tracking.payload}), Joined({alone.tracking.payload}));
}

class PatternOutput : public Output {
protected:
    PatternOutput() { watermark.overprint = true; }
};

TEST_F(PatternOutput, AWatermarkTileIsLaidLikeBricks) {
    library.raster = Noise({100, 80});
    std::vector<Bytes> expected{kClip, Palette("00 00 00"), PatternHeader(100, 80, 1280), library.raster.bits,
                                kEndPattern};
    // One tile stands at the centre of the page: (6600 - 80) / 2 = 3260, and 41 rows of 80 above
    // it begin at -20. Across, (4800 - 100) / 2 = 2350 leaves -50, and every other row moves by
    // half a tile to -100. The last of the 83 rows begins at 6540 and is cut at 6600.
    for (int row = 0, y = -20; row < 83; ++row, y += 80)
        expected.push_back(Fill(row % 2 ? -50 : -100, y, y, std::min(y + 80, 6600)));

    job.hasDrawObject = false;
    StartJob(MarkKind::Watermark);
    EXPECT_EQ(Print(1).writes, expected);
    EXPECT_THAT(CallsFor(2), IsEmpty());
    EXPECT_EQ(last.writes, expected);
    EXPECT_THAT(last.masks, IsEmpty());

    // From the paper's edge the first row lies outside the page, and still counts.
    OutputRecord::Of(driver).Kind().Set(5);
    // Five writes come before the fills. This row begins at -60, so the one before it ended there,
    // above the page. That one is not sent, but it keeps its place in the alternation, which gives
    // this row the -50 of a second row.
    EXPECT_EQ(Print(3).writes.at(5), Fill(-50, -60, -60, 20));
}

TEST_F(PatternOutput, AHighTileGoesInBlocks) {
    library.raster = Noise({32, 300});
    const ByteView bits = library.raster.bits;
    tracking.color.value = kYellow.value;
    std::vector<Bytes> expected{kClip, Palette("FF FF 00"), PatternHeader(32, 256, 1024),
                                Joined({bits.first(1024)}), kEndPattern};
    for (int y = -244; y < 6600; y += 300) expected.push_back(Fill(24, y, y, std::min(y + 256, 6600)));
    // The fills have set the colour space without a palette.
    expected.insert(expected.end(), {Palette("FF FF 00"), PatternHeader(32, 44, 176),
                                     Joined({bits.subspan(1024)}), kEndPattern});
    // The second block begins 256 rows below the first, at -244 + 256 = 12. Its last fill ends at
    // 6312 + 44 = 6356, so it needs no cut at the page end.
    for (int y = 12; y < 6600; y += 300) expected.push_back(Fill(24, y, y, y + 44));

    StartJob(MarkKind::IDTracking);
    const standin::JobOutput printed = Print();
    EXPECT_EQ(printed.writes, expected);
    const PclXlJob read = PclXlJob::ReadFragment(printed.Stream());
    EXPECT_THAT(read.faults, IsEmpty());
    EXPECT_THAT(read.pages.at(0).patterns, SizeIs(2));
}

TEST_F(PatternOutput, EachBlockOfAHighWatermarkTileKeepsItsBricks) {
    library.raster = Noise({32, 300});
    const ByteView bits = library.raster.bits;
    // Eleven tile rows from the top to the centre one: the first row is shifted, and so is the first
    // row of each later block, or the tile would tear where its blocks meet.
    std::vector<Bytes> expected{kClip, Palette("00 00 00"), PatternHeader(32, 256, 1024),
                                Joined({bits.first(1024)}), kEndPattern};
    // The centre tile begins at (6600 - 300) / 2 = 3150, and 11 rows of 300 above it give -150.
    // `row` starts at 0 in both loops, so the two blocks of a tile get the same shift.
    for (int y = -150, row = 0; y < 6600; y += 300, ++row)
        expected.push_back(Fill(row % 2 ? -16 : -32, y, y, std::min(y + 256, 6600)));
    expected.insert(expected.end(), {Palette("00 00 00"), PatternHeader(32, 44, 176),
                                     Joined({bits.subspan(1024)}), kEndPattern});
    for (int y = 106, row = 0; y < 6600; y += 300, ++row)
        expected.push_back(Fill(row % 2 ? -16 : -32, y, y, y + 44));

    StartJob(MarkKind::Watermark);
    const standin::JobOutput printed = Print();
    EXPECT_EQ(printed.writes, expected);
    EXPECT_THAT(PclXlJob::ReadFragment(printed.Stream()).faults, IsEmpty());
}

TEST_F(PatternOutput, UpperRightModeClearsItsCorner) {
    library.raster = Noise({200, 100});
    tracking.mode = TrackingMode::UpperRight;
    driver.Device().PrintsColor().Set(false);
    StartJob(MarkKind::IDTracking);
    // The tile stands 32 pixels from the top and right edges, at 4800 - 200 - 32 = 4568 and 32.
    // The white box adds 32 pixels on each side, so it runs from 4536 to 4800 and down to 164. The
    // origin is the same place moved back by whole tiles: 4568 - 23 * 200 = -32 and 32 - 100 =
    // -68.
    EXPECT_THAT(Print().writes, ElementsAre(kClip, WhiteFill(false, {4536, 0, 4800, 164}),
                                            Palette("00 00 00"), PatternHeader(200, 100, 2800),
                                            library.raster.bits, kEndPattern, Fill(-32, -68, 0, 6600)));

    driver.Device().PrintsColor().Set(true);
    EXPECT_EQ(Print(2).writes.at(1), WhiteFill(true, {4536, 0, 4800, 164}));
    driver.UI().ColorLock().Set(true);
    EXPECT_EQ(Print(3).writes.at(1), WhiteFill(false, {4536, 0, 4800, 164}));
    Settings().LiftsColorLock().Set(true);
    EXPECT_EQ(Print(4).writes.at(1), WhiteFill(true, {4536, 0, 4800, 164}));
}

TEST_F(PatternOutput, PresentationModeClearsTheBandsThatTheReductionFreed) {
    library.raster = Noise({256, 256});
    tracking.mode = TrackingMode::Presentation;
    StartJob(MarkKind::IDTracking);
    package->ComputeReduction(0, 0, nullptr);
    const std::vector<Bytes> writes = Print().writes;
    // Both bands come from one reduction to about 95.15 percent: 4567 of 4800 pixels across and
    // 6280 of 6600 down.
    EXPECT_EQ(writes.at(1), WhiteFill(true, {4567, 0, 4800, 6600}));
    EXPECT_EQ(writes.at(2), WhiteFill(true, {0, 6280, 4800, 6600}));
    // Here a tile stands 32 pixels from the lower right corner, at 4512 and 6312; less 18 and 25
    // tiles of 256, that is -96 and -88.
    EXPECT_EQ(writes.back(), Fill(-96, -88, 0, 6600));
}

TEST_F(PatternOutput, TheFooterFollowsOnEveryPageAndThenLosesItsFont) {
    watermark.footer = true;
    StartJob(MarkKind::Watermark);
    for (const uint32_t number : {1, 2, 3}) {
        if (number == 3) job.Flags().Orientation().Set(DMORIENT_LANDSCAPE);
        // Page 2 repeats kept output. The turned page 3 asks again and, unlike the turned page of
        // a stream, as a first output.
        EXPECT_EQ(CallsFor(number), number == 2 ? std::vector<int>() : std::vector({1, 1}));
        ASSERT_GT(last.writes.size(), 2U);
        EXPECT_THAT(std::span(last.writes).last(2), ElementsAre(library.footer, RemoveFont("PCLXLFOOTFONT")));
    }

    job.sharedState.state = 1;
    EXPECT_THAT(Print(1).writes, IsEmpty());
    EXPECT_THAT(Print(2).writes, IsEmpty());
}

TEST_F(PatternOutput, OnlyATileThatRepeatsThreeTimesGoesAsAPattern) {
    // 3200 x 3300 is two thirds of the page width and half its height, and just passes. One row
    // more makes a mask, and so does a tile that spans the page one way, however small it is the
    // other way.
    for (const auto& [size, isPattern] : {std::pair(RasterSize{3200, 3300}, true),
                                          {{3200, 3301}, false},
                                          {{4800, 8}, false},
                                          {{8, 6600}, false}}) {
        library.raster = {size, Bytes(size.ByteCount())};
        StartJob(MarkKind::Watermark);
        const standin::JobOutput output = Print();
        EXPECT_EQ(output.masks.empty(), isPattern) << size.width << " x " << size.height;
        EXPECT_EQ(output.writes.empty(), !isPattern);
    }
}

class MaskOutput : public PatternOutput {
protected:
    MaskOutput() {
        pageDescription = kRasterPage;
        library.raster = Noise({250, 250});
    }

    Raster Fitted() const {
        Raster mask{kPage, Bytes(kPage.ByteCount())};
        FitToPage(library.raster.View(), kPage, mask.Canvas());
        return mask;
    }

    static bool Shows(const standin::JobOutput& output, const Raster& mask) {
        return output.writes.empty() && output.masks.size() == 1 && output.masks[0].bits == mask.bits;
    }
};

TEST_F(MaskOutput, TheHostDrawsTheFittedMaskInItsInk) {
    watermark.color = MakeRecordColor(kCyan, L"");
    job.pageBitmap.emplace(8, 8, 24);
    for (const bool dibSections : {true, false}) {
        job.drawObject.dibSections = dibSections;
        StartJob(MarkKind::Watermark);
        ASSERT_TRUE(Shows(Print(1), Fitted()));
        EXPECT_THAT(CallsFor(2), IsEmpty());
        ASSERT_TRUE(Shows(last, Fitted()));

        const standin::DrawnMask& mask = last.masks[0];
        EXPECT_FALSE(mask.throughDrawObject);
        EXPECT_EQ(mask.ink, kCyan.value);
        EXPECT_EQ(mask.paper, RGB(255, 255, 255));
        EXPECT_EQ(mask.request.pageImage, &*job.pageBitmap);
        EXPECT_THAT(mask.request.source, FieldsAre(0, 0, 4800, 6600));
        EXPECT_THAT(mask.request.destination, FieldsAre(0, 0, 4800, 6600));
        EXPECT_THAT(mask.request.rasterOperations, ElementsAre(0x880000, 0xFF0062));
    }
}

TEST_F(MaskOutput, NewOutputReplacesTheMaskWhateverItsSize) {
    StartJob(MarkKind::Watermark);
    Print(1);
    library.raster = Noise({64, 64});
    ChooseOtherEntry();
    EXPECT_TRUE(Shows(Print(2), Fitted()));
    // So near to the page size, the raster is drawn as it is. Its 6595 rows of 600 bytes make
    // 3957000 bytes, against 3960000 for a fitted mask, so the kept mask has to change its size.
    library.raster = Noise({4790, 6595});
    ChooseOtherEntry();
    EXPECT_TRUE(Shows(Print(3), library.raster));
}

TEST_F(MaskOutput, UnderTheSharedStateTheDrawObjectGetsIt) {
    pageDescription = kPclXlPage;
    // State 1 turns even a PCL XL page into a mask, and this one goes through the draw object;
    // without that object nothing is printed.
    job.sharedState.state = 1;
    StartJob(MarkKind::IDTracking);
    last = Print(1);
    ASSERT_TRUE(Shows(last, Fitted()));
    EXPECT_TRUE(last.masks[0].throughDrawObject);
    job.hasDrawObject = false;
    EXPECT_FALSE(HasMark(Print(2)));
}

TEST_F(MaskOutput, AMaskWithoutBitsIsStillHandedOver) {
    job.hasDrawObject = false;
    StartJob(MarkKind::Watermark);
    EXPECT_THAT(Print().masks.at(0).bits, IsEmpty());
}

TEST_F(MaskOutput, ATileIsNeverDrawnAsAMaskNorAMaskSentAsATile) {
    pageDescription = kPclXlPage;
    StartJob(MarkKind::Watermark);
    const Bytes asPattern = Print(1).Stream();
    pageDescription = kRasterPage;
    EXPECT_TRUE(Shows(Print(2), Fitted()));
    pageDescription = kPclXlPage;
    EXPECT_EQ(Print(3).Stream(), asPattern);
}

TEST_F(MaskOutput, TheCustomTileIsCutIntoTheMask) {
    const Raster tile = Noise({70, 64});
    Raster expected = Fitted();
    TileBackgroundPattern(tile.View(), expected.Canvas());

    pageDescription = kPclXlPage;
    watermark.pattern = Pattern::Custom;
    // The file holds the tile inverted under a palette that inverts it back, so the tile comes out
    // right only if the palette is heeded.
    folder.Write(kCustomTileFile, BmpFile(Negative(tile), {.zeroIsWhite = true}));
    StartJob(MarkKind::Watermark);
    EXPECT_TRUE(Shows(Print(1), expected));
    EXPECT_TRUE(Shows(Print(2), expected));

    folder.Write(kCustomTileFile, BmpFile(tile, {.bitCount = 8}));
    // No new choice is stored; the new feature set alone has to find the changed file, and with
    // eight bits per pixel it leaves the tile out.
    StartJob();
    EXPECT_TRUE(Shows(Print(1), Fitted()));
}

TEST_F(MaskOutput, UnsoundOutputDrawsNothingNotEvenThePreviousMask) {
    const Raster sound = library.raster;
    // The sizes fail in different ways. 250 x 251 needs 8032 bytes where 8000 are there, -8 times
    // -8 gives a positive product, and two sides of 2^30 overflow 32-bit arithmetic.
    const Raster kUnsound[] = {{{250, 250}, {}},       {{250, 251}, sound.bits},
                               {{0, 250}, sound.bits}, {{250, 0}, sound.bits},
                               {{-8, -8}, sound.bits}, {{1 << 30, 1 << 30}, sound.bits}};
    for (const uint32_t description : {kPclXlPage, kRasterPage}) {
        pageDescription = description;
        for (const Raster& unsound : kUnsound) {
            library.raster = sound;
            StartJob(MarkKind::Watermark);
            ASSERT_TRUE(HasMark(Print(1)));
            library.raster = unsound;
            ChooseOtherEntry();
            EXPECT_THAT(MarkedPages(2, 3), IsEmpty()) << unsound.size.width << " x " << unsound.size.height;
            library.raster = sound;
            // The failure is not held against the job: sound output on a later page prints again
            // without new settings.
            EXPECT_TRUE(HasMark(Print(4)));
            // Restores the short name, which ChooseOtherEntry would otherwise lengthen in every
            // round.
            SetFieldText(watermark.name, L"Mine");
        }
    }
}

TEST_F(MaskOutput, AnAbsurdByteCountIsNotFetched) {
    library.afterAnswer = [](SecurityPackageRecord& request) { request.outputSize = UINT32_MAX; };
    StartJob(MarkKind::Watermark);
    EXPECT_FALSE(HasMark(Print()));
    // One call means that the size was asked for and no second call went out for the bytes.
    EXPECT_THAT(library.calls, SizeIs(1));
}

}  // namespace
