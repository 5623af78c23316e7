// Which pages get the mark, and in which pass.
#include "printing/job_test.h"

namespace {

using testing::ElementsAre;

class PageSelecting : public JobTest {
protected:
    // For each page of one side of a sheet: 'b' or 'a' for a mark before or after its content, else '-'.
    std::string PrintSheet(const std::vector<Page>& pages) {
        std::string marks;
        for (const Page& page : pages) {
            // The places are told by address, so `page` must stay a reference into the vector. A
            // single page is both first and last.
            SetPlaceInRun(&page == &pages.front(), &page == &pages.back());
            marks += PassMarked(page);
        }
        return marks;
    }

    char PassMarked(const Page& page) {
        const bool before = HasMark(Pass(kPassBeforeContent, page));
        const bool after = HasMark(Pass(kPassAfterContent, page));
        // The index adds 1 for the first pass and 2 for the second, so a page marked in both would
        // show as '2'.
        return "-ba2"[before + 2 * after];
    }

    const Page kFiller{0};
    const Page kCover{0, {&PageFlags::FrontCover, &PageFlags::Uncounted}};
};

TEST_F(PageSelecting, MarksTheChosenPages) {
    // The range is ignored for All, and an empty one under Specified means every page. "5-" has no
    // upper end. 4294967298 is 2^32 + 2, which cut to 32 bits would select page 2; it has to
    // select nothing.
    const struct {
        PageSelection selection;
        const char* range;
        PageList marked;
    } kCases[] = {
        {PageSelection::All, "2", {1, 2, 3, 4, 5, 6}},
        {PageSelection::FirstOnly, "", {1}},
        {PageSelection::AllButFirst, "", {2, 3, 4, 5, 6}},
        {PageSelection::Specified, "1, 3,5-", {1, 3, 5, 6}},
        {PageSelection::Specified, "", {1, 2, 3, 4, 5, 6}},
        {PageSelection::Specified, "4294967298", {}},
    };
    for (const MarkKind option : {MarkKind::Watermark, MarkKind::IDTracking}) {
        for (const auto& [selection, range, marked] : kCases) {
            block.pageSelection = selection;
            SetFieldText(block.pageRange, range);
            StartJob(option);
            EXPECT_EQ(MarkedPages(1, 6), marked) << range;
        }
    }
}

TEST_F(PageSelecting, TheRecordsNumberHoldsWhenItSaysSo) {
    block.pageSelection = PageSelection::FirstOnly;
    StartJob(MarkKind::Watermark);
    // Page 5 carries the number 1 in its record, but without the flag the running number counts.
    // Page 6 sets the flag and so passes as page 1.
    EXPECT_FALSE(HasMark(Print({5, {}, 1})));
    EXPECT_TRUE(HasMark(Print({6, {&PageFlags::UsesRecordNumber}, 1})));
}

TEST_F(PageSelecting, TheRecordOfTheFirstPassHoldsForTheSecond) {
    block.pageSelection = PageSelection::FirstOnly;
    StartJob(MarkKind::IDTracking);
    Pass(kPassBeforeContent, {6, {&PageFlags::UsesRecordNumber}, 1});
    // The second record claims no number of its own, yet the page still counts as 1. Otherwise a
    // mark that belongs after the content would be lost.
    EXPECT_TRUE(HasMark(Pass(kPassAfterContent, {6})));
}

TEST_F(PageSelecting, ALaterJobCountsFromItsOwnFirstPage) {
    block.pageSelection = PageSelection::FirstOnly;
    StartJob(MarkKind::Watermark);
    MarkedPages(1, 6);
    pageDescription = 5;  // Such a page counts too.
    Print(7);
    pageDescription = kPclXlPage;

    package->ResetJob();
    package->Attach(0, nullptr, &job);
    // Seven pages were counted before, so the running number 8 stands for page 1 of this job.
    EXPECT_THAT(MarkedPages(8, 10), ElementsAre(8));

    Settings().NumbersEachJobAnew().Set(true);
    package->ResetJob();
    package->Attach(0, nullptr, &job);
    EXPECT_THAT(MarkedPages(1, 3), ElementsAre(1));
}

// What the host said of the last page of a job is nothing to the next job: a first page that comes without
// a record is neither a cover nor the page that the record numbered.
TEST_F(PageSelecting, ANewJobsFirstPageWithoutARecordIsNotTheLastPageOfTheJobBefore) {
    block.pageSelection = PageSelection::FirstOnly;
    tracking.mode = TrackingMode::Presentation;
    const RECT rectangle{};
    // The first of these could leave the number 5 behind, the second a cover without a number;
    // either would keep the mark off the next job's first page.
    for (const Page& last :
         {Page{5, {&PageFlags::UsesRecordNumber}},
          Page{0, {&PageFlags::UsesRecordNumber, &PageFlags::FrontCover, &PageFlags::Uncounted}}}) {
        const HostPageRecord lastRecord = last.Record();
        const auto startNextJob = [&] {
            package->ResetJob();
            package->Attach(0, nullptr, &job);
        };
        StartJob(MarkKind::Watermark);
        Settings().NumbersEachJobAnew().Set(true);
        Print(last);
        startNextJob();
        package->OnPage(pageDescription, &job.page, &job, kPassBeforeContent, &rectangle, nullptr, 1,
                        nullptr);
        EXPECT_TRUE(HasMark(job.TakeOutput())) << lastRecord.number;

        StartJob(MarkKind::IDTracking);
        EXPECT_FALSE(package->IsPageReduced(&job, last.number, &lastRecord));
        startNextJob();
        EXPECT_TRUE(package->IsPageReduced(&job, 1, nullptr)) << lastRecord.number;
    }
}

TEST_F(PageSelecting, AJobThatLendsNoDriverAtItsStartKeepsCounting) {
    block.pageSelection = PageSelection::FirstOnly;
    StartJob(MarkKind::Watermark);
    MarkedPages(1, 7);

    Settings().NumbersEachJobAnew().Set(true);
    // ResetJob cannot read the new setting while no driver is lent, so the seven pages before
    // still count and page 8 is the first. The driver is back before Attach, which does not
    // restart the count.
    job.lendsDriver = false;
    package->ResetJob();
    job.lendsDriver = true;
    package->Attach(0, nullptr, &job);
    EXPECT_THAT(MarkedPages(8, 10), ElementsAre(8));
}

TEST_F(PageSelecting, ANewSelectionForABuiltInEntryCountsFromTheNextPage) {
    Choose(MarkKind::Watermark);
    driver.Block()->watermarkIndex = 0;
    StartJob();
    MarkedPages(1, 3);
    driver.Block()->pageSelection = PageSelection::Specified;
    SetFieldText(driver.Block()->pageRange, "2");
    Reload();
    // The reload makes page 4 the first of the new count, so the range 2 means page 5.
    EXPECT_THAT(MarkedPages(4, 7), ElementsAre(5));
}

TEST_F(PageSelecting, AChangeOfTheSharedStateReloadsAndRestartsTheCount) {
    block.pageSelection = PageSelection::FirstOnly;
    StartJob(MarkKind::Watermark);
    MarkedPages(1, 3);
    Choose(MarkKind::IDTracking);
    job.otherFeatureSet.state = 1;
    // The pass tells which settings are in force: this watermark goes before the content, a
    // tracking mark after it. A change in the other feature set leaves the watermark loaded, while
    // the shared state below brings in the tracking mark.
    EXPECT_EQ(PassMarked({1}), 'b');

    Choose(MarkKind::Watermark);
    MarkedPages(2, 3);
    Choose(MarkKind::IDTracking);
    job.sharedState.state = 1;
    EXPECT_EQ(PassMarked({1}), 'a');
}

// The host's own feature set counts the pages of each of its states itself.
TEST_F(PageSelecting, UnderTheSharedStateANewChoiceKeepsTheCount) {
    for (const uint8_t state : {0, 1}) {
        job.sharedState.state = state;
        block.pageSelection = PageSelection::FirstOnly;
        StartJob(MarkKind::Watermark);
        EXPECT_THAT(MarkedPages(1, 3), ElementsAre(1));
        Choose(MarkKind::IDTracking);
        Reload();
        // At state 0 the new choice starts the count again, so page 4 is a first page; at state 1
        // it is still the fourth and stays bare.
        EXPECT_EQ(MarkedPages(4, 6), state ? PageList{} : PageList{4}) << int{state};
    }
}

TEST_F(PageSelecting, ASheetGetsOneMarkUnderItsFirstPageOrOverItsLast) {
    Settings().PagesPerSheet().Set(4);
    const struct {
        MarkKind option;
        bool overprint;
        const char* marks;
    } kCases[] = {{MarkKind::Watermark, false, "b---"},
                  {MarkKind::Watermark, true, "---a"},
                  {MarkKind::IDTracking, false, "---a"}};
    for (const auto& [option, overprint, marks] : kCases) {
        watermark.overprint = overprint;
        StartJob(option);
        EXPECT_EQ(PrintSheet({{1}, {2}, {3}, {4}}), marks);
        // Fillers at the end of a sheet go with its pages.
        EXPECT_EQ(PrintSheet({{5}, {6}, kFiller, kFiller}), marks);
    }
}

TEST_F(PageSelecting, APageWithoutANumberIsMarkedOnlyAsACoverThatIsAskedFor) {
    for (const MarkKind option : {MarkKind::Watermark, MarkKind::IDTracking}) {
        for (const bool frontCover : {false, true}) {
            block.frontCover = frontCover;
            // The number 0 is not a first page, so this selection alone would not keep the page
            // bare.
            block.pageSelection = PageSelection::AllButFirst;
            StartJob(option);
            EXPECT_EQ(HasMark(Print(kCover)), frontCover);
            EXPECT_FALSE(HasMark(Print({0, {&PageFlags::Uncounted}})));
        }
    }
}

TEST_F(PageSelecting, SomeCoversEndTheirRunThemselves) {
    using F = PageFlags;
    block.frontCover = true;
    StartJob(MarkKind::IDTracking);
    // The run is left open, and a tracking mark waits for its last page. A mark here thus means
    // that the cover itself ended the run.
    SetPlaceInRun(true, false);
    EXPECT_EQ(PassMarked(kCover), '-');
    EXPECT_EQ(PassMarked({0, {&F::FrontCover, &F::EndsCover}}), 'a');
    // An uncounted cover needs both flags, A and B, where the counted one above needs just
    // EndsCover.
    EXPECT_EQ(PassMarked({0, {&F::FrontCover, &F::Uncounted, &F::EndsUncountedCoverA}}), '-');
    EXPECT_EQ(
        PassMarked({0, {&F::FrontCover, &F::Uncounted, &F::EndsUncountedCoverA, &F::EndsUncountedCoverB}}),
        'a');

    Settings().Booklet().Set(true);
    Settings().CoverEndsRun().Set(true);
    EXPECT_EQ(PassMarked(kCover), '-');
    Settings().BookletCover().Set(PrintSettings::kSeparateCover);
    EXPECT_EQ(PassMarked(kCover), 'a');
}

TEST_F(PageSelecting, UnderTheSharedStateAFillerCountsBeforeItsContent) {
    Settings().PagesPerSheet().Set(2);
    Settings().TwoSided().Set(true);
    const Page numbered{1, {&PageFlags::UsesRecordNumber, &PageFlags::Uncounted}};
    const Page filler{0, {&PageFlags::UsesRecordNumber, &PageFlags::Uncounted}};
    for (const uint8_t state : {0, 1}) {
        job.sharedState.state = state;
        StartJob(MarkKind::IDTracking);
        // The filler holds the last place of the sheet, where the tracking mark belongs, but it
        // takes the mark at state 1 only.
        EXPECT_EQ(PrintSheet({numbered, filler}), state ? "-a" : "--");
    }
}

class BackSides : public PageSelecting {
protected:
    // Sets up the conditions for a blank back side before the job starts, so that a test can then
    // take away one at a time.
    BackSides() {
        Settings().TwoSided().Set(true);
        Settings().LeavesBackSidesBlank().Set(true);
        job.Flags().TwoSided().Set(true);
        job.Flags().BackSide().Set(true);
        StartJob(MarkKind::Watermark);
    }
};

TEST_F(BackSides, EvenPagesOnTheBackStayBlankInPlainTwoSidedJobs) {
    EXPECT_THAT(MarkedPages(1, 4), ElementsAre(1, 3));
    for (const HostFlag flag : {Settings().TwoSided(), Settings().LeavesBackSidesBlank(),
                                Settings().Booklet(), Settings().HasCover(), Settings().MarksEveryBackSide(),
                                job.Flags().TwoSided(), job.Flags().BackSide()}) {
        flag.Set(!flag);
        EXPECT_TRUE(HasMark(Print(2)));
        flag.Set(!flag);
    }
    EXPECT_TRUE(HasMark(Print({2, {&PageFlags::Uncounted}})));

    Settings().LeavesBackSidesBlank().Set(false);
    // Numbering each job anew keeps the back blank in place of the setting just switched off; two
    // pages per sheet bring the mark back.
    Settings().NumbersEachJobAnew().Set(true);
    EXPECT_FALSE(HasMark(Print(2)));
    Settings().PagesPerSheet().Set(2);
    EXPECT_TRUE(HasMark(Print(2)));
}

TEST_F(BackSides, SomeHostsTellTheSideWithThePage) {
    const PrintUI ui(driver);
    for (const auto& [language, flag] :
         {std::pair(Pdl::PclXl, ui.PclXlPageTellsSide()), std::pair(Pdl::Qpdl, ui.QpdlPageTellsSide()),
          std::pair(Pdl::Pcl5, Settings().PageTellsSide())}) {
        ui.Language().Set(language);
        // At first the job's flag says that this is a back side. Once the language's own flag is
        // set, the page's record decides instead, and a page that does not call itself a back side
        // is marked.
        EXPECT_FALSE(HasMark(Print(2)));
        flag.Set(true);
        EXPECT_TRUE(HasMark(Print(2)));
        EXPECT_FALSE(HasMark(Print({2, {&PageFlags::BackSide}})));
    }
}

TEST_F(BackSides, TheFillerBehindAnOddLastPageStaysBlank) {
    const Page filler{4, {}, 0};
    // The page has the running number 4 but the number 0 in its record. It stays bare only after
    // an odd count of pages with none remaining; two pages done, one remaining or an empty layout
    // record each let the mark through.
    job.Layout().PagesDone().Set(2);
    EXPECT_TRUE(HasMark(Print(filler)));
    job.Layout().PagesDone().Set(3);
    EXPECT_FALSE(HasMark(Print(filler)));
    job.Layout().PagesRemaining().Set(1);
    EXPECT_TRUE(HasMark(Print(filler)));
    job.layoutRecord.clear();
    EXPECT_TRUE(HasMark(Print(filler)));
}

}  // namespace
