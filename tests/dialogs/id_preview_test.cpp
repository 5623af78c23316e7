/*
 * Tests the ID tracking preview on two levels: the layout functions, by the rectangles, cells and
 * points they return, and the painted control, by the pixels of its picture. Tests change the job,
 * the DEVMODE and the tracking entry; Settings reads them for the layout functions, and Shown
 * paints CIDTPreview from the same driver. Many of the expected positions hold for an upright A4
 * sheet in a control of the fixture's size. Settings stay in force until a test changes them
 * again, so the order of steps within a test matters.
 */
#include <cmath>

#include "dialogs/custom_papers.h"
#include "dialogs/preview_fixture.h"
#include "dialogs/sheet_layout.h"

using standin::Picture;
using testing::ElementsAre;
using testing::FieldsAre;

namespace {

constexpr COLORREF kBlackPixel = RGB(0, 0, 0);
constexpr COLORREF kDesk = RGB(128, 128, 128);
constexpr COLORREF kText = RGB(175, 175, 175);
constexpr COLORREF kOrderArrow = RGB(199, 31, 48);
constexpr COLORREF kShiftArrow = RGB(155, 87, 98);
constexpr COLORREF kZoomOutline = RGB(106, 143, 181);
// A4, upright, in the page's control.
constexpr RECT kSheet{71, 20, 190, 189};

class IDPreview : public PreviewTest {
protected:
    // Without drawsPages the sheet keeps its mark but loses the pages' lines and numbers.
    Picture Shown(bool drawsPages = true) { return Paint(CIDTPreview(Host(), &entry, drawsPages)); }
    Picture ShownWithoutMark() { return Paint(CIDTPreview(Host(), nullptr)); }
    // Read anew at each call, so a change to the job or the orientation counts from the next call
    // on.
    SheetSettings Settings() { return SheetSettings::Read(&driver, job, driver.GetDevMode()); }
    void SetLandscape(bool on) {
        driver.GetDevMode()->dmOrientation = on ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    }
    void SetShift(double x, double y) {
        job.ShiftX().Set(x);
        job.ShiftY().Set(y);
    }

    // Whether the sheet shows these two pictures, one over the other.
    bool Shows(UINT dots, UINT mark) {
        const Picture shown = Shown(false);
        // Starts out equal to the picture under test, then gets the two bitmaps drawn over it. If
        // the preview had already drawn these, nothing changes and the two still look alike; any
        // other bitmap makes them differ.
        const Picture expected = Shown(false);
        RECT area = SheetRect(Settings(), size).value();
        // The bitmaps keep 2 pixels clear of the sheet's edge on every side.
        InflateRect(&area, -2, -2);
        DrawPicture(expected.Context(), area, LoadPicture(owner.Get(), dots).Get());
        // The mark has to come second, with its white left transparent, or the dots would cover
        // it.
        DrawTransparentPicture(expected.Context(), area, LoadPicture(owner.Get(), mark).Get(), kPaperWhite);
        return LookAlike(shown, expected);
    }

    // A view of the driver's settings, not a copy: what a test sets here is what the preview
    // reads.
    const PrivateDevMode job = driver.Settings();
    IDTrackingRecord entry{};
};

using SheetLayout = IDPreview;

TEST(ReadingOrder, NumbersThreeColumnsAndTwoRows) {
    const std::pair<std::vector<unsigned>, const char*> cases[] = {
        {{0, 8, 12, 999}, "123456"}, {{1, 10}, "321654"}, {{9}, "456123"}, {{11}, "654321"},
        {{2, 4}, "135246"},          {{5}, "531642"},     {{6}, "246135"}, {{3, 7}, "642531"},
    };
    for (const auto& [codes, expected] : cases) {
        for (const unsigned code : codes) {
            std::string numbers;
            for (int cell = 0; cell < 6; ++cell) {
                // Walks the cells row by row: cell 4 is column 1 of row 1. ReadingPlace counts
                // from zero, hence the 1 added. Code 2 reads down the columns, so the top row
                // holds 1, 3, 5 and the bottom row 2, 4, 6.
                numbers += std::to_string(ReadingPlace(code, cell % 3, cell / 3, 3, 2) + 1);
            }
            EXPECT_EQ(numbers, expected) << code;
        }
    }
}

TEST_F(SheetLayout, PagesPerSheetGiveTheGridAndTurnTheSheet) {
    const struct {
        int pages, columns, rows;
        bool turned;
    } cases[] = {{1, 1, 1, false},  {2, 2, 1, true},  {4, 2, 2, false}, {6, 3, 2, true},
                 {8, 4, 2, true},   {9, 3, 3, false}, {12, 4, 3, true}, {16, 4, 4, false},
                 {25, 5, 5, false}, {0, 1, 1, false}, {3, 1, 1, false}, {65535, 1, 1, false}};
    const auto grid = [&](bool landscape) {
        SetLandscape(landscape);
        const SheetSettings settings = Settings();
        // The last value tells whether the sheet is turned against its document: a portrait
        // document on a landscape sheet gives false == false, which is true.
        return std::tuple(settings.columns, settings.rows, settings.portraitSheet == landscape);
    };
    for (const auto& one : cases) {
        job.PagesPerSheet().Set(one.pages);
        EXPECT_EQ(grid(false), std::tuple(one.columns, one.rows, one.turned)) << one.pages;
        // A landscape document swaps the grid: six pages go from 3 by 2 to 2 by 3. Counts without
        // a grid of their own, such as 3 or 65535, give a single page either way.
        EXPECT_EQ(grid(true), std::tuple(one.rows, one.columns, one.turned)) << one.pages;
    }
}

TEST_F(SheetLayout, PapersComeFromTheTableOrTheCustomSizesOfTheRightStore) {
    StoreCustomPapers(driver.shared, 2, {kCard, {"Letter", 8500, 11000, false}});
    StoreCustomPapers(driver.user, 2, {kHalfLetter, kCard});
    job.DocumentPaper().Set(2);
    // Custom papers are numbered after the printer's five, so this is the second one in the store.
    job.OutputPaper().Set(kFirstCustomPaper + 1);
    driver.perUser = true;
    EXPECT_THAT(Settings().documentPaper, FieldsAre(1480, 2100));
    // The shared store's second paper, 8500 by 11000 thousandths of an inch, comes out in tenths
    // of a millimetre: 8.5 * 254 = 2159 and 11 * 254 = 2794. Setting perUser on the driver does
    // not change the store by itself; the job's own setting below does.
    EXPECT_THAT(Settings().outputPaper, FieldsAre(2159, 2794));
    job.CustomPapersPerUser().Set(true);
    // The user store's second paper. Its last field is true, and its size is taken over
    // unconverted.
    EXPECT_THAT(Settings().outputPaper, FieldsAre(1005, 1500));
}

TEST_F(SheetLayout, APaperWithoutASizeTakesTheOthersOrA4) {
    job.DocumentPaper().Set(2);
    job.OutputPaper().Set(kFirstCustomPaper + 1);
    StoreCustomPapers(driver.shared, 0xFFFFFFFF, {kCard});
    EXPECT_THAT(Settings().outputPaper, FieldsAre(1480, 2100)) << "a count beyond the data";
    StoreCustomPapers(driver.shared, 1, {kCard, kCard});
    EXPECT_THAT(Settings().outputPaper, FieldsAre(1480, 2100)) << "data beyond the count";
    // Now neither paper has a size, which leaves A4.
    PaperEntry::At(driver, 2).Height().Set(0);
    EXPECT_THAT(Settings().documentPaper, FieldsAre(2100, 2970));
    job.OutputPaper().Set(kFirstCustomPaper);
    // The fallback works in this direction too: the output paper has a size again, and the
    // document takes it.
    EXPECT_THAT(Settings().documentPaper, FieldsAre(1005, 1500));
}

TEST_F(SheetLayout, AShiftCutsTheImageBackToTheSheet) {
    constexpr RECT kPlain{0, 0, 210, 297};
    // At 210 by 297 pixels, A4 has one pixel to the millimetre. Shifts of 2 and 1 inches are 50.8
    // and 25.4 pixels, rounded to 51 and 25. The width left is 210 - 51 = 159, and in proportion
    // the height is 159 * 297 / 210, about 225, so the bottom is at 250.
    SetShift(2, 1);
    EXPECT_THAT(ImageArea(Settings(), kPlain), IsRect(51, 25, 210, 250));
    job.PagesPerSheet().Set(4);
    // With several pages the area is not held to the page's proportions and reaches down to the
    // sheet's bottom.
    EXPECT_THAT(ImageArea(Settings(), kPlain), IsRect(51, 25, 210, 297));
    job.ShiftKeepsSize().Set(true);
    // When the size is kept, the whole rectangle moves, even past the sheet: 210 + 51 = 261 and
    // 297 + 25 = 322.
    EXPECT_THAT(ImageArea(Settings(), kPlain), IsRect(51, 25, 261, 322));
    job.PagesPerSheet().Set(2);
    EXPECT_THAT(ImageArea(Settings(), {0, 0, 297, 210}), IsRect(51, 25, 348, 235));

    // An inch back is -25.4 pixels here either way: the shift rounds to -24, and every edge moves by it.
    job.PagesPerSheet().Set(1);
    SetShift(-1, -1);
    EXPECT_THAT(ImageArea(Settings(), {50, 40, 260, 337}), IsRect(26, 16, 236, 313));
}

TEST_F(SheetLayout, PagesAreCentredInTheirCellsAndJoinedByArrows) {
    job.PagesPerSheet().Set(4);
    job.PageOrder().Set(1);
    const std::vector<PageCell> cells = LayOutPages(Settings(), {0, 0, 204, 304});
    ASSERT_EQ(cells.size(), 4U);
    // Cells are in grid order, and place is the page's position in reading order. Order 1 runs
    // from right to left, so cell 1 at the top right holds the first page and has place 0. Its
    // frame is 96 wide: two such frames and three gaps of 4 make 204.
    EXPECT_THAT(cells[1],
                FieldsAre(IsRect(104, 4, 200, 150), IsRect(108, 15, 196, 139), 4, IsPoint(146, 69), 0));
    EXPECT_THAT(cells[2].frame, IsRect(4, 154, 100, 300));
    EXPECT_EQ(cells[2].place, 3);

    EXPECT_THAT(LayOutOrderArrow(Settings(), cells[1].anchor, cells[0].anchor),
                FieldsAre(IsPoint(148, 76), IsPoint(48, 76),
                          ElementsAre(IsPoint(53, 76), IsPoint(66, 78), IsPoint(66, 73))));
    EXPECT_THAT(LayOutOrderArrow(Settings(), cells[1].anchor, cells[3].anchor).head[0], IsPoint(148, 220));

    // A shifted area gives up a pixel on every side first.
    SetShift(1, 0);
    EXPECT_THAT(LayOutPages(Settings(), {0, 0, 204, 304}).at(1),
                FieldsAre(IsRect(104, 5, 199, 150), IsRect(108, 16, 195, 139), 4, IsPoint(146, 69), 0));
}

TEST_F(SheetLayout, TwoDigitsGetALargerCircle) {
    job.PagesPerSheet().Set(16);
    // Places count from zero: 8 is drawn as "9" and 9 as "10". The second circle is a pixel larger
    // each way, and its text starts 2 pixels further left.
    EXPECT_THAT(LayOutNumber(Settings(), {50, 50}, 8), FieldsAre(IsRect(46, 48, 60, 61), IsPoint(51, 50)));
    EXPECT_THAT(LayOutNumber(Settings(), {50, 50}, 9), FieldsAre(IsRect(46, 48, 61, 62), IsPoint(49, 50)));
}

TEST_F(SheetLayout, ZoomScalesThePageAndThickensItsBars) {
    const auto barsAt = [&](int zoom) {
        job.ZoomPercent().Set(zoom);
        return ZoomedTextBars(Settings(), ZoomedPage(Settings(), kSheet), kSheet);
    };
    EXPECT_EQ(barsAt(50).size(), 28U);
    // Zoom keeps the corner, one pixel inside the sheet's, and scales the size: half of 119 by 169
    // pixels gives 59 by 84.
    EXPECT_THAT(ZoomedPage(Settings(), kSheet), IsRect(72, 21, 131, 105));
    // Bars are 1 pixel thick up to 150 percent, 2 from 151, and 5 at 600. Their right end stays at
    // 187, as they are cut off 3 pixels before the sheet's edge at 190.
    EXPECT_THAT(barsAt(150).at(0), IsRect(84, 36, 187, 37));
    EXPECT_THAT(barsAt(151).at(0), IsRect(84, 36, 187, 38));
    EXPECT_THAT(barsAt(600).at(0), IsRect(120, 81, 187, 86));
    EXPECT_LT(barsAt(200).back().top, kSheet.bottom);
    EXPECT_EQ(ZoomedTextBars(Settings(), {80, 30, 180, 35}, kSheet).size(), 1U) << "lower than its margins";
}

TEST_F(IDPreview, TheSheetLiesOnAGrayDeskInItsProportions) {
    const Picture upright = ShownWithoutMark();
    // The right and bottom of these bounds are exclusive: the desk ends one pixel before the
    // control's last column and row, which are black.
    EXPECT_THAT(BoundsOf(upright, kDesk), IsRect(0, 0, size.cx - 1, size.cy - 1));
    EXPECT_EQ(upright.At(size.cx - 1, 0), kBlackPixel);
    EXPECT_THAT(BoundsOf(upright, kPaperWhite),
                IsRect(kSheet.left + 1, kSheet.top + 1, kSheet.right, kSheet.bottom));
    EXPECT_EQ(upright.At(kSheet.right, kSheet.bottom), kBlackPixel);
    SetLandscape(true);
    EXPECT_THAT(BoundsOf(ShownWithoutMark(), kPaperWhite), IsRect(21, 26, 243, 182));
}

TEST_F(IDPreview, PicturesFollowColorModeAndTheDocumentsOrientation) {
    entry.color.nameId = IDS_COLOR_CYAN;
    EXPECT_TRUE(Shows(IDB_SHEET_CYAN_PORTRAIT, IDB_MARK_FAST_PORTRAIT));
    // Shows that the comparison can fail, and so that the match above means something.
    EXPECT_FALSE(Shows(IDB_SHEET_BLACK_PORTRAIT, IDB_MARK_FAST_PORTRAIT));
    entry.color.nameId = IDS_COLOR_YELLOW;
    entry.mode = TrackingMode::UpperRight;
    job.PagesPerSheet().Set(2);
    // Two pages turn the sheet, but the pictures remain the portrait ones, since the document is
    // still upright.
    EXPECT_TRUE(Shows(IDB_SHEET_YELLOW_PORTRAIT, IDB_MARK_UPPER_RIGHT_PORTRAIT));
    SetLandscape(true);
    entry.color.nameId = IDS_COLOR_MAGENTA;
    entry.mode = TrackingMode::Presentation;
    EXPECT_TRUE(Shows(IDB_SHEET_MAGENTA_LANDSCAPE, IDB_MARK_PRESENTATION_LANDSCAPE));
    // A mode outside the known ones gets the verify picture, and monochrome output overrides the
    // magenta entry with black.
    entry.mode = TrackingMode{9};
    job.Color().Set(ColorMode::Monochrome);
    EXPECT_TRUE(Shows(IDB_SHEET_BLACK_LANDSCAPE, IDB_MARK_VERIFY_LANDSCAPE));
}

TEST_F(IDPreview, OnlySeveralPagesGetNumbersArrowsAndFrames) {
    std::string numbers;
    // Collects the numbers instead of drawing them, so they are missing from the pictures taken
    // below.
    const auto fake = FAKE(TextOutA, [&](HDC, int, int, LPCSTR text, int length) {
        numbers.append(text, length);
        return TRUE;
    });
    job.FramesPages().Set(true);
    const Picture single = Shown();
    // Only the text lines, well inside the sheet. With one page the frame is left out, though it
    // is switched on; with four pages, the bounds below reach to 4 pixels from the sheet's edges.
    EXPECT_THAT(BoundsOf(single, kText), IsRect(79, 32, 182, 178));
    EXPECT_FALSE(ColorsOf(single).contains(kOrderArrow));
    job.PagesPerSheet().Set(4);
    EXPECT_FALSE(ColorsOf(Shown(false)).contains(kText));
    EXPECT_EQ(numbers, "");

    const Picture four = Shown();
    EXPECT_EQ(numbers, "1234");
    EXPECT_GT(ColorsOf(four)[kOrderArrow], 100);
    EXPECT_THAT(BoundsOf(four, kText), IsRect(75, 24, 186, 185));
}

// Each page's number comes after its lines, and the arrow of its index in the grid after its number.
TEST_F(IDPreview, PagesAreDrawnOneByOneAcrossTheGrid) {
    // Both fakes write to one string, which records the order between numbers and arrows.
    std::string drawn;
    const auto numbers = FAKE(TextOutA, [&](HDC, int, int, LPCSTR text, int length) {
        drawn.append(text, length);
        return TRUE;
    });
    const auto arrows = FAKE(FillRgn, [&](HDC, HRGN, HBRUSH) {
        drawn += '>';
        return TRUE;
    });
    job.PagesPerSheet().Set(4);
    job.PageOrder().Set(1);
    Shown();
    // Order 1 puts page 2 in the first cell. Four pages have three arrows, so nothing follows the
    // last number.
    EXPECT_EQ(drawn, "2>1>4>3");
}

TEST_F(IDPreview, ShiftArrowsShowOverTheMarkOnlyOnAZoomedPage) {
    job.ZoomPercent().Set(80);
    EXPECT_FALSE(ColorsOf(Shown()).contains(kShiftArrow));
    SetShift(2, 0);
    const Picture zoomed = Shown(false);
    EXPECT_EQ(zoomed.At(kSheet.left + 20, kSheet.top + 17), kShiftArrow);
    EXPECT_EQ(zoomed.At(kSheet.left + 101, kSheet.top + 2), kShiftArrow);
    EXPECT_GT(ColorsOf(zoomed)[kZoomOutline], 50);

    job.ZoomPercent().Set(100);
    const Picture plain = Shown();
    // At 100 percent the arrow lies under the mark's pictures. These leave 2 pixels free at the
    // sheet's edge, so the arrow is visible at 1 pixel from it and covered at 20.
    EXPECT_EQ(plain.At(kSheet.left + 1, kSheet.top + 17), kShiftArrow);
    EXPECT_NE(plain.At(kSheet.left + 20, kSheet.top + 17), kShiftArrow);

    // A sheet only 5 pixels high still gets the first arrow of each set.
    job.ZoomPercent().Set(80);
    PlaceControl({0, 0}, {size.cx, 55});
    EXPECT_TRUE(ColorsOf(ShownWithoutMark()).contains(kShiftArrow));
}

// What reaches past the sheet's left or top edge stays on the desk.
TEST_F(IDPreview, TheDeskCoversWhatReachesPastTheSheetsRightAndBottomEdges) {
    // Counts the desk's pixels to the right of the sheet or below it. The control's last column
    // and row are left out because they are dark, not desk.
    const auto deskBeyondSheet = [&](const Picture& picture, const RECT& sheet) {
        int desk = 0;
        for (int y = 0; y < size.cy - 1; ++y) {
            for (int x = 0; x < size.cx - 1; ++x) {
                if (x > sheet.right || y > sheet.bottom) desk += picture.At(x, y) == kDesk;
            }
        }
        return desk;
    };
    const int desk = deskBeyondSheet(ShownWithoutMark(), kSheet);
    // The whole area less the rectangle from the control's corner to the sheet's last pixel, which
    // is 191 by 190 pixels. This count must stay the same under every setting below.
    EXPECT_EQ(desk, (size.cx - 1) * (size.cy - 1) - (kSheet.right + 1) * (kSheet.bottom + 1));
    job.FramesPages().Set(true);
    // The shifts of 1e300 are far beyond what an int can hold, so they also test the conversion to
    // pixels.
    for (const double shift : {-1e300, -3.0, 5.0, 1e300}) {
        for (const int zoom : {1, 100, 400, 65535}) {
            for (const int pages : {1, 25}) {
                SetShift(shift, shift / 2);
                job.ShiftKeepsSize().Set(zoom == 400);
                job.ZoomPercent().Set(zoom);
                job.PagesPerSheet().Set(pages);
                const Picture shown = ShownWithoutMark();
                EXPECT_EQ(deskBeyondSheet(shown, kSheet), desk) << shift << ' ' << zoom << ' ' << pages;
            }
        }
    }

    // Nor do the frames of pages beyond them reach the desk's dark edges.
    SetShift(6, 6);
    job.ShiftKeepsSize().Set(true);
    job.ZoomPercent().Set(100);
    job.PagesPerSheet().Set(4);
    const Picture framed = ShownWithoutMark();
    for (int x = 0; x < size.cx; ++x) ASSERT_NE(framed.At(x, size.cy - 1), kText) << x;
    for (int y = 0; y < size.cy; ++y) ASSERT_NE(framed.At(size.cx - 1, y), kText) << y;

    SetShift(-3, 0);
    job.ShiftKeepsSize().Set(false);
    job.PagesPerSheet().Set(1);
    EXPECT_LT(BoundsOf(ShownWithoutMark(), kText).left, kSheet.left);
    // A page beyond the right edge still draws its lines back to 2 pixels inside it.
    SetShift(20, 0);
    job.ShiftKeepsSize().Set(true);
    EXPECT_EQ(BoundsOf(ShownWithoutMark(), kText).left, kSheet.right - 1);
}

TEST_F(IDPreview, MeaninglessSettingsAndAMissingHostShowThePlainPage) {
    const Picture plain = Shown();
    EXPECT_TRUE(LookAlike(Paint(CIDTPreview({owner.Get()}, &entry)), plain));
    // Each of these settings is meaningless in its own way: shifts that are no finite numbers, a
    // page count without a grid, and no paper to take a size from. Together they must give the
    // picture of the defaults.
    SetShift(NAN, INFINITY);
    job.PagesPerSheet().Set(7);
    driver.tables[DeviceTable::Paper].clear();
    EXPECT_TRUE(LookAlike(Shown(), plain));
    // Zoomed to nothing, the page vanishes and leaves the sheet with its mark.
    const Picture withoutPages = Shown(false);
    job.ZoomPercent().Set(0);
    const Picture vanished = Shown();
    EXPECT_FALSE(ColorsOf(vanished).contains(kText));
    EXPECT_TRUE(LookAlike(vanished, withoutPages));
    job.ZoomPercent().Set(100);

    job.PagesPerSheet().Set(25);
    PlaceControl({0, 0}, {44, 53});
    EXPECT_TRUE(ColorsOf(Shown()).contains(kDesk));
    PlaceControl({0, 0}, {41, 200});
    // Too narrow for a sheet: everything is desk except the dark last column and row, which leaves
    // 40 by 199 pixels.
    EXPECT_EQ(ColorsOf(Shown())[kDesk], 40 * 199);
}

TEST_F(IDPreview, AThousandRepaintsLeaveNoGdiObjectBehind) {
    job.PagesPerSheet().Set(4);
    SetShift(1, 1);
    ExpectNoGdiLeak(Modules(), [&](int turn) {
        // Alternates between the plain page and the zoomed one, so that both ways of drawing are
        // repeated.
        job.ZoomPercent().Set(turn % 2 ? 100 : 150);
        Shown();
    });
}

TEST_F(IDPreview, EverySettingChangesThePicture) {
    std::vector<Picture> pictures;
    for (const MarkColor color : kMarkColors) {
        entry.color.nameId = color.nameId;
        // The number of pictures so far doubles as a counter, so each colour comes with a
        // different mode, and the sheet is landscape from the third picture on.
        entry.mode = static_cast<TrackingMode>(pictures.size());
        SetLandscape(pictures.size() >= 2);
        pictures.push_back(Shown());
    }
    // Colour and mode stay fixed from here on, so the remaining pictures can differ only through
    // the layout.
    entry.color.nameId = IDS_COLOR_BLACK;
    entry.mode = TrackingMode::UpperRight;
    for (const int pages : {2, 4, 6, 8, 9, 12, 16, 25}) {
        job.PagesPerSheet().Set(pages);
        // The count grows by one each turn, so every number of pages also gets a different order.
        // Frames are on for 6, 9 and 12 pages.
        job.PageOrder().Set(pictures.size() - 4);
        job.FramesPages().Set(pages % 3 == 0);
        SetLandscape(pages == 8 || pages == 9);
        pictures.push_back(Shown());
    }
    job.PagesPerSheet().Set(1);
    SetShift(1, 1.5);
    for (const int zoom : {100, 50, 200, 400}) {
        job.ZoomPercent().Set(zoom);
        pictures.push_back(Shown());
    }
    SaveDistinctPictures(pictures, L"id_preview");
}

}  // namespace
