// Which pages carry the mark, and in which of the host's two calls for each it is made.
#pragma once

#include <algorithm>

#include "host/job_records.h"
#include "host/plugin_data.h"
#include "printing/job_settings.h"

// What the host says of a page.
class HostPage {
public:
    HostPage(HostPageRecord& record, uint32_t runningNumber)
        : m_flags(PageFlags::Of(record)), m_recordNumber(record.number), m_runningNumber(runningNumber) {}

    PageFlags Flags() const { return m_flags; }
    uint32_t RecordNumber() const { return m_recordNumber; }
    // 0 for a page that is not the document's: a cover, or a filler.
    uint32_t Number() const { return m_flags.UsesRecordNumber() ? m_recordNumber : m_runningNumber; }

private:
    PageFlags m_flags;
    uint32_t m_recordNumber;
    uint32_t m_runningNumber;
};

// The page selection counts from the page at which its settings took effect.
class PageNumbering {
public:
    void Note(const HostPage& page) { m_highest = std::max(m_highest, page.Number()); }
    void RestartAtNextPage() { m_offset = m_highest; }
    uint32_t NumberInSelection(const HostPage& page) const { return page.Number() - m_offset; }

private:
    uint32_t m_highest = 0;
    uint32_t m_offset = 0;
};

// The pages on one side of a sheet get one mark: under the first of them, or over the last.
class PageRun {
public:
    bool IsEmpty() const { return m_pageCount == 0; }
    void End() { *this = {}; }

    // While the host's own feature set is active, pages that share a two-sided sheet count once more.
    void CountSharedPage(CApiJobObject& job, const HostPage& page);
    // Counts the page, and answers whether this is the call that makes the run's mark.
    bool Advance(CApiJobObject& job, const HostPage& page, int32_t pass, MarkTiming timing);

private:
    bool AdvanceBeforeContent(CApiJobObject& job, const HostPage& page);

    uint32_t m_pageCount = 0;
    bool m_awaitsMark = true;
};

bool EndsRun(CApiJobObject& job, const HostPage& page);

// `number` is the page's as the selection counts. A filler goes with the pages before it in its run.
bool IsPageSelected(const SecurityPkgPluginData& block, const HostPage& page, uint32_t number,
                    bool runIsEmpty);

// A back side that the host leaves empty stays so.
bool IsBlankBackSide(CApiJobObject& job, const HostPage& page);
