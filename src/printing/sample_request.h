// The page of the calibration sample, as the pattern library draws it.
#pragma once

#include "host/records.h"
#include "printing/mark_request.h"

// Where the search of the paper table for a DMPAPER_ code stops: at that paper, else at the first entry
// past the standard papers, else at no entry.
PaperEntry FindSamplePaper(CApiDriverObject& driver, uint16_t paperCode);

// In the printer's language; empty when the library gives nothing. `library` holds the pattern library,
// and `texts` is null when the search for the paper found no entry.
Bytes BuildSamplePage(CApiDriverObject& driver, const PackageLibrary& library,
                      const SecurityWatermarkRecord& watermark, uint16_t paperCode,
                      const CalibrationTextBlock* texts);
