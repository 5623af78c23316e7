// The sizes of the host's papers: those of its table, and the custom ones that it keeps as named values.
#pragma once

#include <optional>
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

inline PaperSize SizeOf(PaperEntry paper) { return {paper.Width(), paper.Height()}; }

// As many as both the count and the data hold, with their names terminated.
std::vector<CustomPaperSize> ReadCustomPapers(CApiDriverObject& driver, PrivateDevMode job);

// The custom papers follow the table's last entry. Nothing for an unknown paper, or one with a side of zero.
std::optional<PaperSize> FindPaperSize(CApiDriverObject& driver, PrivateDevMode job, int index);
