#include "printing/page_selection.h"

#include "formats/page_range.h"
#include "formats/text.h"
#include "host/print_records.h"

namespace {

bool IsBackSide(CApiJobObject& job, const HostPage& page) {
    CApiDriverObject& driver = *job.GetDriverObject();
    const PrintUI ui(driver);
    const bool pageTells = (ui.Language() == Pdl::Qpdl && ui.QpdlPageTellsSide()) ||
                           (ui.Language() == Pdl::PclXl && ui.PclXlPageTellsSide()) ||
                           PrintSettings(driver).PageTellsSide();
    return pageTells ? page.Flags().BackSide() : JobFlags::Of(job).BackSide();
}

}  // namespace

void PageRun::CountSharedPage(CApiJobObject& job, const HostPage& page) {
    const PrintSettings settings(*job.GetDriverObject());
    if (settings.PagesPerSheet() <= 1 || !settings.TwoSided() || !page.Flags().UsesRecordNumber()) return;
    if (page.RecordNumber() != 0 || !page.Flags().Uncounted()) ++m_pageCount;
}

bool PageRun::Advance(CApiJobObject& job, const HostPage& page, int32_t pass, MarkTiming timing) {
    const bool afterContent = pass == kPassAfterContent;
    if (timing == MarkTiming::AfterContent) {
        if (afterContent && !page.Flags().Uncounted()) ++m_pageCount;
        return afterContent && EndsRun(job, page);
    }
    return !afterContent && (timing == MarkTiming::None || AdvanceBeforeContent(job, page));
}

bool PageRun::AdvanceBeforeContent(CApiJobObject& job, const HostPage& page) {
    if (JobFlags::Of(job).RunStart()) End();
    if (!page.Flags().Uncounted()) ++m_pageCount;

    const bool endsRun = EndsRun(job, page);
    if (!m_awaitsMark) {
        if (endsRun) End();
        return false;
    }
    m_awaitsMark = endsRun || IsEmpty();
    return true;
}

bool EndsRun(CApiJobObject& job, const HostPage& page) {
    const PageFlags flags = page.Flags();
    if (JobFlags::Of(job).RunEnd()) return true;
    if (!flags.FrontCover()) return false;
    if (flags.EndsCover()) return true;

    const PrintSettings settings(*job.GetDriverObject());
    const bool isBookletCover = settings.Booklet() &&
                                settings.BookletCover() == PrintSettings::kSeparateCover &&
                                settings.CoverEndsRun();
    return flags.Uncounted() &&
           (isBookletCover || (flags.EndsUncountedCoverA() && flags.EndsUncountedCoverB()));
}

bool IsPageSelected(const SecurityPkgPluginData& block, const HostPage& page, uint32_t number,
                    bool runIsEmpty) {
    if (page.Number() == 0) {
        if (page.Flags().FrontCover()) return block.frontCover != 0;
        const bool isFiller = page.Flags().Uncounted() || page.RecordNumber() == 0;
        return !isFiller || !runIsEmpty;
    }
    switch (block.pageSelection) {
        case PageSelection::FirstOnly: return number == 1;
        case PageSelection::AllButFirst: return number != 1;
        case PageSelection::Specified: return IsPageInRange(number, FieldText(block.pageRange));
        default: return true;
    }
}

bool IsBlankBackSide(CApiJobObject& job, const HostPage& page) {
    const PrintSettings settings(*job.GetDriverObject());
    const bool isPlainTwoSided = settings.TwoSided() && settings.PagesPerSheet() == 1 &&
                                 !settings.Booklet() && !settings.HasCover() &&
                                 !settings.MarksEveryBackSide();
    const bool hasBlankSides = settings.LeavesBackSidesBlank() || settings.NumbersEachJobAnew();
    if (!isPlainTwoSided || !hasBlankSides || page.Flags().Uncounted()) return false;

    if (page.RecordNumber() == 0) {
        const LayoutRecord layout = LayoutRecord::Of(job);
        return layout.PagesRemaining() == 0 && layout.PagesDone() % 2 == 1;
    }
    return page.RecordNumber() % 2 == 0 && JobFlags::Of(job).TwoSided() && IsBackSide(job, page);
}
