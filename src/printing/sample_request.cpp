#include "printing/sample_request.h"

#include "printing/calibration_texts.h"
#include "printing/mark_request.h"

namespace {

constexpr uint16_t kFirstSpecialPaper = 541;

LONG ToPixels(int64_t length, int dotsPerInch, int unitsPerInch) {
    return unitsPerInch ? static_cast<LONG>(length * dotsPerInch / unitsPerInch) : 0;
}

// Where the search for a DMPAPER_ code stops: at that paper, else at the first entry past the standard
// papers, else at no entry.
PaperEntry FindSamplePaper(CApiDriverObject& driver, uint16_t paperCode) {
    for (int index = 0;; ++index) {
        const PaperEntry paper = PaperEntry::At(driver, index);
        if (!paper.Exists() || paper.Code() == paperCode || paper.Code() >= kFirstSpecialPaper) return paper;
    }
}

PageGeometry SampleGeometry(CApiDriverObject& driver, PaperEntry paper) {
    const DeviceEntry device = DeviceEntry::Of(driver);
    const ResolutionRecord resolution = ResolutionRecord::Of(driver);
    // The library knows this origin in points.
    return {.origin = {MulDiv(paper.LeftMargin(), 72, kTenthsPerInch),
                       MulDiv(paper.TopMargin(), 72, kTenthsPerInch)},
            .printable = {ToPixels(paper.PrintableWidth(), resolution.X(), device.MasterUnitsX()),
                          ToPixels(paper.PrintableHeight(), resolution.Y(), device.MasterUnitsY())},
            .physical = {ToPixels(paper.Width(), resolution.X(), kTenthsPerInch),
                         ToPixels(paper.Height(), resolution.Y(), kTenthsPerInch)},
            .kind = kUprightPage};
}

}  // namespace

Bytes BuildSamplePage(CApiDriverObject& driver, const PackageLibrary& library,
                      const SecurityWatermarkRecord& watermark) {
    const uint16_t paperCode = CalibrationPaperCode(driver);
    const PaperEntry paper = FindSamplePaper(driver, paperCode);
    // The texts are laid out on a paper entry; a table that ends before one gives a sample without them.
    const std::unique_ptr<CalibrationTexts> texts =
        paper.Exists() ? BuildCalibrationTexts(driver, paper, watermark) : nullptr;
    DeviceTuning tuning;
    tuning.Update(driver);
    const auto language = static_cast<uint32_t>(UIRecord::Of(driver).Language().Get());

    MarkRequest request;
    request.FillWatermarkData({driver, nullptr, language}, tuning, watermark);
    if (texts) request.PatternFields()->calibrationTexts = &texts->block;
    request.SetPage(driver, paper.Code() == paperCode ? SampleGeometry(driver, paper) : PageGeometry());
    request.QuerySizes(library);
    if (request.HasOutputSize()) request.FetchOutput(library);
    return {request.Output().begin(), request.Output().end()};
}
