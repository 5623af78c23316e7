// Marks one page after another, and asks the library only when its last output will not do.
#pragma once

#include "printing/job_settings.h"
#include "printing/mark_request.h"
#include "printing/page_output.h"

class PackageBuilder {
public:
    void StartJob();
    void SetJobName(std::string_view utf8Name) { m_jobName = utf8Name; }

    // The next page starts from the settings again.
    void ExpireRequest() { m_prepared = false; }

    // `library` is that of the settings' option. False when the job has to be cancelled; the user knows why.
    bool BuildPackageData(const PageTarget& target, JobSettings& settings, const PackageLibrary& library);

    // The factor by which the page must shrink for the mark that the tracking library would make.
    float MeasureReduction(CApiJobObject& job, JobSettings& settings, const PackageLibrary& library);

private:
    // False, after a message, when the watermark's image cannot be loaded.
    bool Prepare(const PageTarget& target, JobSettings& settings);
    MarkStyle Style(TrackingMode mode);
    bool HasLostMask(const PageTarget& target, const MarkStyle& style) const;
    bool IsSamePage(const PageTarget& target) const { return m_page && m_page->Matches(target.geometry); }
    void RepeatOutput(const PageTarget& target, const MarkStyle& style) const;
    bool MakeOutput(const PageTarget& target, MarkStyle style, const PackageLibrary& library, bool isFresh);
    bool AcceptTrackingResult(CApiDriverObject& driver, MarkStyle& style);
    void PutOutput(const PageTarget& target, const MarkStyle& style, const PackageLibrary& library,
                   ByteView prefix);
    void WriteFooter(const PageTarget& target) const;

    std::optional<std::string> m_jobName;
    DeviceTuning m_tuning;
    MarkRequest m_request;
    bool m_prepared = false;

    // Of the last output.
    std::optional<PageGeometry> m_page;
    PageOutput m_output;
    Bytes m_footer;
    bool m_wasMask = false;
    // The layout in which the user let a tracking mark go on that the library could not embed in its own.
    std::optional<TrackingMode> m_acceptedLayout;
    // A first output for the page stream downloads fonts, so it is not the one to repeat.
    bool m_refetch = false;
    Bytes m_fontRemoval;  // Frees the fonts that this request's output has brought.
    // Frees those that earlier requests left, before the next output is written: an output that was
    // never written brought none.
    Bytes m_dueFontRemoval;
};
