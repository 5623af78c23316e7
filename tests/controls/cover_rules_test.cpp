/*
 * Runs a table of job settings through CoverOptionFor and checks the option that comes back, first
 * with HasCover set and then without it.
 */
#include "controls/cover_rules.h"

#include "formats/text.h"
#include "support/printer_test.h"

namespace {

using CoverRules = PrinterTest;

TEST_F(CoverRules, TheHostsCoverAndTheChosenPagesDecide) {
    using enum CoverOption;
    using enum PageSelection;
    // Without printedOn, a code forces the cover off from 279 up, and just when usesCode is set:
    // 278 stays Selectable. With printedOn, the chosen pages must include page 1, so "1-4" gives
    // ForcedOn and "2-4" ForcedOff.
    const struct {
        bool printedOn;
        bool usesCode;
        unsigned code;
        PageSelection pages;
        const char* range;
        CoverOption expected;
    } cases[] = {
        {false, false, 279, AllButFirst, "", Selectable},
        {false, true, 278, All, "", Selectable},
        {false, true, 279, All, "", ForcedOff},
        {false, true, 280, All, "", ForcedOff},
        {true, false, 0, All, "", ForcedOn},
        {true, false, 0, FirstOnly, "", ForcedOn},
        {true, false, 0, AllButFirst, "", ForcedOff},
        {true, false, 0, Specified, "1-4", ForcedOn},
        {true, false, 0, Specified, "2-4", ForcedOff},
        {true, false, 0, Specified, "", ForcedOff},
        {true, false, 0, Specified, "4294967297", ForcedOff},  // Beyond every page, not page 1.
        {true, false, 280, All, "", ForcedOff},
    };
    const PrivateDevMode job = driver.Settings();
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // The rows share one driver, so a setting left out here would carry over from the row
        // before.
        job.PrintsOnFrontCover().Set(c.printedOn);
        job.UsesCoverCode().Set(c.usesCode);
        job.CoverCode().Set(c.code);
        SecurityPkgPluginData block{.pageSelection = c.pages};
        SetFieldText(block.pageRange, c.range);

        job.HasCover().Set(true);
        EXPECT_EQ(CoverOptionFor(job, block), c.expected);
        // Clearing HasCover must outweigh the rest of the row.
        job.HasCover().Set(false);
        EXPECT_EQ(CoverOptionFor(job, block), NotOffered);
    }
}

}  // namespace
