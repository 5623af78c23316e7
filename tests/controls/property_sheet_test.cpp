/*
 * Runs the sheet's own message loop to its end by keyboard and checks what the driver then holds.
 */
#include "driver/property_sheet.h"

#include "host/quality_records.h"
#include "resource.h"
#include "support/printer_test.h"
#include "support/user.h"

namespace {

using StandInSheet = PrinterTest;

TEST_F(StandInSheet, RunsUntilEscapeDropsOrEnterKeepsTheChoice) {
    // Both rounds share one driver, so Escape goes first: Enter leaves the block on, and the check
    // after Escape expects it off.
    for (const UINT key : {VK_ESCAPE, VK_RETURN}) {
        standin::PropertySheet sheet(driver, plugin);
        sheet.Open();
        Choose(sheet.PageWindow(), IDC_PAGE_WATERMARKS, L"Copy");
        ASSERT_TRUE(sheet.Page().OnKillActive(0));
        PostMessageW(GetFocus(), WM_KEYDOWN, key, 1);

        const bool kept = key == VK_RETURN;
        EXPECT_EQ(sheet.Run(), kept);
        EXPECT_EQ(driver.Block()->on != 0, kept);
        EXPECT_EQ(QualitySettings::Of(driver).Choice(), kept ? kCustomChoice : kNoChoice);
    }
}

}  // namespace
