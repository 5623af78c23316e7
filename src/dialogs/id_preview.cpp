/*
 * Paints a small picture of the output sheet: a gray desk, white paper, shift arrows, the tracking
 * mark and then either the zoomed page or the grid of pages. Render works from back to front, so
 * the order of its calls decides what covers what, and it ends by repainting the desk over
 * anything that ran past the sheet. Settings are read anew for each paint, and layout functions
 * turn them into the rectangles and points drawn here.
 */
#include "dialogs/id_preview.h"

#include <algorithm>

#include "dialogs/pictures.h"
#include "dialogs/sheet_layout.h"
#include "formats/text.h"

namespace {

constexpr COLORREF kOutlineBlack = RGB(0, 0, 0);
constexpr COLORREF kDeskGray = RGB(128, 128, 128);
constexpr COLORREF kTextGray = RGB(175, 175, 175);
constexpr COLORREF kNumberBlue = RGB(0, 0, 255);
constexpr COLORREF kOrderRed = RGB(199, 31, 48);
constexpr COLORREF kShiftBrown = RGB(155, 87, 98);
constexpr COLORREF kZoomBlue = RGB(106, 143, 181);

struct PicturePair {
    UINT landscape, portrait;

    UINT For(bool isPortrait) const { return isPortrait ? portrait : landscape; }
};

PicturePair SheetPictures(UINT colorNameId) {
    switch (colorNameId) {
        case IDS_COLOR_CYAN: return {IDB_SHEET_CYAN_LANDSCAPE, IDB_SHEET_CYAN_PORTRAIT};
        case IDS_COLOR_MAGENTA: return {IDB_SHEET_MAGENTA_LANDSCAPE, IDB_SHEET_MAGENTA_PORTRAIT};
        case IDS_COLOR_YELLOW: return {IDB_SHEET_YELLOW_LANDSCAPE, IDB_SHEET_YELLOW_PORTRAIT};
        default: return {IDB_SHEET_BLACK_LANDSCAPE, IDB_SHEET_BLACK_PORTRAIT};
    }
}

PicturePair MarkPictures(TrackingMode mode) {
    using enum TrackingMode;
    switch (mode) {
        case Fast: return {IDB_MARK_FAST_LANDSCAPE, IDB_MARK_FAST_PORTRAIT};
        case UpperRight: return {IDB_MARK_UPPER_RIGHT_LANDSCAPE, IDB_MARK_UPPER_RIGHT_PORTRAIT};
        case Presentation: return {IDB_MARK_PRESENTATION_LANDSCAPE, IDB_MARK_PRESENTATION_PORTRAIT};
        default: return {IDB_MARK_VERIFY_LANDSCAPE, IDB_MARK_VERIFY_PORTRAIT};
    }
}

// Selected for as long as it lives.
class Pen {
public:
    // The pen member is declared before the selection and so destroyed after it, because GDI does
    // not delete a pen that is still selected. A dotted style needs a width of 1, as wider pens of
    // this kind draw solid.
    Pen(HDC canvas, COLORREF color, int width = 1, int style = PS_SOLID)
        : m_canvas(canvas), m_pen(CreatePen(style, width, color)), m_selection(canvas, m_pen.Get()) {}

    void Line(std::initializer_list<POINT> points) const {
        Polyline(m_canvas, points.begin(), static_cast<int>(points.size()));
    }
    // Through all four edges, the right and the bottom one too.
    void Outline(const RECT& r) const {
        Line({{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}, {r.left, r.top}});
    }

private:
    HDC m_canvas;
    UniquePen m_pen;
    SelectedObject m_selection;
};

// Along the left and top edges, each as long as the shift.
void DrawShiftArrows(HDC canvas, const SheetSettings& settings, const RECT& sheet) {
    if (!settings.IsShifted()) return;
    const RECT area = ImageArea(settings, sheet);
    const Pen pen(canvas, kShiftBrown);
    const auto drawSet = [&](LONG edge, LONG shiftedEdge, LONG first, LONG last, auto point) {
        // An arrow is at least 3 long, so that a tiny shift can still be seen. With the edge at 10
        // and the shifted edge at 30, the tip is at 30 and the head is (30 - 10 - 1) / 4 = 4; with
        // the shifted edge at 11, they are 13 and 2.
        const LONG tip = std::max(shiftedEdge, edge + 3);
        const LONG head = std::max<LONG>((tip - edge - 1) / 4, 2);
        // The first arrow shows even on a sheet too small for it.
        LONG at = first + 5;
        // Arrows stand 12 apart: between 0 and 100 they lie at 5, 17 and so on up to 89, eight in
        // all.
        do {
            pen.Line({point(edge + 1, at), point(tip, at)});
            pen.Line({point(tip - head + 1, at - head + 1), point(tip, at), point(tip - head, at + head)});
            at += 12;
        } while (at < last);
    };
    drawSet(sheet.left, area.left, sheet.top, sheet.bottom, [](LONG x, LONG y) { return POINT{x, y}; });
    // The same arrows turned: the lambda swaps the coordinates, so these point down from the top
    // edge.
    drawSet(sheet.top, area.top, sheet.left, sheet.right, [](LONG y, LONG x) { return POINT{x, y}; });
}

// Leaves out what lies beyond the sheet's right and bottom edges while it lives. The canvas has no clip of
// its own.
class ClipToSheet {
public:
    ClipToSheet(HDC canvas, const RECT& sheet) : m_canvas(canvas) {
        // A region leaves out its right and bottom edges, hence the + 1 to keep the sheet's
        // outline inside. SelectClipRgn takes a copy, so the region can go at once.
        const UniqueRegion area(CreateRectRgn(0, 0, sheet.right + 1, sheet.bottom + 1));
        SelectClipRgn(canvas, area.Get());
    }
    ~ClipToSheet() { SelectClipRgn(m_canvas, nullptr); }
    ClipToSheet(const ClipToSheet&) = delete;
    ClipToSheet& operator=(const ClipToSheet&) = delete;

private:
    HDC m_canvas;
};

void DrawTextLines(HDC canvas, const SheetSettings& settings, const PageCell& cell, const RECT& sheet) {
    const Pen pen(canvas, kTextGray);
    const RECT& page = cell.page;
    // Where a page overhangs the sheet, its lines stop 2 short of the edge and so do not touch the
    // outline.
    const LONG right = page.right > sheet.right ? sheet.right - 2 : page.right;
    const LONG bottom = std::min(page.bottom, sheet.bottom);
    // The spacing must be above zero for the loop to end. From 10 to 50 with a spacing of 8 it
    // draws six lines, the last on 50 itself.
    for (LONG y = page.top; y <= bottom; y += cell.lineSpacing) {
        pen.Line({{page.left, y}, {right, y}});
    }
    if (!settings.framesPages || settings.Pages() <= 1) return;
    // The lines above are cut by their coordinates, but the frame is drawn whole and needs the
    // clip.
    const ClipToSheet clip(canvas, sheet);
    pen.Outline(cell.frame);
}

void DrawOrderArrow(HDC canvas, const OrderArrow& arrow, int width) {
    Pen(canvas, kOrderRed, width).Line({arrow.from, arrow.to});
    const UniqueRegion head(
        CreatePolygonRgn(arrow.head.data(), static_cast<int>(arrow.head.size()), WINDING));
    const UniqueBrush brush(CreateSolidBrush(kOrderRed));
    FillRgn(canvas, head.Get(), brush.Get());
}

UniqueFont MakeNumberFont(const SheetSettings& settings, bool ansi) {
    LOGFONTA font = MenuFont();
    if (ansi) SetFieldText(font.lfFaceName, "Arial");
    // A height of -12 becomes -9 for ANSI and -8 otherwise, as integer division drops the
    // fraction.
    if (settings.IsCrowded()) font.lfHeight = ansi ? font.lfHeight * 4 / 5 : font.lfHeight * 2 / 3;
    return UniqueFont(CreateFontIndirectA(&font));
}

// In a white circle drawn with the canvas's own pen.
void DrawPageNumber(HDC canvas, const SheetSettings& settings, const PageCell& cell) {
    const NumberBadge badge = LayOutNumber(settings, cell.anchor, cell.place);
    const std::string number = std::to_string(cell.place + 1);
    Ellipse(canvas, badge.circle.left, badge.circle.top, badge.circle.right, badge.circle.bottom);
    TextOutA(canvas, badge.text.x, badge.text.y, number.data(), static_cast<int>(number.size()));
}

// Page by page across the grid: its lines, its number, and then one of the arrows of the reading order,
// so that a later page's lines may cross an earlier arrow.
void DrawPages(HDC canvas, const SheetSettings& settings, const RECT& sheet, bool ansi) {
    const std::vector<PageCell> cells = LayOutPages(settings, ImageArea(settings, sheet));
    std::vector<POINT> anchors(cells.size());
    // Arrows follow the places, not the order of the cells. With places 0, 2, 1, 3 the first arrow
    // runs from the first cell to the third. The places must be 0 to size - 1, each once, as they
    // index this vector.
    for (const PageCell& cell : cells) anchors[cell.place] = cell.anchor;

    const UniqueFont font = MakeNumberFont(settings, ansi);
    const SelectedObject selection(canvas, font.Get());
    SetTextColor(canvas, kNumberBlue);
    SetBkMode(canvas, TRANSPARENT);
    const bool several = cells.size() > 1;
    for (size_t i = 0; i < cells.size(); ++i) {
        DrawTextLines(canvas, settings, cells[i], sheet);
        if (several) DrawPageNumber(canvas, settings, cells[i]);
        if (i + 1 < cells.size()) {
            DrawOrderArrow(canvas, LayOutOrderArrow(settings, anchors[i], anchors[i + 1]),
                           cells.size() == 2 ? 2 : 1);
        }
    }
}

void DrawZoomedPage(HDC canvas, const SheetSettings& settings, const RECT& sheet) {
    // Render has drawn these arrows already, but the mark came after them; drawing them again puts
    // them on top.
    DrawShiftArrows(canvas, settings, sheet);
    const RECT page = ZoomedPage(settings, ImageArea(settings, sheet));
    Pen(canvas, kZoomBlue, 1, PS_DOT)
        .Outline(
            {page.left, page.top, std::min(page.right, sheet.right), std::min(page.bottom, sheet.bottom)});
    for (const RECT& bar : ZoomedTextBars(settings, page, sheet)) FillSolid(canvas, bar, kTextGray);
}

}  // namespace

void CIDTPreview::Draw(HDC paintContext, int controlId) const {
    PaintOverControl(m_host.window, paintContext, controlId,
                     [this](HDC canvas, SIZE size) { Render(canvas, size); });
}

void CIDTPreview::Render(HDC canvas, SIZE size) const {
    FillSolid(canvas, {0, 0, size.cx, size.cy}, kOutlineBlack);
    // One short on both sides, this leaves a black line at the picture's right and bottom. The
    // desk fills at the end stop at the same point to spare it.
    FillSolid(canvas, {0, 0, size.cx - 1, size.cy - 1}, kDeskGray);
    const SheetSettings settings = SheetSettings::Read(m_host.driver, m_host.job, m_host.devMode);
    const std::optional<RECT> sheet = SheetRect(settings, size);
    if (!sheet) return;

    FillSolid(canvas, *sheet, kPaperWhite);
    Pen(canvas, kOutlineBlack).Outline(*sheet);
    DrawShiftArrows(canvas, settings, *sheet);
    if (m_entry) DrawMark(canvas, *sheet, settings.portrait);
    // Zoom takes precedence: the grid of pages is not drawn then, whatever m_drawsPages says.
    if (settings.zoomPercent != SheetSettings::kUnzoomed) {
        DrawZoomedPage(canvas, settings, *sheet);
    } else if (m_drawsPages) {
        DrawPages(canvas, settings, *sheet, m_host.IsAnsi());
    }
    // The desk covers what reaches past the sheet's right and bottom edges.
    FillSolid(canvas, {sheet->right + 1, 0, size.cx - 1, size.cy - 1}, kDeskGray);
    FillSolid(canvas, {0, sheet->bottom + 1, size.cx - 1, size.cy - 1}, kDeskGray);
    Pen(canvas, kOutlineBlack).Outline(*sheet);
}

void CIDTPreview::DrawMark(HDC canvas, const RECT& sheet, bool portrait) const {
    const DeviceEntry device = m_host.driver ? DeviceEntry::Of(*m_host.driver) : DeviceEntry();
    // A job for which monochrome is requested shows black dots, whatever colour the entry names.
    const UINT color =
        IsMonochromeRequested(device, m_host.UI(), m_host.job) ? kBlack.nameId : m_entry->color.nameId;
    const UniqueBitmap dots = LoadPicture(m_host.window, SheetPictures(color).For(portrait));
    const UniqueBitmap mark = LoadPicture(m_host.window, MarkPictures(m_entry->mode).For(portrait));
    RECT area = sheet;
    InflateRect(&area, -2, -2);
    DrawPicture(canvas, area, dots.Get());
    // White is left out of this picture, so that the dots beneath show through.
    DrawTransparentPicture(canvas, area, mark.Get(), kPaperWhite);
}
