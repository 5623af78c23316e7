// What the host says of the job and the page that it is rendering. Where the meaning of a field is the
// host's secret, it is named for what the module does with it.
#pragma once

#include "host/job_objects.h"
#include "host/record_view.h"

// What the page operation is told of the page's output. The module acts for these two only.
inline constexpr uint32_t kPclXlPage = 0;
inline constexpr uint32_t kRasterPage = 13;

// The page operation's two calls for each page.
inline constexpr int32_t kPassBeforeContent = 0;
inline constexpr int32_t kPassAfterContent = 1;

// The pages that share one side of a sheet form a run.
class JobFlags : public RecordView {
public:
    using RecordView::RecordView;
    static JobFlags Of(CApiJobObject& job) { return JobFlags(job.GetJobFlags()); }

    HostFlag RunEnd() const { return Bit(0, 0); }
    HostFlag RunStart() const { return Bit(0, 1); }
    // A DMORIENT_ value.
    HostBits<uint32_t> Orientation() const { return Bits<uint32_t>(0, 4, 4); }
    HostFlag TwoSided() const { return Bit(0, 10); }
    HostFlag BackSide() const { return Bit(0, 11); }
};

// The flags of a host page record.
class PageFlags : public RecordView {
public:
    using RecordView::RecordView;
    static PageFlags Of(HostPageRecord& record) { return PageFlags(&record.flags); }

    // An uncounted front cover with both of these ends its run.
    HostFlag EndsUncountedCoverA() const { return Bit(0, 2); }
    HostFlag EndsUncountedCoverB() const { return Bit(0, 3); }
    // The page does not count towards its run.
    HostFlag Uncounted() const { return Bit(0, 6); }
    // The record's number holds, not the running one.
    HostFlag UsesRecordNumber() const { return Bit(0, 7); }
    HostFlag BackSide() const { return Bit(0, 8); }
    // A front cover with this ends its run.
    HostFlag EndsCover() const { return Bit(0, 9); }
    // The outside of the front cover.
    HostFlag FrontCover() const { return Bit(0, 10); }
};

class JobInfo : public RecordView {
public:
    using RecordView::RecordView;
    static JobInfo Of(CApiJobObject& job) { return JobInfo(job.GetJobInfo()); }

    HostField<uint32_t> JobId() const { return Value<uint32_t>(8); }
};

// An unnumbered page is a blank back side when no pages remain and an odd number are done.
class LayoutRecord : public RecordView {
public:
    using RecordView::RecordView;
    static LayoutRecord Of(CApiJobObject& job) { return LayoutRecord(job.GetLayoutRecord()); }

    HostField<uint32_t> PagesRemaining() const { return Value<uint32_t>(68); }
    HostField<uint32_t> PagesDone() const { return Value<uint32_t>(72); }
};

// How the host scales the content of the page.
class ScalingRecord : public RecordView {
public:
    using RecordView::RecordView;
    static ScalingRecord Of(CApiJobObject& job) { return ScalingRecord(job.GetScalingRecord()); }

    HostFlag HasScale() const { return Bit(0, 0); }
    HostField<float> Scale() const { return Value<float>(4); }
    // Two lengths that are scaled with the page.
    HostField<int32_t> OffsetX() const { return Value<int32_t>(16); }
    HostField<int32_t> OffsetY() const { return Value<int32_t>(20); }
};

class OutputRecord : public RecordView {
public:
    using RecordView::RecordView;
    static OutputRecord Of(CApiDriverObject& driver) { return OutputRecord(driver.GetOutputRecord()); }

    HostField<uint16_t> Kind() const { return Value<uint16_t>(16); }
    // Rows of pattern tiles are placed from the edge of the paper, not of the printable area.
    bool TilesFromPaperEdge() const { return Kind() == 3 || Kind() == 5; }
};
