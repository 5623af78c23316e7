/*
 * Puts the mark on each page and decides whether the library has to run for it. BuildPackageData
 * fills the request anew when the settings or a lost mask demand it, then either makes an output
 * or repeats the last one. An output is a package for the page stream, which stays in the request,
 * or a mask, which is kept as a raster with its footer apart. MeasureReduction works on a request
 * of its own, but makes the next page ask the library again.
 */
#include "printing/package_builder.h"

#include "formats/pclxl.h"
#include "host/job_records.h"
#include "host/records.h"
#include "printing/messages.h"
#include "printing/page_reduction.h"

namespace {

// Masks get nothing here because WriteFooter frees their footer font page by page.
Bytes FontRemovalFor(const MarkRequest& request) {
    if (request.Record().maskOutput || request.Record().mode != PackageMode::Pattern) return {};
    pclxl::Writer xl;
    xl.RemoveFont(kTextFont).RemoveFont(kPatternFont);
    if (request.HasFooter()) xl.RemoveFont(kFooterFont);
    return xl.Take();
}

}  // namespace

// The job's name goes too, so SetJobName has to follow this call. The prepared request stays;
// ExpireRequest is what drops it.
void PackageBuilder::StartJob() {
    m_jobName.reset();
    m_refetch = false;
    // The fonts of the last job ended with its stream.
    m_fontRemoval.clear();
    m_dueFontRemoval.clear();
}

bool PackageBuilder::BuildPackageData(const PageTarget& target, JobSettings& settings,
                                      const PackageLibrary& library) {
    // The order matters: a request that is not prepared has no style worth comparing, and
    // HasLostMask is then not reached.
    const bool isFresh =
        settings.HaveChanged() || !m_prepared || HasLostMask(target, Style(settings.TrackingLayout()));
    if (isFresh) {
        m_prepared = Prepare(target, settings);
        if (!m_prepared) return false;
    }
    m_request.CheckPageImage(target.job);

    // A new output starts from the entry's own layout again, so the accepted one is dropped before
    // Style reads it.
    if (isFresh || m_refetch || !IsSamePage(target)) {
        m_acceptedLayout.reset();
        return MakeOutput(target, Style(settings.TrackingLayout()), library, isFresh);
    }
    RepeatOutput(target, Style(settings.TrackingLayout()));
    return true;
}

float PackageBuilder::MeasureReduction(CApiJobObject& job, JobSettings& settings,
                                       const PackageLibrary& library) {
    CApiDriverObject& driver = *job.GetDriverObject();
    // The library may keep something of this call, so the page asks it again.
    m_page.reset();
    m_tuning.Update(driver);

    MarkRequest request;
    const RequestSource source{driver, &job, static_cast<uint32_t>(UIRecord::Of(driver).Language().Get())};
    if (IDTrackingRecord* const entry = settings.TrackingToPrint(driver)) {
        request.FillIDTrackingData(source, m_tuning, *entry);
    } else {
        request.PrepareWithoutEntry(source, MarkKind::IDTracking);
    }
    // Used without a check, so the request must have the tracking form by now, whichever branch
    // filled it.
    request.TrackingFields()->verify = false;
    const PageGeometry page = GeometryFor(driver, JobFlags::Of(job).Orientation());
    // The mark is sized as if the whole sheet could be printed on; the factor is then taken
    // against the real printable area.
    request.SetPage(driver, {.printable = page.physical, .physical = page.physical});
    request.QuerySizes(library);
    if (!request.HasOutputSize()) return 1;
    return ReductionFactor(page.printable, request.Record().outputWidth, request.Record().outputHeight);
}

bool PackageBuilder::Prepare(const PageTarget& target, JobSettings& settings) {
    CApiDriverObject& driver = *target.job.GetDriverObject();
    const RequestSource source{driver, &target.job, target.pageDescription, m_jobName};
    m_tuning.Update(driver);
    if (settings.Option() == MarkKind::IDTracking) {
        if (IDTrackingRecord* const entry = settings.TrackingToPrint(driver)) {
            m_request.FillIDTrackingData(source, m_tuning, *entry);
        } else {
            m_request.PrepareWithoutEntry(source, MarkKind::IDTracking);
        }
        return true;
    }
    const SecurityWatermarkRecord* const watermark = settings.WatermarkToPrint(driver);
    if (!watermark) {
        m_request.PrepareWithoutEntry(source, MarkKind::Watermark);
        return true;
    }
    return m_request.FillWatermarkData(source, m_tuning, *watermark);
}

MarkStyle PackageBuilder::Style(TrackingMode mode) {
    const PatternForm* const pattern = m_request.PatternFields();
    return {m_request.Record().ink, pattern && pattern->patternCode == PatternForm::kCustomTile,
            pattern ? std::nullopt : std::optional(m_acceptedLayout.value_or(mode))};
}

// Only a mask can be lost, as a package is repeated from the request. On a page of another
// geometry a mask that cannot repeat does not matter, because that page gets a new output anyway.
bool PackageBuilder::HasLostMask(const PageTarget& target, const MarkStyle& style) const {
    return m_wasMask && (m_output.IsEmpty() || (IsSamePage(target) && !m_output.CanRepeat(target, style)));
}

void PackageBuilder::RepeatOutput(const PageTarget& target, const MarkStyle& style) const {
    if (!m_wasMask) return target.Write(m_request.LibraryOutput());
    m_output.Repeat(target, style);
    WriteFooter(target);
}

bool PackageBuilder::MakeOutput(const PageTarget& target, MarkStyle style, const PackageLibrary& library,
                                bool isFresh) {
    CApiDriverObject& driver = *target.job.GetDriverObject();
    PatternForm* const pattern = m_request.PatternFields();
    const bool isMask = m_request.Record().maskOutput;
    // A mask's footer loses its font after every page, so a new one has to bring it along.
    if (isMask && m_request.HasFooter()) pattern->firstOutput = true;
    m_page = target.geometry;
    m_footer.clear();
    m_wasMask = isMask;
    // Removals are added up, not replaced. If request A brought fonts and B has no output, C still
    // writes A's removal. A refetch moves nothing, since its fonts are still in use.
    if (isFresh) {
        m_dueFontRemoval.insert(m_dueFontRemoval.end(), m_fontRemoval.begin(), m_fontRemoval.end());
        m_fontRemoval.clear();
    }

    m_request.MaskFromHostBitmap(target.job);
    m_request.SetPage(driver, target.geometry);
    m_request.QuerySizes(library);
    // Comes before anything is fetched or written, and may change the style that PutOutput draws
    // with.
    if (!pattern && !AcceptTrackingResult(driver, style)) return false;

    // An emptied mask counts as lost, so the next page prepares its request again.
    if (!isMask || !m_request.HasOutputSize()) m_output.Clear();
    if (m_request.HasOutputSize()) {
        PutOutput(target, style, library, std::exchange(m_dueFontRemoval, {}));
        // Only the first output of a request brings its fonts along.
        if (isFresh) m_fontRemoval = FontRemovalFor(m_request);
    }
    // Page 1 brings the fonts, page 2 fetches the output again without them, and page 3 can repeat
    // that of page 2. The exchange clears the flag for masks as well, because it stands before the
    // test for them.
    m_refetch = pattern && std::exchange(pattern->firstOutput, false) && !isMask;
    return true;
}

bool PackageBuilder::AcceptTrackingResult(CApiDriverObject& driver, MarkStyle& style) {
    const TrackingForm& form = *m_request.TrackingFields();
    // Shown before the result is judged, so a failed mark has its numbers shown too.
    if (form.verify && m_tuning.showsDiagnostics)
        ShowTrackingDiagnostics(m_tuning.threshold, form.embeddedCount);

    switch (m_request.Record().result) {
        case 0: return true;
        case SecurityPackageRecord::kCannotEmbedInThisMode:
            // The pages that repeat this output draw it alike.
            m_acceptedLayout = style.tracking = TrackingMode::UpperRight;
            // A refusal ends MakeOutput before the second call to the library.
            return OfferUpperRightMode(driver);
        default: ReportTrackingError(driver); return false;
    }
}

void PackageBuilder::PutOutput(const PageTarget& target, const MarkStyle& style,
                               const PackageLibrary& library, ByteView prefix) {
    // A package carries the font removal at its head and goes out in one write. A mask is a
    // raster, which cannot hold it, so the removal is written first by itself.
    if (!m_wasMask) {
        m_request.FetchOutput(library, prefix);
        return target.Write(m_request.Output());
    }
    target.Write(prefix);
    m_request.FetchOutput(library);
    m_output.DrawPackage(target, style, m_request.TakeRaster());
    // A mask that goes to the host's draw object has no footer.
    if (!target.sharedState) m_footer = m_request.TakeFooter();
    WriteFooter(target);
}

// The font goes after each page, and a repeated footer brings it again with the same bytes.
void PackageBuilder::WriteFooter(const PageTarget& target) const {
    if (m_footer.empty()) return;
    target.Write(m_footer);
    target.Write(pclxl::Writer().RemoveFont(kFooterFont).View());
}
