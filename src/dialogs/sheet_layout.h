// Where the ID-tracking preview puts things: the sheet, the pages on it, and the arrows between them.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "host/papers.h"

struct Extent {
    double width;
    double height;
};

// The job's settings as the preview takes them. What the host has wrong is replaced: a paper without a size
// by the other one or by A4, an unknown number of pages by one, an endless shift by none, and a missing
// job by one that is not zoomed.
struct SheetSettings {
    static constexpr int kUnzoomed = 100;

    static SheetSettings Read(CApiDriverObject* driver, PrivateDevMode job, const DEVMODEW* devMode);

    int Pages() const { return columns * rows; }
    bool IsShifted() const { return shift.width != 0 || shift.height != 0; }
    // Numbers and arrows are smaller on such a sheet.
    bool IsCrowded() const { return Pages() >= 12; }

    PaperSize documentPaper;
    PaperSize outputPaper;
    bool portrait;  // The document.
    bool portraitSheet;
    int columns;
    int rows;
    unsigned pageOrder;
    bool framesPages;
    int zoomPercent;
    Extent shift;  // As fractions of the sheet.
    bool shiftKeepsSize;
};

// The largest size in the paper's proportions that the box holds.
Extent FitPaper(Extent box, PaperSize paper, bool portrait);

// Nothing when the control is too small for a sheet.
std::optional<RECT> SheetRect(const SheetSettings& settings, SIZE control);

// The part of the sheet, or beyond it, that the shifted pages take.
RECT ImageArea(const SheetSettings& settings, const RECT& sheet);

// From 0, by one of the host's codes for the order of pages on a sheet.
int ReadingPlace(unsigned pageOrder, int column, int row, int columns, int rows);

struct PageCell {
    RECT frame;
    RECT page;
    int lineSpacing;
    POINT anchor;  // Of the page's number.
    int place;     // In the reading order.
};

// Row by row from the top left, whatever the reading order.
std::vector<PageCell> LayOutPages(const SheetSettings& settings, RECT imageArea);

struct NumberBadge {
    RECT circle;
    POINT text;
};
NumberBadge LayOutNumber(const SheetSettings& settings, POINT anchor, int place);

struct OrderArrow {
    POINT from;
    POINT to;
    std::array<POINT, 3> head;  // The tip first.
};
OrderArrow LayOutOrderArrow(const SheetSettings& settings, POINT fromAnchor, POINT toAnchor);

// The one page that stands for the document when the host scales it. It may reach beyond the sheet.
RECT ZoomedPage(const SheetSettings& settings, const RECT& imageArea);
std::vector<RECT> ZoomedTextBars(const SheetSettings& settings, const RECT& page, const RECT& sheet);
