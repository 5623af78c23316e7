// The driver's way through a job: the feature set's slots in the host's order, page by page.
#pragma once

#include <functional>

#include "driver/job.h"
#include "driver/plugin.h"
#include "formats/raster.h"

namespace standin {

struct PlacedPage {
    int number;
    RECT place;  // In the printable area, after any reduction.
};

struct Sheet {
    // The sample document's pages in their places, the top row first.
    Raster DrawContent() const;

    RasterSize printable;
    SIZE paper;
    POINT origin;  // Of the printable area.
    bool inColor;  // A printer without colour, or a job that asks for none, has its pages in gray.
    std::vector<PlacedPage> pages;
    // What the module has put out before the pages' content, and after it.
    JobOutput under;
    JobOutput over;
};

struct PrintedJob {
    std::vector<Sheet> sheets;  // Without the one on which the job was cancelled.
    bool cancelled = false;
};

// What the driver offers: 1 and any other value print a page a sheet.
inline constexpr int kPagesPerSheet[] = {1, 2, 4, 6, 8, 9, 12, 16, 25};

// Called before each page, with its number: where an application may change the DEVMODE of its job.
using BeforePage = std::function<void(int)>;

// Prints the sample document with the settings in the driver's DEVMODE. `pageDescription` is kPclXlPage, or
// kRasterPage for a host that renders whole pages and so has every mark overprinted.
PrintedJob PrintJob(const PlugIn& plugin, Job& job, int pageCount, uint32_t pageDescription = kPclXlPage,
                    const BeforePage& beforePage = {});

}  // namespace standin
