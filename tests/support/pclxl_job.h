// Reads a PCL XL job as a printer would, and lists what a printer would complain of. It has numbers of
// its own for the language, so that a wrong one in the writer shows.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "formats/raster.h"

struct PclXlJob {
    struct Page {
        std::vector<Raster> images;  // The top row first.
        std::vector<Raster> patterns;
        int patternFills = 0;
    };

    // Whatever precedes the stream header or follows the session is not looked at.
    static PclXlJob Read(ByteView job);
    // Operators for the inside of a page of a colour printer.
    static PclXlJob ReadFragment(ByteView operators);

    std::vector<std::string> faults;
    std::vector<Page> pages;
    std::set<std::string> fonts;  // Those that are left at the end.
    std::vector<std::string> removedFonts;
};
