/*
 * Computes the geometry of the ID-tracking preview and draws nothing itself. SheetSettings::Read
 * turns the host's data into checked settings, on which the other functions rely for sizes and
 * divisors that are not zero. SheetRect places the sheet in the control, and ImageArea shifts it.
 * From that area come either the grid of pages with numbers and arrows, or one zoomed page with
 * its text bars. Nothing is stored between calls.
 */
#include "dialogs/sheet_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// In tenths of a millimetre.
constexpr PaperSize kA4{2100, 2970};
// A shift by this many sheets shows no page any more, and a larger one would overflow a coordinate.
constexpr double kLargestShift = 2;

// For portrait documents; landscape ones exchange the columns and rows.
struct Grid {
    int columns, rows;
};
// Found by the product of columns and rows, so no two entries may have the same one.
constexpr Grid kGrids[] = {{2, 1}, {2, 2}, {3, 2}, {4, 2}, {3, 3}, {4, 3}, {4, 4}, {5, 5}};

// With no flag set, pages run from left to right, then down.
struct Order {
    bool byColumns = false, leftwards = false, upwards = false;
};
// By the host's code.
constexpr Order kOrders[] = {
    {},
    {.leftwards = true},
    {.byColumns = true},
    {.byColumns = true, .leftwards = true, .upwards = true},
    {.byColumns = true},
    {.byColumns = true, .leftwards = true},
    {.byColumns = true, .upwards = true},
    {.byColumns = true, .leftwards = true, .upwards = true},
    {},
    {.upwards = true},
    {.leftwards = true},
    {.leftwards = true, .upwards = true},
};

int Truncate(double value) { return static_cast<int>(value); }
// Halves go up for values from 0: 2.5 gives 3.
int Round(double value) { return Truncate(value + 0.5); }
int Width(const RECT& rect) { return rect.right - rect.left; }
int Height(const RECT& rect) { return rect.bottom - rect.top; }
Extent ExtentOf(int width, int height) { return {static_cast<double>(width), static_cast<double>(height)}; }

// 6 pages give 3 columns and 2 rows; 5 pages match no entry and give a single cell.
Grid GridFor(int pages) {
    const auto* const grid =
        std::ranges::find(kGrids, pages, [](Grid candidate) { return candidate.columns * candidate.rows; });
    return grid != std::end(kGrids) ? *grid : Grid{1, 1};
}

Extent AsShown(PaperSize paper, bool portrait) {
    return portrait ? ExtentOf(paper.width, paper.height) : ExtentOf(paper.height, paper.width);
}

// `side` is in the units of PaperSize and must not be 0. The test comes first because std::clamp
// lets a NaN through, and casting that to int later would be undefined.
double ShiftFraction(double inches, double side) {
    if (!std::isfinite(inches)) return 0;
    return std::clamp(inches * kTenthsPerInch / side, -kLargestShift, kLargestShift);
}

int TextLinesOnPage(const SheetSettings& settings) { return settings.portrait ? 28 : 20; }
int BadgeRadius(const SheetSettings& settings) { return settings.IsCrowded() ? 6 : 7; }

// The head is a triangle: `length` is that of its two slanted sides, and `halfAngle`, in degrees,
// lies between each of them and the shaft.
struct ArrowHead {
    double length;
    double pullBack;  // From the arrow's end, in badge radii.
    double halfAngle;
};

ArrowHead ArrowHeadFor(int pages) {
    switch (pages) {
        case 2: return {15, 0.8, 12};
        case 4: return {13, 0.8, 12};
        case 12:
        case 16: return {10, 0.8, 12};
        case 25: return {10, 0.6, 10};
        default: return {12, 0.8, 12};
    }
}

}  // namespace

SheetSettings SheetSettings::Read(CApiDriverObject* driver, PrivateDevMode job, const DEVMODEW* devMode) {
    const JobPapers papers = driver ? LoadPaperInfo(*driver, job) : JobPapers{};
    const auto paperOr = [](PaperSize paper, PaperSize other) {
        return paper.width && paper.height ? paper : other;
    };
    // Output paper, then document paper, then A4. A paper with just one side at 0 counts as
    // missing too, so both papers in the result have real sides.
    const PaperSize outputPaper = paperOr(papers.output, paperOr(papers.document, kA4));
    const bool portrait = !devMode || devMode->dmOrientation == DMORIENT_PORTRAIT;
    const Grid grid = GridFor(job.PagesPerSheet());
    // An uneven grid turns the sheet. Two portrait pages stand side by side on a landscape sheet,
    // and two landscape pages lie one above the other on a portrait sheet. A square grid, a single
    // page included, keeps the document's orientation.
    const bool portraitSheet = grid.columns == grid.rows ? portrait : !portrait;
    const Extent sheet = AsShown(outputPaper, portraitSheet);
    return {
        .documentPaper = paperOr(papers.document, outputPaper),
        .outputPaper = outputPaper,
        .portrait = portrait,
        .portraitSheet = portraitSheet,
        .columns = portrait ? grid.columns : grid.rows,
        .rows = portrait ? grid.rows : grid.columns,
        .pageOrder = job.PageOrder(),
        .framesPages = job.FramesPages(),
        .zoomPercent = job.Exists() ? job.ZoomPercent() : kUnzoomed,
        .shift = {ShiftFraction(job.ShiftX(), sheet.width), ShiftFraction(job.ShiftY(), sheet.height)},
        .shiftKeepsSize = job.ShiftKeepsSize(),
    };
}

// An empty or negative box gives 0 by 0, which callers can test for.
Extent FitPaper(Extent box, PaperSize paper, bool portrait) {
    if (box.width <= 0 || box.height <= 0) return {};
    const Extent shown = AsShown(paper, portrait);
    // Compares the proportions by cross-multiplying. A4 upright in a box of 200 x 100: 200 * 2970
    // exceeds 2100 * 100, so the height is the limit and the result is about 70.7 x 100.
    if (box.width * shown.height > shown.width * box.height) {
        return {shown.width * box.height / shown.height, box.height};
    }
    return {box.width, shown.height * box.width / shown.width};
}

std::optional<RECT> SheetRect(const SheetSettings& settings, SIZE control) {
    constexpr int kMargin = 20;
    // The margin of 20 is taken at the left and top, which leaves 21 at the right and 30 at the
    // bottom. A control of 241 x 250 has a box of 200 x 200, where upright A4 gets the rectangle
    // 49, 20, 190, 220.
    const Extent box = ExtentOf(control.cx - 41, control.cy - 50);
    const Extent sheet = FitPaper(box, settings.outputPaper, settings.portraitSheet);
    if (sheet.width == 0) return std::nullopt;
    const int left = Truncate(kMargin + (box.width - sheet.width) / 2);
    const int top = Truncate(kMargin + (box.height - sheet.height) / 2);
    return RECT{left, top, Truncate(left + sheet.width), Truncate(top + sheet.height)};
}

RECT ImageArea(const SheetSettings& settings, const RECT& sheet) {
    if (!settings.IsShifted()) return sheet;
    // The sheet moves as a whole, by whole pixels.
    const int dx = Round(settings.shift.width * Width(sheet));
    const int dy = Round(settings.shift.height * Height(sheet));
    const RECT area{sheet.left + dx, sheet.top + dy, sheet.right + dx, sheet.bottom + dy};
    // Leaving here for an empty area also keeps its sides from being divisors below.
    if (settings.shiftKeepsSize || IsRectEmpty(&area)) return area;

    // Reaches from the shifted corner to the sheet's far edges. A shift past such an edge makes
    // the room empty, not negative.
    const RECT room{area.left, area.top, std::max(sheet.right, area.left), std::max(sheet.bottom, area.top)};
    // Several pages take the whole room, whatever its proportions, because LayOutPages fits each
    // page into its cell.
    if (settings.Pages() > 1) return room;
    // A sheet of 100 x 200 at 0, 0 that is shifted right by 20 has a room of 80 x 200. The scale
    // is min(0.8, 1) = 0.8, and the result is 20, 0, 100, 160.
    const double scale = std::min(1.0 * Width(room) / Width(area), 1.0 * Height(room) / Height(area));
    return {area.left, area.top, Round(area.left + Width(area) * scale),
            Round(area.top + Height(area) * scale)};
}

// In a grid of 2 x 2, the top left page has place 1 under code 1, which runs leftwards, and the
// top right page has place 2 under code 2, which runs by columns.
int ReadingPlace(unsigned pageOrder, int column, int row, int columns, int rows) {
    const Order order = pageOrder < std::size(kOrders) ? kOrders[pageOrder] : Order{};
    if (order.leftwards) column = columns - 1 - column;
    if (order.upwards) row = rows - 1 - row;
    return order.byColumns ? row + column * rows : column + row * columns;
}

std::vector<PageCell> LayOutPages(const SheetSettings& settings, RECT imageArea) {
    constexpr int kGap = 4;
    if (settings.IsShifted()) InflateRect(&imageArea, -1, -1);
    // The pitch is a cell plus one gap, and the gap taken off first is the one before the first
    // cell. An area 204 wide with 2 columns has a pitch of 100 and cells at 4 to 100 and 104 to
    // 200.
    const SIZE pitch{(Width(imageArea) - kGap) / settings.columns,
                     (Height(imageArea) - kGap) / settings.rows};
    const SIZE inner{pitch.cx - kGap, pitch.cy - kGap};
    // Keeps at least 4 pixels free beside the page and 6 above and below it. In a cell without
    // that much room the page becomes 0 by 0.
    const Extent fitted =
        FitPaper(ExtentOf(inner.cx - 8, inner.cy - 12), settings.documentPaper, settings.portrait);
    const SIZE page{Truncate(fitted.width), Truncate(fitted.height)};
    const int lineSpacing = std::max(Round(1.0 * page.cy / TextLinesOnPage(settings)), 2);

    std::vector<PageCell> cells;
    for (int row = 0; row < settings.rows; ++row) {
        for (int column = 0; column < settings.columns; ++column) {
            const POINT cell{imageArea.left + kGap + column * pitch.cx,
                             imageArea.top + kGap + row * pitch.cy};
            const POINT corner{cell.x + (inner.cx - page.cx) / 2, cell.y + (inner.cy - page.cy) / 2};
            // The anchor lies slightly above and left of the page's middle: a page of 80 x 112 has
            // it 35 and 49 pixels from its corner.
            cells.push_back({
                .frame = {cell.x, cell.y, cell.x + inner.cx, cell.y + inner.cy},
                .page = {corner.x, corner.y, corner.x + page.cx, corner.y + page.cy},
                .lineSpacing = lineSpacing,
                .anchor = {corner.x + 7 * page.cx / 16, corner.y + 7 * page.cy / 16},
                .place = ReadingPlace(settings.pageOrder, column, row, settings.columns, settings.rows),
            });
        }
    }
    return cells;
}

NumberBadge LayOutNumber(const SheetSettings& settings, POINT anchor, int place) {
    const int k = BadgeRadius(settings);
    // Starts from a square of radius k around the anchor and moves each edge by `grow`. With k =
    // 7, an anchor at 100, 100 and {0, 6, 4, 8}, the circle's box is 93, 99, 111, 115.
    const auto badge = [&](RECT grow, int textShift) {
        return NumberBadge{{anchor.x - k + grow.left, anchor.y - k + grow.top, anchor.x + k + grow.right,
                            anchor.y + k + grow.bottom},
                           {anchor.x + textShift, anchor.y}};
    };
    // Places count from 0, so place 9 shows as 10. A sheet that is not crowded has at most 9 pages
    // and needs no such case.
    const bool twoDigits = place >= 9;
    if (!settings.IsCrowded()) return badge({0, 6, 4, 8}, -1);
    if (settings.Pages() < 25) return twoDigits ? badge({2, 4, 5, 6}, -1) : badge({2, 4, 4, 5}, 1);
    return twoDigits ? badge({1, 4, 4, 6}, -2) : badge({2, 4, 4, 5}, 0);
}

OrderArrow LayOutOrderArrow(const SheetSettings& settings, POINT fromAnchor, POINT toAnchor) {
    // Moves both ends from the anchor towards the middle of the badge. On a sheet that is not
    // crowded it is the exact middle, as the box above is centred on 102, 107.
    const POINT inset{2, settings.IsCrowded() ? 3 : 7};
    const POINT from{fromAnchor.x + inset.x, fromAnchor.y + inset.y};
    const POINT to{toAnchor.x + inset.x, toAnchor.y + inset.y};
    const ArrowHead head = ArrowHeadFor(settings.Pages());
    // At least 1, so that two equal points do not divide by 0.
    const double distance = std::max(std::hypot(from.x - to.x, from.y - to.y), 1.0);
    // The unit vector from the arrow's end back to its start.
    const double backX = (from.x - to.x) / distance;
    const double backY = (from.y - to.y) / distance;
    const double pullBack = head.pullBack * BadgeRadius(settings);
    // Turns that vector by the angle and goes `length` along it from the tip, which stops short of
    // the badge's middle. For 2 pages and an arrow running right to 100, 50, the tip is at 94, 50
    // and the other corners are at 79, 46 and 79, 53.
    const auto corner = [&](double length, double degrees) {
        const double turn = degrees / 180 * std::numbers::pi;
        return POINT{
            Truncate(to.x + pullBack * backX + length * (backX * std::cos(turn) - backY * std::sin(turn))),
            Truncate(to.y + pullBack * backY + length * (backX * std::sin(turn) + backY * std::cos(turn)))};
    };
    return {
        from, to, {corner(0, 0), corner(head.length, head.halfAngle), corner(head.length, -head.halfAngle)}};
}

RECT ZoomedPage(const SheetSettings& settings, const RECT& imageArea) {
    const Extent box = ExtentOf(Width(imageArea), Height(imageArea));
    const Extent fitted = FitPaper(box, settings.documentPaper, settings.portrait);
    const double left = imageArea.left + (box.width - fitted.width) / 2;
    const double top = imageArea.top + (box.height - fitted.height) / 2;
    RECT page{Round(left), Round(top), Round(left + fitted.width), Round(top + fitted.height)};
    if (Width(page) == 0) ++page.right;
    if (Height(page) == 0) ++page.bottom;
    InflateRect(&page, -1, -1);
    const double zoom = settings.zoomPercent / 100.0;
    // The top left corner stays put, so zooming moves the right and bottom edges only. The inset
    // can turn a width of 1 into -1, which counts as 0 here.
    return {page.left, page.top, Round(page.left + std::max(Width(page), 0) * zoom),
            Round(page.top + std::max(Height(page), 0) * zoom)};
}

std::vector<RECT> ZoomedTextBars(const SheetSettings& settings, const RECT& page, const RECT& sheet) {
    const double zoom = settings.zoomPercent / 100.0;
    const double side = std::max(8 * zoom, 1.0);
    const double margin = std::max(10 * zoom, 2.0);
    // Whole pixels per 100 percent, halves rounded down: 150 gives 1, 151 gives 2, and from 451 on
    // it is 5.
    const int thickness = std::clamp((settings.zoomPercent + 49) / 100, 1, 5);
    const int left = Round(page.left + side);
    // Ends 3 pixels before the sheet's edge even if the zoomed page goes on beyond it.
    const int right = Truncate(std::min(page.right - side - 3, sheet.right - 3.0));
    const int count = TextLinesOnPage(settings);
    const double step = (Height(page) - 2 * margin) / count;

    std::vector<RECT> bars;
    for (int i = 0; i < count && left < right; ++i) {
        // A page too low for its margins gets one bar, on the lower one.
        const double y = std::min(page.top + margin + i * step, page.bottom - margin);
        // Later bars would lie no higher, so the first one below the sheet ends the loop.
        if (y >= sheet.bottom || (i > 0 && step <= 0)) break;
        const int bottom = Truncate(std::min<double>(y + thickness, sheet.bottom));
        // A bar cut off by the sheet's lower edge still gets a height of one pixel.
        bars.push_back({left, Truncate(y), right, std::max(bottom, Truncate(y) + 1)});
    }
    return bars;
}
