// The headings, the nine contrast squares and the settings that the pattern library draws on the
// calibration sample.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "host/records.h"
#include "module/records.h"

// DMPAPER_LETTER or DMPAPER_A4: the sample's paper follows the host's language, not the job's paper.
uint16_t CalibrationPaperCode(CApiDriverObject& driver);
// The size in points of the page that the sample is laid out for: Letter, or else A4.
SIZE CalibrationPaperSize(uint16_t paperCode);

// The block for the library, and the texts that it points to.
struct CalibrationTexts {
    CalibrationTexts() = default;
    CalibrationTexts(const CalibrationTexts&) = delete;
    CalibrationTexts& operator=(const CalibrationTexts&) = delete;

    CalibrationTextBlock block{};
    std::deque<std::wstring> texts;
    std::string face;
};

// Never null. The block is all zeros when the host gives no installer.
std::unique_ptr<CalibrationTexts> BuildCalibrationTexts(CApiDriverObject& driver, PaperEntry paper,
                                                        const SecurityWatermarkRecord& watermark);
