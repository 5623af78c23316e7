// The page of the calibration sample, as the pattern library draws it.
#pragma once

#include "formats/bytes.h"
#include "module/records.h"
#include "printing/package_library.h"

// In the printer's language; empty when the library gives nothing. `library` holds the pattern library.
Bytes BuildSamplePage(CApiDriverObject& driver, const PackageLibrary& library,
                      const SecurityWatermarkRecord& watermark);
