// The papers that the new-image dialog offers as sizes, and the one that it starts with.
#pragma once

#include <string>

#include "host/papers.h"

struct OfferedPaper {
    int index;  // In the host's table.
    PaperEntry entry;
};

// What the job's paper source takes.
struct PaperOffer {
    std::vector<OfferedPaper> papers;
    std::vector<CustomPaperSize> customPapers;
    int papersWalked = 0;  // The index in the host's table after the last paper that the mask names.
};
PaperOffer OfferedPapers(CApiDriverObject& driver, PrivateDevMode job, int16_t paperSource);

// The first of the host's papers with that DMPAPER_ code, offered or not. It need not exist.
PaperEntry FindPaperByCode(CApiDriverObject& driver, uint16_t code);

// The paper itself, unless it is the job's output paper and the job may not use it.
PaperEntry UsablePaper(CApiDriverObject& driver, PrivateDevMode job, const OfferedPaper& paper);

// As in "210.0 x 297.0 mm" or "8,50 x 11,00 in".
std::wstring FormatCustomSize(const CustomPaperSize& paper, LANGID language, std::wstring_view inchUnit);
