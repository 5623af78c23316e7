// The sizes of the host's papers: those of its table, and the custom ones that it keeps as named values.
#pragma once

#include <vector>

#include "host/records.h"

// Upright, in 0.1 mm.
struct PaperSize {
    uint16_t width;
    uint16_t height;
};

// An entry of "ZtCPSData".
struct CustomPaperSize {
    char name[32];
    uint32_t width;
    uint32_t height;
    uint32_t metric;  // The sides are in 0.1 mm, or else in 1/1000 inch.
    uint32_t reserved;

    PaperSize Size() const;
};
static_assert(sizeof(CustomPaperSize) == 48);

// The longer entry that the watermark preview reads under a Vietnamese user interface.
struct LongCustomPaperSize {
    char name[64];
    uint32_t width;
    uint32_t height;
    uint32_t metric;
    uint32_t reserved;
};
static_assert(sizeof(LongCustomPaperSize) == 80);

inline PaperSize SizeOf(PaperEntry paper) { return {paper.Width(), paper.Height()}; }

// As many as both the count and the data hold, with their names terminated.
std::vector<CustomPaperSize> ReadCustomPapers(CApiDriverObject& driver, PrivateDevMode job);

// The job's two papers. The custom papers follow the table's last entry. A paper that is not found has
// no size; when that is the document's, the output paper is not looked for either.
struct JobPapers {
    PaperSize document{};
    PaperSize output{};
};
JobPapers LoadPaperInfo(CApiDriverObject& driver, PrivateDevMode job, bool longEntries = false);
