// A request to the pattern or the tracking library, with the buffers that its record points to.
#pragma once

#include <optional>
#include <string>

#include "formats/raster.h"
#include "module/records.h"
#include "printing/package_library.h"
#include "printing/page_geometry.h"

// What the device asks of every request. The shadings are the first that were seen.
struct DeviceTuning {
    void Update(CApiDriverObject& driver);
    uint32_t ShadingOf(Ink ink) const;

    uint32_t generalShading = 0;
    uint32_t cyanShading = 0;
    uint32_t magentaShading = 0;
    uint32_t threshold = 5;
    bool showsDiagnostics = false;
};

// Whom a request is for.
struct RequestSource {
    bool IsCalibration() const { return job == nullptr; }

    CApiDriverObject& driver;
    CApiJobObject* job;
    // The host's page-description id; for the calibration sample, the printer's language.
    uint32_t pageDescription;
    std::optional<std::string> jobName;  // UTF-8.
};

class MarkRequest {
public:
    MarkRequest() = default;
    MarkRequest(const MarkRequest&) = delete;
    MarkRequest& operator=(const MarkRequest&) = delete;
    ~MarkRequest() { UseForm(MarkKind::None); }

    // In pattern_request.cpp. False, after a message, when the watermark's image cannot be loaded.
    bool FillWatermarkData(const RequestSource& source, const DeviceTuning& tuning,
                           const SecurityWatermarkRecord& watermark);
    // In tracking_request.cpp. A host that cannot verify a mark has the entry printed fast.
    void FillIDTrackingData(const RequestSource& source, const DeviceTuning& tuning, IDTrackingRecord& entry);
    // For a job whose entry cannot be found: the request goes on with the form of the one before.
    void PrepareWithoutEntry(const RequestSource& source, MarkKind form);
    // Without a page image there is nothing to verify the mark against, on this page or a later one.
    void CheckPageImage(CApiJobObject& job);
    void MaskFromHostBitmap(CApiJobObject& job);

    void SetPage(CApiDriverObject& driver, const PageGeometry& page);

    // The library's first call. It drops the previous output.
    void QuerySizes(const PackageLibrary& library);
    // Its second. The output starts with `prefix`. Not for an output of no size, or of an absurd one.
    bool HasOutputSize() const { return m_record.outputSize > 0 && m_record.outputSize <= kMaxRasterBytes; }
    void FetchOutput(const PackageLibrary& library, ByteView prefix = {});

    ByteView Output() const { return m_output; }
    // Without the prefix, which has done its work once it was sent.
    ByteView LibraryOutput() const { return Output().subspan(m_prefixSize); }
    Raster TakeRaster();
    // Only a page mask has its footer apart, as bytes for the page stream.
    Bytes TakeFooter();

    const SecurityPackageRecord& Record() const { return m_record; }
    // The two forms share their memory, so the one that is not in use is null.
    PatternForm* PatternFields() { return m_form == MarkKind::Watermark ? &m_record.pattern : nullptr; }
    TrackingForm* TrackingFields() { return m_form == MarkKind::IDTracking ? &m_record.tracking : nullptr; }
    bool HasFooter() const { return m_form == MarkKind::Watermark && m_record.pattern.footer[0] != L'\0'; }

private:
    void UseForm(MarkKind form);
    void PreparePackageRecord(const RequestSource& source, MarkKind form, Ink ink);
    void DropContentMask();
    bool FillImageOrText(const RequestSource& source, const SecurityWatermarkRecord& watermark);

    SecurityPackageRecord m_record{};
    MarkKind m_form = MarkKind::None;
    Bytes m_output;
    size_t m_prefixSize = 0;
    Bytes m_footer;
    Raster m_image;
    Raster m_contentMask;
};
