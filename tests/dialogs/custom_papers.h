// Custom paper sizes, stored as the host stores them.
#pragma once

#include "host/papers.h"
#include "support/printer_test.h"

// After the stand-in's own five papers.
inline constexpr int kFirstCustomPaper = 5;

inline constexpr CustomPaperSize kCard{"Card", 1005, 1500, true};
inline constexpr CustomPaperSize kHalfLetter{"Half", 5500, 8050, false};

inline void StoreCustomPapers(standin::ValueStore& store, DWORD count,
                              std::initializer_list<CustomPaperSize> papers) {
    store.SetDword("ZtCPSCount", count);
    store.Set("ZtCPSData", REG_BINARY, papers.begin(), papers.size() * sizeof(CustomPaperSize));
}
